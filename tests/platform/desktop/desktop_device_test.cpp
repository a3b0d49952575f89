#include "platform/desktop/desktop_device.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "driver/temp_folder.h"
#include "engine/core/assets.h"
#include "support/log_watch.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// Libraries open descriptors of their own, and not all of them close-on-exec; here the test opens
// such a file and a socket pair itself.
TEST(DesktopDeviceTest, TheBrowserInheritsNoDescriptorOfTheGame) {
  const LogWatch log;
  const TempFolder folder;
  const std::string listed = folder.File("listed");
  // It lists what a program that it starts holds, as the browser would.
  const std::string opener = folder.Write(
      "xdg-open",
      fmt::format("#!/bin/sh\nls -l /proc/self/fd > {0}.draft; mv {0}.draft {0}\n", listed));
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (folder.Path() + ":" + path).c_str(), 1);
  const int file = open(folder.File("held").c_str(), O_WRONLY | O_CREAT, 0600);
  int pair[2] = {-1, -1};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);

  DesktopDevice("en", false).OpenUrl("https://tidemart.test/privacy");
  for (int tries = 0; tries < 500 && !std::filesystem::exists(listed); ++tries) {
    std::this_thread::sleep_for(10ms);
  }
  setenv("PATH", path.c_str(), 1);
  for (const int descriptor : {file, pair[0], pair[1]}) close(descriptor);
  ASSERT_TRUE(std::filesystem::exists(listed));
  std::vector<std::string> inherited;
  std::istringstream lines(ReadFile(listed));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t arrow = line.find(" -> ");
    // The listing's own descriptor, of its folder of descriptors.
    if (arrow == line.npos || line.find(" -> /proc/") != line.npos) continue;
    const std::size_t number = line.rfind(' ', arrow - 1) + 1;
    if (std::stoi(line.substr(number, arrow - number)) > STDERR_FILENO) {
      inherited.push_back(line.substr(number));
    }
  }
  EXPECT_THAT(inherited, testing::IsEmpty());
}

}  // namespace
}  // namespace tide
