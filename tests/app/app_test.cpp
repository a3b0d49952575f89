#include "app/app.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "driver/game_driver.h"
#include "support/log_watch.h"

namespace tide {
namespace {

// A program that the game starts, such as the browser, must not be able to write into the logs
// or the save.
TEST(AppTest, EveryDescriptorOfTheDataFolderIsClosedOnExec) {
  const LogWatch log;
  GameDriver game;
  game.Start();
  game.RunFor(std::chrono::seconds(2));
  const std::string folder = std::filesystem::canonical(game.options.data_dir);
  int held = 0;
  std::vector<std::string> inherited;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code gone;  // as the descriptor of this listing is once it ends
    const std::string target = std::filesystem::read_symlink(entry.path(), gone);
    if (gone || !target.starts_with(folder + "/")) continue;
    ++held;
    const int descriptor = std::stoi(entry.path().filename());
    if (!(fcntl(descriptor, F_GETFD) & FD_CLOEXEC)) inherited.push_back(target);
  }
  game.Quit();
  EXPECT_THAT(inherited, testing::IsEmpty());
  EXPECT_GE(held, 6);  // the lock, both logs, the save and its companions
}

}  // namespace
}  // namespace tide
