#include "engine/core/private_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "driver/temp_folder.h"
#include "support/log_watch.h"
#include "support/no_modes_disk.h"

namespace tide {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;

TEST(PrivateFile, TakesBitsAwayAndRefusesWhatIsNotThePlayersToUse) {
  const perms read_only = perms::owner_read | perms::group_read | perms::others_read;
  const perms readable = read_only | perms::owner_write;
  const auto open_to_read = [](const std::string& path) { PrivateFile(path, O_RDONLY); };
  const auto open_to_write = [](const std::string& path) { PrivateFile(path, O_RDWR | O_CREAT); };
  const auto check = [](const std::string& path) { PrivateFile::Check(path); };
  struct Case {
    const char* why;
    perms mode;
    bool others;  // another user owns it
    std::function<void(const std::string&)> use;
    const char* refusal;  // none where it is used
    perms after;
  };
  const Case cases[] = {
      {"readable by all", readable, false, open_to_write, nullptr,
       perms::owner_read | perms::owner_write},
      {"read-only and readable by all", read_only, false, open_to_read, nullptr, perms::owner_read},
      {"read-only, to be written", read_only, false, open_to_write, "is read-only", read_only},
      {"another user's, to be read", perms::all, true, open_to_read, "belongs to another user",
       perms::all},
      {"another user's, looked at", perms::all, true, check, "belongs to another user", perms::all},
  };
  const TempFolder folder;
  const passwd* other = getpwnam("nobody");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    if (each.others && (geteuid() != 0 || !other)) continue;  // only root can give a file away
    const std::string path = folder.Write(each.why, "kept");
    std::filesystem::permissions(path, each.mode);
    ASSERT_TRUE(!each.others || chown(path.c_str(), other->pw_uid, -1) == 0);
    if (each.refusal) {
      // As root too, whom neither the mode nor the owner would stop.
      EXPECT_THAT([&] { each.use(path); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(path + " " + each.refusal)));
    } else {
      EXPECT_NO_THROW(each.use(path));
    }
    EXPECT_EQ(std::filesystem::status(path).permissions(), each.after);
  }
}

// As on a FAT stick or a FUSE disk with fixed modes, where the bits cannot be taken away: only
// those left to write keep another user out, and only those left to read are worth a warning.
TEST(PrivateFile, UsesAFileOnADiskThatTakesNoModesWhileNoOneElseCanWriteIntoIt) {
  const TempFolder folder;
  struct Case {
    const char* perms;
    const char* refusal;  // none where it is used
    int warnings;
  };
  // The group is his own: the disk gives the files the group of the test's folder.
  for (const auto& [perms, refusal, warnings] : {Case{"0644:a+X", nullptr, 1},
                                                 {"0664:a+X", nullptr, 1},
                                                 {"0660:a+X", nullptr, 0},
                                                 {"0666:a+X", "others can write into ", 0}}) {
    SCOPED_TRACE(perms);
    const NoModesDisk disk(folder.File(perms), perms);
    if (!disk.Mounted()) GTEST_SKIP() << "needs a FUSE disk through bindfs";
    const LogWatch log;
    const std::string path = disk.Path() + "/save";
    if (refusal) {
      EXPECT_THAT([&] { PrivateFile(path, O_RDWR | O_CREAT); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(refusal + path)));
      continue;
    }
    for (int open = 0; open < 2; ++open) {
      const PrivateFile file(path, O_RDWR | O_CREAT);
      EXPECT_TRUE(file.Write("kept"));
    }
    EXPECT_EQ(log.Count("other users may read what the game keeps in " + disk.Path()), warnings);
    EXPECT_EQ(log.Count("other users may read"), warnings);
  }
}

}  // namespace
}  // namespace tide
