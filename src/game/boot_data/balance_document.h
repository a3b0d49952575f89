#pragma once

#include <string>

namespace tide {

class DataCode;

// Fills the tables and settings from the text of a balance document. Throws a DataError, which
// says what is wrong, for a text of any other shape, or with a cell that play could not read.
void ReadBalanceDocument(std::string text, DataCode& data);

}  // namespace tide
