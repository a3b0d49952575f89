#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/other_users.h"

namespace tide {

// A regular file of the player's. Its open never waits on a pipe or a device and follows no
// symbolic link; a file that it makes is for its owner alone (0600), and one that it finds open
// to others loses their bits, or, on a disk that takes no modes, is used while no one else can
// write into it, with a warning where someone else can read it; and no program that the game
// starts inherits it.
class PrivateFile {
 public:
  // Throws, naming the file, when something other than a regular file of the player's is at
  // `path`.
  static void Check(const std::string& path);

  PrivateFile() = default;
  // `flags` as open(2) takes them. Throws, naming the file, when it is no regular file, belongs to
  // another user, is read-only by its mode where `flags` ask to write, is left open to another
  // user's writes by a disk that takes no modes, or cannot be opened; one that is absent, where
  // O_CREAT was not asked for, leaves this closed.
  PrivateFile(const std::string& path, int flags);
  ~PrivateFile();
  PrivateFile(PrivateFile&& other) noexcept;
  PrivateFile& operator=(PrivateFile&& other) noexcept;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }
  std::int64_t Size() const;
  // All that is left to read; empty for a closed file.
  std::string ReadAll() const;
  // False, with errno set, when not all of `bytes` reached the file, as on a full disk.
  bool Write(std::string_view bytes) const;

 private:
  int descriptor_ = -1;
};

// Where the disk of `path` refused, with `error`, to take others' bits away: throws where `writers`
// are someone else, and else warns, once for each `folder`, where `readers` are.
void UseWithoutModes(const std::string& path, const std::string& folder,
                     const OtherUsers::Found& writers, const OtherUsers::Found& readers, int error);

}  // namespace tide
