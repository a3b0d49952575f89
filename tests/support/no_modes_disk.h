#pragma once

#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include <fmt/format.h>

namespace tide {

// A folder in `under` on a disk that takes no modes, as a FAT stick: whatever is made there shows
// the modes that `perms` give (as "0644:a+X", files 0644 and folders 0755), and a chmod fails. Only
// where the system lets bindfs mount a FUSE disk; else Mounted() is false.
class NoModesDisk {
 public:
  explicit NoModesDisk(const std::string& under, const std::string& perms)
      : kept_(under + "/kept"), path_(under + "/disk") {
    std::filesystem::create_directories(kept_);
    std::filesystem::create_directories(path_);
    mounted_ = std::system(fmt::format("bindfs --perms={} --chmod-deny {} {} 2>/dev/null", perms,
                                       kept_, path_)
                               .c_str()) == 0;
  }
  ~NoModesDisk() {
    // A user other than root lets go of his own FUSE disk through fusermount.
    if (mounted_ && umount(path_.c_str()) != 0) {
      std::ignore = std::system(("fusermount -u " + path_).c_str());
    }
  }
  NoModesDisk(const NoModesDisk&) = delete;
  NoModesDisk& operator=(const NoModesDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Path() const { return path_; }
  // The same files as the disk holds, with their own modes.
  const std::string& Kept() const { return kept_; }

 private:
  std::string kept_;
  std::string path_;
  bool mounted_ = false;
};

}  // namespace tide
