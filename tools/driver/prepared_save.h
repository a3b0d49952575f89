#pragma once

#include <map>
#include <string>
#include <variant>

namespace tide {

class Preferences;

// Preferences to start a game with, under their stored keys:
//   PreparedSave().With("data_money[0]", 100).With("data_position_x[0]", 2.5f)
class PreparedSave {
 public:
  using Value = std::variant<int, float, std::string>;

  [[nodiscard]] PreparedSave With(const std::string& key, Value value) const;

  // Keys that it does not name stay as they are. Unless it is empty, the game has then been run
  // before, with the sound and the vibration on.
  void WriteTo(Preferences& store) const;

 private:
  std::map<std::string, Value> values_;
};

// A first stage with four tables and both offices, and no camera shows left to sit through.
PreparedSave GrownShop();

}  // namespace tide
