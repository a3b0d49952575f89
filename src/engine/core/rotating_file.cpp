#include "engine/core/rotating_file.h"

#include <fcntl.h>

#include <cstdio>
#include <exception>

namespace tide {
namespace {

constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT;

}  // namespace

RotatingFile::RotatingFile(std::string path, std::int64_t most_bytes)
    : path_(std::move(path)), most_bytes_(most_bytes), file_(path_, kAppend), size_(file_.Size()) {}

bool RotatingFile::Append(std::string_view line) {
  if (size_ > 0 && size_ + std::ssize(line) > most_bytes_) Rotate();
  if (!file_.IsOpen()) Reopen();
  if (!file_.Write(line)) return false;
  size_ += std::ssize(line);
  return true;
}

void RotatingFile::Rotate() {
  file_ = PrivateFile();
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  Reopen();
}

void RotatingFile::Reopen() {
  try {
    file_ = PrivateFile(path_, kAppend);
  } catch (const std::exception&) {
    // The file stays closed, and the next line tries again; a log cannot report its own failure.
  }
  size_ = file_.Size();
}

}  // namespace tide
