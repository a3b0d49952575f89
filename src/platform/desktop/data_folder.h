#pragma once

#include <string>
#include <string_view>

#include "engine/core/other_users.h"
#include "engine/core/private_file.h"

namespace tide {

// The folder that holds what the game keeps. One game at a time has it, for as long as this lives.
// It is the player's alone: one that another user owns or could change, or that lies in or is
// reached through a folder or a link that another user could change, is refused, as ssh refuses
// such a folder, since that user could then read the save, plant links and files in it or choose
// where the game writes. A folder's group with no other user in it is no other user, and an ACL
// entry that lets another user write is (see OtherUsers); on the data folder itself, taking the
// group's bits away takes what such entries give.
class DataFolder {
 public:
  // Makes what is missing of the folder, for its owner alone, once the way to it is checked, and
  // takes from it what it leaves open to his own group, to readers or to an ACL's entries; where
  // its disk takes no modes, it warns if others may read it. `path` is followed as the system
  // follows it, links and ".." as they come. A group is his own where `users_of_group` are all he.
  // Throws one line, which says what to change, when it cannot, when the folder is not the player's
  // alone, or when another game has it; a refused way is left as it was.
  explicit DataFolder(const std::string& path,
                      OtherUsers::UsersOfGroup users_of_group = OtherUsers::UsersOf);

  // $XDG_DATA_HOME/tidemart, where that is an absolute path, or else ~/.local/share/tidemart.
  static std::string DefaultPath();

  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
  PrivateFile lock_;
};

}  // namespace tide
