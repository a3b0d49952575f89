#include "platform/desktop/data_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "driver/temp_folder.h"
#include "engine/core/assets.h"
#include "support/log_watch.h"
#include "support/no_modes_disk.h"

namespace tide {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;

// A group that another user has as his own, which only root can give a folder.
std::optional<gid_t> GroupOfOthers() {
  const passwd* other = getpwnam("nobody");
  if (geteuid() != 0 || !other) return std::nullopt;
  return other->pw_gid;
}

class DataFolderTest : public testing::Test {
 protected:
  perms Mode(const std::string& name) const {
    return std::filesystem::status(folder.File(name)).permissions() & perms::all;
  }

  TempFolder folder;
};

TEST_F(DataFolderTest, RefusesOneThatOthersCouldChangeAndTightensOneOnlyHisGroupCould) {
  struct Case {
    const char* why;
    perms above;  // the folder that holds the data folder
    perms own;
    bool shared;  // both have a group that another user has too, rather than the player's own
    const char* refusal;  // none where it is taken
  };
  const perms usual = perms::owner_all | perms::group_read | perms::group_exec |
                      perms::others_read | perms::others_exec;
  const perms grouped = usual | perms::group_write;
  const Case cases[] = {
      {"private", perms::owner_all, perms::owner_all, false, nullptr},
      {"readable by all", usual, usual, false, nullptr},
      {"in a sticky folder", perms::all | perms::sticky_bit, perms::owner_all, false, nullptr},
      {"writable by his own group", usual, grouped, false, nullptr},
      {"in a folder writable by his own group", grouped, grouped, false, nullptr},
      {"writable by all", usual, perms::all, false, "others can write into the data folder"},
      {"writable by a group of others", usual, grouped, true, "others can write into the data"},
      {"in a folder writable by all", perms::all, perms::owner_all, false, "which others can"},
      {"in a folder writable by a group of others", grouped, grouped, true, "which others can"},
  };
  // The advice is pasted as it is, so the path has what a shell would split or end a quote at.
  const std::string above = folder.File("the share's");
  const std::string data = folder.File("the share's/data");
  for (const auto& [why, above_mode, own, shared, refusal] : cases) {
    SCOPED_TRACE(why);
    if (shared && !GroupOfOthers()) continue;
    std::filesystem::remove_all(above);
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, own);
    std::filesystem::permissions(above, above_mode);
    for (const std::string& path : {above, data}) {
      ASSERT_TRUE(!shared || chown(path.c_str(), -1, *GroupOfOthers()) == 0);
    }
    if (!refusal) {
      EXPECT_NO_THROW(DataFolder{data});
      // Only bits are taken away.
      EXPECT_EQ(Mode("the share's/data"), own & perms::owner_all);
      continue;
    }
    try {
      const DataFolder taken(data);
      ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& refused) {
      EXPECT_THAT(refused.what(), HasSubstr(refusal));
      EXPECT_FALSE(std::filesystem::exists(data + "/lock"));
      // What the line tells him to do is enough.
      const std::string said = refused.what();
      const std::size_t advice = said.find("(chmod ");
      ASSERT_NE(advice, said.npos) << said;
      ASSERT_EQ(std::system(said.substr(advice + 1, said.find(')', advice) - advice - 1).c_str()),
                0);
      EXPECT_NO_THROW(DataFolder{data});
    }
  }
}

// As a backup restored by root leaves it, with all that he had earned in it.
TEST_F(DataFolderTest, RefusesOneOfAnotherUserUntilOneCommandMakesItHisWithWhatItHolds) {
  const passwd* other = getpwnam("nobody");
  if (geteuid() != 0 || !other) GTEST_SKIP() << "only root can give a folder away";
  const std::string data = folder.File("his data");
  const std::string save = folder.Write("his data/prefs.sqlite", "kept");
  for (const std::string& path : {data, save}) {
    ASSERT_EQ(chown(path.c_str(), other->pw_uid, other->pw_gid), 0);
  }
  try {
    const DataFolder taken(data);
    ADD_FAILURE() << "taken";
  } catch (const std::runtime_error& refused) {
    const std::string said = refused.what();
    EXPECT_THAT(said, HasSubstr(data +
                                " belongs to another user; make it yours, with what it holds"
                                " (sudo chown -R root '" +
                                data + "'), or choose another data folder with --data-dir"));
    const std::size_t advice = said.find("(sudo ") + 1;
    ASSERT_EQ(std::system(("command -v sudo >/dev/null || sudo() { \"$@\"; }; " +
                           said.substr(advice, said.find(')', advice) - advice))
                              .c_str()),
              0);
  }
  EXPECT_NO_THROW(DataFolder{data});
  EXPECT_EQ(ReadFile(save), "kept");
}

// "a/link/../save" is the save beside the link's target, as for every other program; whoever
// could change a folder on the way, or the link, could lead the game elsewhere.
TEST_F(DataFolderTest, FollowsLinksAsTheSystemDoesAndChecksEachFolderOnTheWay) {
  const std::string a = folder.File("a");
  const std::string link = folder.File("a/link");
  const std::string b = folder.File("b");
  const auto give_away = [](const std::string& path) {
    ASSERT_EQ(lchown(path.c_str(), getpwnam("nobody")->pw_uid, -1), 0);
  };
  struct Case {
    const char* why;
    std::function<void()> open_up;
    bool as_root;         // it gives something away
    std::string refusal;  // none where it is taken
  };
  const Case cases[] = {
      {"through his own link", [] {}, false, ""},
      {"through a link in a folder writable by all",
       [&] { std::filesystem::permissions(a, perms::all); }, false, "lies in " + a + ", which"},
      {"through a link in a folder of another user", [&] { give_away(a); }, true,
       "lies in " + a + ", which"},
      {"through a link of another user in a sticky folder",
       [&] {
         std::filesystem::permissions(a, perms::all | perms::sticky_bit);
         give_away(link);
       },
       true, "reached through " + link + ", a link of another user"},
      {"to a folder writable by all", [&] { std::filesystem::permissions(b, perms::all); }, false,
       "lies in " + b + ", which"},
  };
  for (const auto& [why, open_up, as_root, refusal] : cases) {
    SCOPED_TRACE(why);
    if (as_root && !GroupOfOthers()) continue;
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
    std::filesystem::create_directories(b + "/c");
    std::filesystem::create_directory(a);
    std::filesystem::create_directory_symlink(b + "/c", link);
    open_up();
    if (refusal.empty()) {
      EXPECT_EQ(DataFolder(link + "/../save").File("lock"), b + "/save/lock");
      EXPECT_TRUE(std::filesystem::exists(b + "/save/lock"));
      EXPECT_FALSE(std::filesystem::exists(a + "/save"));
    } else {
      EXPECT_THAT([&] { DataFolder(link + "/../save"); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(refusal)));
      EXPECT_FALSE(std::filesystem::exists(b + "/save/lock"));
    }
  }
}

// Else a link that another user put in a folder open to him would have the game make a folder
// wherever he points it.
TEST_F(DataFolderTest, MakesNothingOnAWayThatItRefuses) {
  const std::string a = folder.File("a");
  const std::string b = folder.File("b");
  struct Case {
    const char* why;
    std::function<void()> open_up;
    bool as_root;  // it gives something away
    std::string given;
    std::string refusal;
  };
  const Case cases[] = {
      {"below a folder writable by all", [&] { std::filesystem::permissions(a, perms::all); },
       false, a + "/x/data", "lies in " + a + ", which others can change; make it yours alone"},
      {"through a link in a folder writable by all",
       [&] {
         std::filesystem::create_directory_symlink(b, a + "/link");
         std::filesystem::permissions(a, perms::all);
       },
       false, a + "/link/x/data", "lies in " + a + ", which others can change"},
      {"back out of a folder still to be made",
       [&] { std::filesystem::permissions(a, perms::all); }, false, b + "/x/../../a/data",
       "lies in " + a + ", which others can change"},
      {"below a folder of another user",
       [&] { ASSERT_EQ(chown(a.c_str(), getpwnam("nobody")->pw_uid, -1), 0); }, true, a + "/x/data",
       "lies in " + a +
           ", which belongs to another user; choose another data folder with --data-dir"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    if (each.as_root && !GroupOfOthers()) continue;
    for (const std::string& path : {a, b}) {
      std::filesystem::remove_all(path);
      std::filesystem::create_directory(path);
    }
    each.open_up();
    EXPECT_THAT([&] { DataFolder{each.given}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(each.refusal)));
    for (const std::string& made : {a + "/x", a + "/data", b + "/x"}) {
      EXPECT_FALSE(std::filesystem::exists(made)) << made;
    }
  }
}

// A group is his own only while no other user has it; then its write bit lets that one in. What
// counts is the folder's group, whatever group the game runs under, as after newgrp or sg.
TEST_F(DataFolderTest, CountsAFoldersGroupAsOthersOnceAnotherUserHasIt) {
  const std::string above = folder.File("above");
  const std::string data = folder.File("above/data");
  const gid_t game = getegid();
  const gid_t his = game + 1000;  // a group of his own that the game does not run under
  const perms grouped = perms::owner_all | perms::group_all;
  struct Case {
    const char* why;
    perms above_mode;
    perms own;
    gid_t group;          // of both folders
    gid_t shared;         // the one group that another user has too
    std::string refusal;  // none where it is taken
  };
  const Case cases[] = {
      {"above, shared", grouped, perms::owner_all, game, game,
       "lies in " + above + ", which others can change"},
      {"itself, shared", perms::owner_all, grouped, game, game,
       "others can write into the data folder " + data},
      {"above, his own", grouped, perms::owner_all, game, his, ""},
      {"his own, under a shared one", grouped, grouped, his, game, ""},
      {"shared, under his own", grouped, grouped, his, his, "which others can change"},
      {"not writable by its group", perms::owner_all, perms::owner_all, game, game, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    if (each.group != game && geteuid() != 0) continue;  // only root can give another group
    std::filesystem::remove_all(above);
    std::filesystem::create_directories(data);
    for (const auto& [path, mode] : {std::pair{data, each.own}, {above, each.above_mode}}) {
      ASSERT_EQ(chown(path.c_str(), -1, each.group), 0);
      std::filesystem::permissions(path, mode);
    }
    std::map<gid_t, int> asked;
    const auto users_of = [&](gid_t group) {
      ++asked[group];
      return std::vector<uid_t>{geteuid(), group == each.shared ? geteuid() + 1 : geteuid()};
    };
    if (each.refusal.empty()) {
      EXPECT_NO_THROW(DataFolder(data, users_of));
    } else {
      EXPECT_THAT([&] { DataFolder(data, users_of); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(each.refusal)));
    }
    // The accounts are read only for a group that may write, and once a start.
    const bool group_writes = ((each.above_mode | each.own) & perms::group_write) != perms::none;
    const std::map<gid_t, int> once = {{each.group, 1}};
    EXPECT_EQ(asked, group_writes ? once : decltype(once)());
  }
}

// An ACL entry that lets another user or a group of others write lets them move the data folder
// away, or change it, as much as a mode does. The refusal says how to take the entry away.
TEST_F(DataFolderTest, CountsAnAclEntryThatLetsAnotherUserWriteAsOthers) {
  const passwd* other = getpwnam("nobody");
  if (geteuid() != 0 || !other || std::system("command -v setfacl >/dev/null") != 0) {
    GTEST_SKIP() << "needs root, nobody and setfacl";
  }
  const std::string me = getpwuid(geteuid())->pw_name;
  const std::string above = folder.File("the share's");
  const std::string data = folder.File("the share's/data");
  const std::string above_pasted = "'" + folder.Path() + "/the share'\\''s'";
  struct Case {
    const char* why;
    std::string on_above;  // as setfacl -m takes it
    std::string on_data;
    std::string refusal;  // none where it is taken
  };
  const Case cases[] = {
      {"another user may write above", "u:nobody:rwx", "",
       "lies in " + above + ", which others can change; make it yours alone (setfacl -x u:nobody " +
           above_pasted + ")"},
      {"a group of others may write above", "g:nogroup:rwx,u:nobody:rwx", "",
       "(setfacl -x u:nobody,g:nogroup " + above_pasted + ")"},
      // Its mode takes the mask away, and with it what the entries gave.
      {"another user may write into it", "", "u:nobody:rwx", ""},
      {"a group of others may write into it", "", "g:nogroup:rwx", ""},
      {"another user may only read", "u:nobody:rx", "u:nobody:rx", ""},
      {"his own entry", "u:" + me + ":rwx", "", ""},
      {"a group of his own", "g:" + me + ":rwx", "", ""},
      {"another user's write, masked", "u:nobody:rwx,m::rx", "", ""},
      // The mode's group bits show the mask; the group's own entry may not write.
      {"a shared group that only reads, and his own entry", "g::rx,u:" + me + ":rwx", "", ""},
  };
  const auto users_of = [](gid_t group) {
    return std::vector<uid_t>{geteuid(), group == 65534 ? 65534u : geteuid()};
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    std::filesystem::remove_all(above);
    std::filesystem::create_directories(data);
    ASSERT_EQ(chown(above.c_str(), -1, 65534), 0);
    for (const auto& [path, acl] : {std::pair{above, each.on_above}, {data, each.on_data}}) {
      if (acl.empty()) continue;
      ASSERT_EQ(std::system(fmt::format("setfacl -m {} \"{}\"", acl, path).c_str()), 0);
    }
    if (each.refusal.empty()) {
      EXPECT_NO_THROW(DataFolder(data, users_of));
      EXPECT_EQ(Mode("the share's/data"), perms::owner_all);
      continue;
    }
    try {
      const DataFolder taken(data, users_of);
      ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& refused) {
      const std::string said = refused.what();
      EXPECT_THAT(said, HasSubstr(each.refusal));
      // What the line tells him to do is enough.
      const std::size_t advice = said.rfind('(');
      ASSERT_EQ(std::system(said.substr(advice + 1, said.rfind(')') - advice - 1).c_str()), 0);
      EXPECT_NO_THROW(DataFolder(data, users_of));
    }
  }
}

// As on a FAT stick or a FUSE disk with fixed modes: what others could write is refused with advice
// that such a disk can take, and what they could read is worth a warning, once.
TEST_F(DataFolderTest, PlaysOnADiskThatTakesNoModesWhereNoOneElseCanWrite) {
  const std::string disk = folder.File("disk");
  const std::string another =
      ", or, on a disk that takes no modes, choose a data folder on another "
      "disk with --data-dir";
  struct Case {
    const char* perms;
    std::string given;
    std::string refusal;  // none where it is taken
    int warnings;
  };
  const Case cases[] = {
      {"0777", disk + "/tidemart",
       "lies in " + disk + ", which others can change; make it yours alone (chmod go-w " + disk +
           ")" + another,
       0},
      {"0777", disk,
       "others can write into the data folder " + disk + "; make it yours alone (chmod 700 " +
           disk + ")" + another,
       0},
      // Its group is his own.
      {"0770", disk + "/tidemart", "", 0},
      {"0775", disk + "/tidemart", "", 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.perms + (" " + each.given));
    std::filesystem::remove_all(folder.File("kept"));
    const NoModesDisk mounted(folder.Path(), each.perms);
    if (!mounted.Mounted()) GTEST_SKIP() << "needs a FUSE disk through bindfs";
    const LogWatch log;
    if (each.refusal.empty()) {
      { const DataFolder taken(each.given); }
      EXPECT_NO_THROW(DataFolder{each.given});
    } else {
      EXPECT_THAT([&] { DataFolder{each.given}; },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(each.refusal)));
    }
    EXPECT_EQ(log.Count("other users may read"), each.warnings);
  }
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
