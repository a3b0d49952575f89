#pragma once

// A saved number may come from an edited or damaged file. This brings each one that no play can
// reach to the nearest value that play can, and says so once a run for each key, however often the
// stages are loaded again. A level is never lowered for the balance of the day: a balance with
// fewer levels is read at its top instead, so the level is still there when the usual one returns.
// A number that another tool stored as a text or a real is read as its number; a value that is no
// number at all is read as 0, as a missing key is, and told of in the same way.

#include <set>
#include <string>
#include <vector>

#include "game/boot_data/saved_values.h"

namespace tide {

class SavedValueMender {
 public:
  void MendGlobals(GlobalValues& values);
  // No boost keeps more seconds than `longest_boost`.
  void MendStage(StageValues& values, int stage, int longest_boost);
  // The keys that a load read as 0 because they held no number.
  void TellNotNumbers(const std::vector<std::string>& keys);

 private:
  void Mend(int& value, int low, int high, const std::string& key);
  template <std::size_t kColumns>
  void Mend(std::array<int, kColumns>& row, int low, int high, const std::string& key);

  std::set<std::string> told_;
};

}  // namespace tide
