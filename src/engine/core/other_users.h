#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tide {

// Who but the player could read or write a file or folder of his: others by its mode, the users of
// its group, and the users and groups that its access ACL names, as the ACL's mask leaves them. A
// group is his own while no other user has it, whatever group the game runs under.
class OtherUsers {
 public:
  // The users who have `group`, as the system's accounts say: its members, each that is no known
  // user as (uid_t)-1, and those whose first group it is.
  using UsersOfGroup = std::function<std::vector<uid_t>(gid_t group)>;
  // Reads the accounts once for each group, for as long as the game runs.
  static std::vector<uid_t> UsersOf(gid_t group);

  // As the mode's bits for others say it.
  enum class Access { kRead = S_IROTH, kWrite = S_IWOTH };

  // What lets them in: `by_mode` where taking their bits away would stop them, and the ACL
  // entries that `setfacl -x` takes away, as "u:NAME" or "g:NAME".
  struct Found {
    bool by_mode = false;
    std::vector<std::string> entries;

    bool Any() const { return by_mode || !entries.empty(); }
  };

  // A group's users are asked for only where that group may come in, and once for each group.
  explicit OtherUsers(UsersOfGroup users_of_group = UsersOf);

  // What `status` of `path`, or of the file open as `descriptor`, lets others do as `access` says.
  // A link is not followed; a disk that keeps no ACL has only the mode.
  Found Of(const std::string& path, const struct stat& status, Access access);
  Found Of(int descriptor, const struct stat& status, Access access);

 private:
  Found Judge(const struct stat& status, const std::string& acl, Access access);
  bool OthersHave(gid_t group);

  uid_t player_;
  UsersOfGroup users_of_group_;
  std::map<gid_t, bool> shared_;
};

// The name of `user`, or its number where the accounts have none.
std::string UserName(uid_t user);

}  // namespace tide
