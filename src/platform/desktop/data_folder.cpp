#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "engine/core/shell_word.h"

namespace tide {
namespace {

constexpr mode_t kPrivate = S_IRWXU;
constexpr mode_t kOpen = S_IRWXG | S_IRWXO;
// As many as the system follows on one path.
constexpr int kMostLinks = 40;
// Where a chmod is advised: such a disk refuses it.
constexpr const char* kOrAnotherDisk =
    ", or, on a disk that takes no modes, choose a data folder on another disk with --data-dir";

struct stat StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot use " + path.string());
  }
  return status;
}

// The player, and who else could change what he has.
class Player {
 public:
  explicit Player(OtherUsers::UsersOfGroup users_of_group)
      : user_(geteuid()), others_(std::move(users_of_group)) {}

  bool Owns(const struct stat& status) const { return status.st_uid == user_; }
  OtherUsers::Found Writers(const std::filesystem::path& folder, const struct stat& status) {
    return others_.Of(folder, status, OtherUsers::Access::kWrite);
  }
  OtherUsers::Found Readers(const std::filesystem::path& folder, const struct stat& status) {
    return others_.Of(folder, status, OtherUsers::Access::kRead);
  }
  // How to stop another user from writing into the folder: nothing where none could.
  std::string Fix(const std::filesystem::path& folder, const struct stat& status) {
    const OtherUsers::Found found = Writers(folder, status);
    if (found.by_mode) return "chmod go-w";
    if (found.entries.empty()) return "";
    return "setfacl -x " + ShellWord(fmt::format("{}", fmt::join(found.entries, ",")));
  }

 private:
  uid_t user_;
  OtherUsers others_;
};

// A folder of the player's that others could change, and how to keep them out of it.
struct Open {
  std::string folder;
  std::string fix;

  bool operator==(const Open&) const = default;
};

// What the way to the data folder leads to: the last folder on it that is there, the folders still
// to be made in it, one in the other, and the folders of the player's on the way that others
// could change, each once and in the order met.
struct Way {
  std::filesystem::path real;
  std::vector<std::filesystem::path> missing;
  std::vector<Open> open;
};

// A folder in which a name on the way is looked up must be the player's or root's, and no one else
// may write into it, unless it is sticky, as /tmp is: then they cannot move the player's folder or
// link away and put one of their own in its place. One of his own that is open is only noted, so
// that one refusal can name all that he has to change.
void CheckOnTheWay(const std::filesystem::path& data, const std::filesystem::path& folder,
                   Player& player, Way& way) {
  const struct stat status = StatusOf(folder);
  if (!player.Owns(status) && status.st_uid != 0) {
    throw std::runtime_error(fmt::format(
        "the data folder {} lies in {}, which belongs to another user; choose another data folder "
        "with --data-dir",
        data.string(), folder.string()));
  }
  if (status.st_mode & S_ISVTX) return;
  const std::string fix = player.Fix(folder, status);
  if (fix.empty()) return;
  if (!player.Owns(status)) {
    throw std::runtime_error(fmt::format(
        "the data folder {} lies in {}, which others can change; choose another data folder with "
        "--data-dir",
        data.string(), folder.string()));
  }
  const Open open{.folder = folder.string(), .fix = fix};
  if (std::ranges::find(way.open, open) == way.open.end()) way.open.push_back(open);
}

// Follows `data` as the system does, so that "a/link/.." is the folder above the link's target,
// and checks each folder in which a name is looked up and each link on the way: whoever could
// change one of them would choose where the game writes. Nothing is made: below a missing name
// there is no link, and ".." only takes back a folder still to be made.
Way Resolve(const std::filesystem::path& data, Player& player) {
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

// One refusal names every folder of the player's that others could change, since each must be,
// with the commands that keep them out, one for the folders that the same command mends.
void RefuseOpen(const std::filesystem::path& data, const std::vector<Open>& named,
                const std::vector<Open>& to_change) {
  if (to_change.empty()) return;
  std::vector<std::string> folders;
  folders.reserve(named.size());
  for (const Open& open : named) folders.push_back(open.folder);
  std::map<std::string, std::vector<std::string>> mended_by;
  for (const Open& open : to_change) mended_by[open.fix].push_back(open.folder);
  std::vector<std::string> commands;
  commands.reserve(mended_by.size());
  for (auto& [fix, alike] : mended_by) {
    std::ranges::transform(alike, alike.begin(), ShellWord);
    commands.push_back(fmt::format("{} {}", fix, fmt::join(alike, " ")));
  }
  throw std::runtime_error(fmt::format(
      "the data folder {} lies in {}, which others can change; make {} yours alone ({}){}",
      data.string(), fmt::join(folders, ", "), to_change.size() == 1 ? "it" : "them",
      fmt::join(commands, "; "), mended_by.contains("chmod go-w") ? kOrAnotherDisk : ""));
}

// The folder must be the player's, and no one else may write into it or into a folder on the way.
// What is left open to his own group, to readers or to the entries of an ACL, whose mask the mode
// takes away, as by an earlier game, loses those bits. Where the disk takes no modes, no one else
// may then write into it.
void CheckOwnership(const std::filesystem::path& data, const Way& way, Player& player) {
  const struct stat own = StatusOf(way.real);
  if (!player.Owns(own)) {
    throw std::runtime_error(fmt::format(
        "the data folder {} belongs to another user; make it yours, with what it holds (sudo chown "
        "-R {} {}), or choose another data folder with --data-dir",
        way.real.string(), ShellWord(UserName(geteuid())), ShellWord(way.real.string())));
  }
  const bool by_mode = player.Writers(way.real, own).by_mode;
  if (!way.open.empty()) {
    std::vector<Open> to_change = way.open;
    if (by_mode) to_change.push_back({.folder = way.real.string(), .fix = "chmod go-w"});
    RefuseOpen(data, way.open, to_change);
  }
  if (by_mode) {
    throw std::runtime_error(fmt::format(
        "others can write into the data folder {}; make it yours alone (chmod 700 {}){}",
        way.real.string(), ShellWord(way.real.string()), kOrAnotherDisk));
  }
  if ((own.st_mode & kOpen) && chmod(way.real.c_str(), own.st_mode & ~kOpen & ALLPERMS) != 0) {
    const int error = errno;
    UseWithoutModes(way.real.string(), way.real.string(), player.Writers(way.real, own),
                    player.Readers(way.real, own), error);
  }
}

// The way is checked whole before a folder is made, and again after each, so that each is made
// in a folder just checked and is checked itself before anything is made in it: a refused start
// makes nothing, and a folder that someone else put in the place of one being made is refused.
Way MakeMissing(const std::filesystem::path& data, Player& player) {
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

DataFolder::DataFolder(const std::string& path, OtherUsers::UsersOfGroup users_of_group) {
  // As given, not tidied as a text: a link on the way decides where ".." leads.
  const std::filesystem::path given = std::filesystem::absolute(path);
  Player player(std::move(users_of_group));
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
