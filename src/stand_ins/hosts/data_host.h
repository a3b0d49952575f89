#pragma once

#include <string>

namespace tide {

class LocalServer;

// The text of the balance document of a variant, made from the sheets in `folder`.
//
// Each table has a sheet <name>.csv with its cell names as the header; the settings are the Name
// and Value columns of scalars.csv. Rows count from 0 unless the sheet has an Index column. What
// a sheet leaves out is padded, so that every cell parses. The sheets in the variant's own
// subfolder are laid over these, and an empty cell there changes nothing.
//
// Throws, naming the sheet, for anything in one that the document has no place for.
std::string MakeBalanceDocument(const std::string& folder, const std::string& variant);

// Serves the three variants, each made afresh for every request.
void AddDataHost(LocalServer& server, const std::string& folder);

}  // namespace tide
