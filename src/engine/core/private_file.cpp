#include "engine/core/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/shell_word.h"

namespace tide {
namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;
constexpr std::size_t kReadChunk = 1 << 16;

bool Writes(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

// Throws, naming the file, when what was found at `path` is not a file of the player's to use.
void Refuse(const std::string& path, const struct stat& found, bool writing) {
  if (!S_ISREG(found.st_mode)) throw std::runtime_error(path + " is not a regular file");
  // Its owner could read what the game keeps in it, or change it under the game; as root too.
  // Any of them may hold his progress, as a backup restored by root does, so it is kept; and one
  // command mends all that such a restore left beside it.
  if (found.st_uid != geteuid()) {
    throw std::runtime_error(fmt::format(
        "{} belongs to another user; make it and its folder yours, with what they hold (sudo "
        "chown -R {} {})",
        path, ShellWord(UserName(geteuid())),
        ShellWord(std::filesystem::path(path).parent_path().string())));
  }
  // By its mode, since root could write into it all the same.
  if (writing && !(found.st_mode & S_IWUSR)) {
    throw std::runtime_error(
        fmt::format("{} is read-only; make it writable (chmod u+w {})", path, ShellWord(path)));
  }
}

void Refuse(const std::string& path, bool writing) {
  struct stat found {};
  if (lstat(path.c_str(), &found) == 0) Refuse(path, found, writing);
}

}  // namespace

void UseWithoutModes(const std::string& path, const std::string& folder,
                     const OtherUsers::Found& writers, const OtherUsers::Found& readers,
                     int error) {
  if (writers.Any()) {
    throw std::runtime_error(fmt::format(
        "others can write into {}, and its disk takes no modes ({}); choose a data folder on "
        "another disk with --data-dir",
        path, std::strerror(error)));
  }
  if (!readers.Any()) return;
  static std::mutex guard;
  static std::set<std::string> warned;
  const std::scoped_lock lock(guard);
  if (!warned.insert(folder).second) return;
  LogWarning("other users may read what the game keeps in {}: its disk takes no modes ({})", folder,
             std::strerror(error));
}

void PrivateFile::Check(const std::string& path) { Refuse(path, false); }

PrivateFile::PrivateFile(const std::string& path, int flags) {
  // O_NONBLOCK keeps the open of a pipe or a device from waiting; a regular file ignores it.
  descriptor_ =
      open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kPrivate);
  if (descriptor_ < 0) {
    const int error = errno;
    if (error == ENOENT && !(flags & O_CREAT)) return;
    // A link, a pipe without a reader, a folder, another user's or a read-only file each fail in
    // their own way.
    Refuse(path, Writes(flags));
    throw std::system_error(error, std::generic_category(), "cannot open " + path);
  }
  struct stat opened {};
  try {
    if (fstat(descriptor_, &opened) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot use " + path);
    }
    Refuse(path, opened, Writes(flags));
    // A file made before the game kept its files private becomes private now. Bits are only taken
    // away: a read-only file stays read-only.
    if ((opened.st_mode & kOthersBits) && fchmod(descriptor_, opened.st_mode & S_IRWXU) != 0) {
      const int error = errno;
      OtherUsers others;
      UseWithoutModes(path, std::filesystem::path(path).parent_path(),
                      others.Of(descriptor_, opened, OtherUsers::Access::kWrite),
                      others.Of(descriptor_, opened, OtherUsers::Access::kRead), error);
    }
  } catch (...) {
    close(std::exchange(descriptor_, -1));
    throw;
  }
}

PrivateFile::~PrivateFile() {
  if (IsOpen()) close(descriptor_);
}

PrivateFile::PrivateFile(PrivateFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

PrivateFile& PrivateFile::operator=(PrivateFile&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

std::int64_t PrivateFile::Size() const {
  struct stat opened {};
  return IsOpen() && fstat(descriptor_, &opened) == 0 ? opened.st_size : 0;
}

std::string PrivateFile::ReadAll() const {
  std::string content;
  if (!IsOpen()) return content;
  std::string chunk(kReadChunk, '\0');
  for (ssize_t got; (got = read(descriptor_, chunk.data(), chunk.size())) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    content.append(chunk, 0, got);
  }
  return content;
}

bool PrivateFile::Write(std::string_view bytes) const {
  if (!IsOpen()) {
    errno = EBADF;
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t put = write(descriptor_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(put);
  }
  return true;
}

}  // namespace tide
