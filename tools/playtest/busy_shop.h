#pragma once

#include "driver/prepared_save.h"

namespace tide {

// A save that starts on `stage`, which is open and has nothing built.
PreparedSave EmptyShop(int stage);
// The same with everything built, hired and stocked, and the shopkeeper by the counter.
PreparedSave BusyShop(int stage);

}  // namespace tide
