#include "platform/desktop/data_folder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "driver/temp_folder.h"

namespace tide {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;

class DataFolderTest : public testing::Test {
 protected:
  perms Mode(const std::string& name) const {
    return std::filesystem::status(folder.File(name)).permissions() & perms::all;
  }

  TempFolder folder;
};

TEST_F(DataFolderTest, RefusesOneThatOthersCouldChange) {
  struct Case {
    const char* why;
    perms above;  // the folder that holds the data folder
    perms own;
    const char* refusal;  // none where it is taken
  };
  const perms usual = perms::owner_all | perms::group_read | perms::group_exec |
                      perms::others_read | perms::others_exec;
  const Case cases[] = {
      {"private", perms::owner_all, perms::owner_all, nullptr},
      {"readable by all", usual, usual, nullptr},
      {"in a sticky folder", perms::all | perms::sticky_bit, perms::owner_all, nullptr},
      {"writable by all", usual, perms::all, "others can write into the data folder"},
      {"writable by its group", usual, usual | perms::group_write, "others can write into"},
      {"in a folder writable by all", perms::all, perms::owner_all, "which others can change"},
  };
  for (const auto& [why, above, own, refusal] : cases) {
    SCOPED_TRACE(why);
    std::filesystem::remove_all(folder.File("above"));
    std::filesystem::create_directories(folder.File("above/data"));
    std::filesystem::permissions(folder.File("above/data"), own);
    std::filesystem::permissions(folder.File("above"), above);
    if (refusal) {
      EXPECT_THAT([&] { DataFolder(folder.File("above/data")); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(refusal)));
      EXPECT_FALSE(std::filesystem::exists(folder.File("above/data/lock")));
    } else {
      EXPECT_NO_THROW(DataFolder(folder.File("above/data")));
    }
  }
}

TEST_F(DataFolderTest, RefusesOneOfAnotherUser) {
  const passwd* other = getpwnam("nobody");
  if (geteuid() != 0 || !other) GTEST_SKIP() << "only root can give a folder away";
  std::filesystem::create_directory(folder.File("data"));
  ASSERT_EQ(chown(folder.File("data").c_str(), other->pw_uid, other->pw_gid), 0);
  EXPECT_THAT([&] { DataFolder(folder.File("data")); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("belongs to another user")));
}

TEST_F(DataFolderTest, MakesEachMissingFolderPrivateWhateverTheUmask) {
  const mode_t usual = umask(0);
  { const DataFolder made(folder.File("a/b/data")); }
  umask(usual);
  for (const char* name : {"a", "a/b", "a/b/data"}) EXPECT_EQ(Mode(name), perms::owner_all) << name;
  EXPECT_EQ(Mode("a/b/data/lock"), perms::owner_read | perms::owner_write);
}

// Sets a variable of the environment for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* usual = std::getenv(name)) usual_ = usual;
    setenv(name, value, 1);
  }
  ~Variable() {
    if (usual_) {
      setenv(name_, usual_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> usual_;
};

TEST(DataFolderPath, IgnoresADataHomeThatIsNotAnAbsolutePath) {
  const Variable home("HOME", "/home/player");
  for (const auto& [set, path] : {std::pair{"/data", "/data/tidemart"},
                                  {"data", "/home/player/.local/share/tidemart"},
                                  {"", "/home/player/.local/share/tidemart"}}) {
    const Variable data_home("XDG_DATA_HOME", set);
    EXPECT_EQ(DataFolder::DefaultPath(), path) << set;
  }
}

}  // namespace
}  // namespace tide
