#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "driver/game_driver.h"

namespace tide {

class GameCode;

// What every picture-taking visit needs: a game to enter, a way to wait for a window and a camera
// whose file names carry the language of the game.
class ShotTour {
 public:
  ShotTour(GameDriver& game, std::filesystem::path folder);

  int Taken() const { return taken_; }

 protected:
  GameCode& Play();

  // Starts the game on `save` and waits for play.
  void Enter(const PreparedSave& save);
  // From here on the game keeps its save in a new, empty folder.
  void NewFolder();
  // The first touch of the stick, which starts the clocks of the offers.
  void Nudge();
  // Until the group is in sight and has faded in.
  void WaitFor(const Object& group);
  // Lets the clips settle, then takes the picture.
  void Shoot(const std::string& name);
  // Takes the picture of this very frame.
  void ShootNow(const std::string& name);
  // Taps `button`, takes a picture, and closes `card` if one is named.
  void Visit(const std::string& button, const std::string& name, const std::string& card = "");
  void Close(const std::string& card) { game_.TapWhenReady(card + "/btn_close"); }

  GameDriver& game_;

 private:
  std::filesystem::path folder_;
  std::optional<TempFolder> save_folder_;
  int taken_ = 0;
};

}  // namespace tide
