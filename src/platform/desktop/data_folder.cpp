#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace tide {
namespace {

constexpr mode_t kPrivate = S_IRWXU;
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

// Each folder on the way that is missing is made for its owner alone.
void MakePrivate(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), kPrivate) != 0 && errno != EEXIST) {
      throw std::system_error(errno, std::generic_category(), "cannot make " + made.string());
    }
  }
}

struct stat StatusOf(const std::filesystem::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot use " + folder.string());
  }
  return status;
}

// The folder must be the player's, and no one else may write into it. A folder above it may
// belong to root, and others may write into it where it is sticky, as /tmp is, since then they
// cannot move the player's folder away and put one of their own in its place.
void CheckOwnership(const std::filesystem::path& folder) {
  const struct stat own = StatusOf(folder);
  if (own.st_uid != geteuid()) {
    throw std::runtime_error(
        fmt::format("the data folder {} belongs to another user", folder.string()));
  }
  if (own.st_mode & kOthersWrite) {
    throw std::runtime_error(
        fmt::format("others can write into the data folder {}; make it yours alone (chmod 700)",
                    folder.string()));
  }
  for (std::filesystem::path above = folder.parent_path(); above != above.root_path();
       above = above.parent_path()) {
    const struct stat status = StatusOf(above);
    const bool owned = status.st_uid == geteuid() || status.st_uid == 0;
    if (!owned || ((status.st_mode & kOthersWrite) && !(status.st_mode & S_ISVTX))) {
      throw std::runtime_error(fmt::format("the data folder {} lies in {}, which others can change",
                                           folder.string(), above.string()));
    }
  }
}

}  // namespace

DataFolder::DataFolder(const std::string& path) {
  const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
  MakePrivate(absolute);
  // The folder as it really is, so that no link on the way can be turned elsewhere later.
  const std::filesystem::path real = std::filesystem::canonical(absolute);
  CheckOwnership(real);
  path_ = real.string();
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
