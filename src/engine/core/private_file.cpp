#include "engine/core/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tide {
namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;
constexpr std::size_t kReadChunk = 1 << 16;

[[noreturn]] void NotRegular(const std::string& path) {
  throw std::runtime_error(path + " is not a regular file");
}

}  // namespace

void PrivateFile::Check(const std::string& path) {
  struct stat found {};
  if (lstat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) NotRegular(path);
}

PrivateFile::PrivateFile(const std::string& path, int flags) {
  // O_NONBLOCK keeps the open of a pipe or a device from waiting; a regular file ignores it.
  descriptor_ =
      open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kPrivate);
  if (descriptor_ < 0) {
    const int error = errno;
    if (error == ENOENT && !(flags & O_CREAT)) return;
    Check(path);  // a link, a pipe without a reader or a folder each fail in their own way
    throw std::system_error(error, std::generic_category(), "cannot open " + path);
  }
  struct stat opened {};
  if (fstat(descriptor_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    close(std::exchange(descriptor_, -1));
    NotRegular(path);
  }
  // A file made before the game kept its files private becomes private now.
  if ((opened.st_mode & kOthersBits) && opened.st_uid == geteuid()) fchmod(descriptor_, kPrivate);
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
