#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace tide {

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (!error) {
    lock_ = open(File("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) error.assign(errno, std::generic_category());
  }
  if (error) throw std::system_error(error, "cannot use the data folder " + path_);
  // The system lets go of this lock when the process ends, however it ends.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw std::runtime_error("another Tide Mart is already running on the data folder " + path_);
  }
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::DefaultPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home) return std::string(data_home) + "/tidemart";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tidemart";
  throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

}  // namespace tide
