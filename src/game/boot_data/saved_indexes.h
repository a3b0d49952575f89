#pragma once

// A saved number that serves as an index may come from an edited file or an older balance. These
// bring each one to its nearest valid value, with a warning.

#include "game/boot_data/saved_values.h"

namespace tide {

void MendIndexes(GlobalValues& values);
void MendLevels(StageValues& values, int stage, const DataCode& data);

}  // namespace tide
