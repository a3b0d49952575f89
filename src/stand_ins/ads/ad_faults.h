#pragma once

namespace tide {

// Makes the ads go wrong, from the next attempt on.
struct AdFaults {
  bool load = false;
  bool display = false;
};

}  // namespace tide
