#include "engine/core/private_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "driver/temp_folder.h"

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

}  // namespace
}  // namespace tide
