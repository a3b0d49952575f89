#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace tide {
namespace {

constexpr mode_t kPrivate = S_IRWXU;
constexpr mode_t kOpen = S_IRWXG | S_IRWXO;
// As many as the system follows on one path.
constexpr int kMostLinks = 40;

struct stat StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot use " + path.string());
  }
  return status;
}

// Stands in the users of the player's group for a member that is no known user.
constexpr uid_t kUnknownUser = static_cast<uid_t>(-1);

// The group that the player's files get, where no other user has it: then its write bit lets no
// one else in, as on systems that give each user a group of his own.
std::optional<gid_t> GroupOfHisOwn(uid_t player, const std::vector<uid_t>& group_users) {
  const bool alone = std::ranges::all_of(group_users, [&](uid_t user) { return user == player; });
  return alone ? std::optional(getegid()) : std::nullopt;
}

// The player, and who else could change what he has.
class Player {
 public:
  explicit Player(const std::vector<uid_t>& group_users)
      : user_(geteuid()), own_group_(GroupOfHisOwn(user_, group_users)) {}

  bool Owns(const struct stat& status) const { return status.st_uid == user_; }
  // Whether another user could write into it, by its mode.
  bool OthersCanWrite(const struct stat& status) const {
    return (status.st_mode & S_IWOTH) ||
           ((status.st_mode & S_IWGRP) && status.st_gid != own_group_);
  }

 private:
  uid_t user_;
  std::optional<gid_t> own_group_;
};

// What the way to the data folder leads to: the last folder on it that is there, the folders still
// to be made in it, one in the other, and the folders of the player's on the way that others
// could change, each once and in the order met.
struct Way {
  std::filesystem::path real;
  std::vector<std::filesystem::path> missing;
  std::vector<std::string> open;
};

// A folder in which a name on the way is looked up must be the player's or root's, and no one else
// may write into it, unless it is sticky, as /tmp is: then they cannot move the player's folder or
// link away and put one of their own in its place. One of his own that is open is only noted, so
// that one refusal can name all that he has to change.
void CheckOnTheWay(const std::filesystem::path& data, const std::filesystem::path& folder,
                   const Player& player, Way& way) {
  const struct stat status = StatusOf(folder);
  if (!player.Owns(status) && status.st_uid != 0) {
    throw std::runtime_error(fmt::format(
        "the data folder {} lies in {}, which belongs to another user; choose another data folder "
        "with --data-dir",
        data.string(), folder.string()));
  }
  if (!player.OthersCanWrite(status) || (status.st_mode & S_ISVTX)) return;
  if (!player.Owns(status)) {
    throw std::runtime_error(fmt::format(
        "the data folder {} lies in {}, which others can change; choose another data folder with "
        "--data-dir",
        data.string(), folder.string()));
  }
  if (std::ranges::find(way.open, folder.string()) == way.open.end()) {
    way.open.push_back(folder.string());
  }
}

// Follows `data` as the system does, so that "a/link/.." is the folder above the link's target,
// and checks each folder in which a name is looked up and each link on the way: whoever could
// change one of them would choose where the game writes. Nothing is made: below a missing name
// there is no link, and ".." only takes back a folder still to be made.
Way Resolve(const std::filesystem::path& data, const Player& player) {
  Way way{.real = "/", .missing = {}, .open = {}};
  std::deque<std::filesystem::path> ahead(data.begin(), data.end());
  for (int links = 0; !ahead.empty();) {
    const std::filesystem::path name = std::move(ahead.front());
    ahead.pop_front();
    if (name.empty() || name == "." || name == "/") continue;
    if (name == "..") {
      if (way.missing.empty()) {
        way.real = way.real.parent_path();
      } else {
        way.missing.pop_back();
      }
      continue;
    }
    if (!way.missing.empty()) {
      way.missing.push_back(name);
      continue;
    }
    CheckOnTheWay(data, way.real, player, way);
    const std::filesystem::path next = way.real / name;
    struct stat status {};
    if (lstat(next.c_str(), &status) != 0) {
      if (errno != ENOENT) {
        throw std::system_error(errno, std::generic_category(), "cannot use " + next.string());
      }
      way.missing.push_back(name);
      continue;
    }
    if (!S_ISLNK(status.st_mode)) {
      way.real = next;
      continue;
    }
    if (++links > kMostLinks) {
      throw std::system_error(ELOOP, std::generic_category(), "cannot use " + data.string());
    }
    if (!player.Owns(status) && status.st_uid != 0) {
      throw std::runtime_error(fmt::format(
          "the data folder {} is reached through {}, a link of another user; choose another data "
          "folder with --data-dir",
          data.string(), next.string()));
    }
    const std::filesystem::path target = std::filesystem::read_symlink(next);
    if (target.is_absolute()) way.real = "/";
    ahead.insert(ahead.begin(), target.begin(), target.end());
  }
  return way;
}

// One refusal names every folder of the player's that others could change, since each must be.
void RefuseOpen(const std::filesystem::path& data, const std::vector<std::string>& named,
                const std::vector<std::string>& to_change) {
  if (to_change.empty()) return;
  throw std::runtime_error(fmt::format(
      "the data folder {} lies in {}, which others can change; make {} yours alone (chmod go-w {})",
      data.string(), fmt::join(named, ", "), to_change.size() == 1 ? "it" : "them",
      fmt::join(to_change, " ")));
}

// The folder must be the player's, and no one else may write into it or into a folder on the way.
// What is left open to his own group or to readers, as by an earlier game, loses those bits.
void CheckOwnership(const std::filesystem::path& data, const Way& way, const Player& player) {
  const struct stat own = StatusOf(way.real);
  if (!player.Owns(own)) {
    throw std::runtime_error(fmt::format(
        "the data folder {} belongs to another user; choose another data folder with --data-dir",
        way.real.string()));
  }
  if (!way.open.empty()) {
    std::vector<std::string> to_change = way.open;
    if (player.OthersCanWrite(own)) to_change.push_back(way.real.string());
    RefuseOpen(data, way.open, to_change);
  }
  if (player.OthersCanWrite(own)) {
    throw std::runtime_error(
        fmt::format("others can write into the data folder {}; make it yours alone (chmod 700 {})",
                    way.real.string(), way.real.string()));
  }
  if ((own.st_mode & kOpen) && chmod(way.real.c_str(), own.st_mode & ~kOpen & ALLPERMS) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot use " + way.real.string());
  }
}

// The way is checked whole before a folder is made, and again after each, so that each is made
// in a folder just checked and is checked itself before anything is made in it: a refused start
// makes nothing, and a folder that someone else put in the place of one being made is refused.
Way MakeMissing(const std::filesystem::path& data, const Player& player) {
  Way way = Resolve(data, player);
  for (std::size_t left = way.missing.size(); left > 0 && !way.missing.empty(); --left) {
    RefuseOpen(data, way.open, way.open);
    const std::filesystem::path made = way.real / way.missing.front();
    if (mkdir(made.c_str(), kPrivate) != 0 && errno != EEXIST) {
      throw std::system_error(errno, std::generic_category(), "cannot make " + made.string());
    }
    way = Resolve(data, player);
  }
  if (!way.missing.empty()) {
    throw std::system_error(ENOENT, std::generic_category(), "cannot make " + data.string());
  }
  return way;
}

}  // namespace

std::vector<uid_t> DataFolder::UsersOfHisGroup() {
  const gid_t group = getegid();
  std::vector<uid_t> users;
  // Copied, since the look-ups below may reuse the entry's memory.
  std::vector<std::string> members;
  if (const struct group* entry = getgrgid(group)) {
    for (char** member = entry->gr_mem; *member; ++member) members.emplace_back(*member);
  } else {
    users.push_back(kUnknownUser);
  }
  for (const std::string& member : members) {
    const passwd* user = getpwnam(member.c_str());
    users.push_back(user ? user->pw_uid : kUnknownUser);
  }
  setpwent();
  while (const passwd* user = getpwent()) {
    if (user->pw_gid == group) users.push_back(user->pw_uid);
  }
  endpwent();
  return users;
}

DataFolder::DataFolder(const std::string& path, const std::vector<uid_t>& group_users) {
  // As given, not tidied as a text: a link on the way decides where ".." leads.
  const std::filesystem::path given = std::filesystem::absolute(path);
  const Player player(group_users);
  // The folder as it really is, so that no link on the way can be turned elsewhere later.
  const Way way = MakeMissing(given, player);
  CheckOwnership(given, way, player);
  path_ = way.real.string();
  lock_ = PrivateFile(File("lock"), O_RDWR | O_CREAT);
  // The system lets go of this lock when the process ends, however it ends.
  if (flock(lock_.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another Tide Mart is already running on the data folder " + path_);
  }
}

std::string DataFolder::DefaultPath() {
  // As the XDG rules say, a relative one is ignored, or each working folder would get a save.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home == '/') return std::string(data_home) + "/tidemart";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tidemart";
  throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

}  // namespace tide
