#pragma once

#include <string>
#include <string_view>

#include "engine/core/private_file.h"

namespace tide {

// The folder that holds what the game keeps. One game at a time has it, for as long as this lives.
// It is the player's alone: one that another user owns or could change is refused, as ssh refuses
// such a folder, since that user could then read the save or plant links and files in it.
class DataFolder {
 public:
  // Makes the folder, for its owner alone, if need be. Throws one line when it cannot, when the
  // folder is not the player's alone, or when another game has it.
  explicit DataFolder(const std::string& path);

  // $XDG_DATA_HOME/tidemart, where that is an absolute path, or else ~/.local/share/tidemart.
  static std::string DefaultPath();

  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
  PrivateFile lock_;
};

}  // namespace tide
