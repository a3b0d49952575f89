// The real executable, as a shell runs it.

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "driver/temp_folder.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/database.h"
#include "platform/desktop/sqlite_preferences.h"
#include "stand_ins/hosts/certificate.h"
#include "support/no_modes_disk.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;

class Program : public testing::Test {
 protected:
  // Gives the exit status. `then` runs beside the game, whose process is $!. The data folder is
  // "data" unless `options` name one. What an earlier run said is gone before `then` starts, or it
  // could act on that run's lines before the game has opened "said".
  int Run(const std::string& environment, const std::string& options,
          const std::string& then = "true") {
    const char* data_dir = options.find("--data-dir") == options.npos ? "--data-dir data" : "";
    const int status = std::system(
        fmt::format(
            "cd '{}'; rm -f said; timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "
            "XDG_RUNTIME_DIR=\"$PWD\" "
            "XDG_DATA_HOME=\"$PWD/xdg\" SDL_VIDEODRIVER=offscreen {} '{}' {} {} >said 2>&1 & {}; "
            "wait $!",
            folder.Path(), environment, TIDEMART_PROGRAM, data_dir, options, then)
            .c_str());
    return WEXITSTATUS(status);
  }

  std::string Said() const { return ReadFile(folder.File("said")); }

  TempFolder folder;
};

TEST_F(Program, WhatCannotStartSaysWhyInOneLine) {
  folder.Write("typo.toml", "[hosts]\ndate = 'x'\n");
  folder.Write("plain.toml", "[hosts]\nbackend = 'http://back.end.test'\n");
  // Each of these would only fail later, at the first exchange.
  folder.Write("no_host.toml", "[hosts]\nbackend = 'https://'\n");
  folder.Write("data_port.toml", "[hosts]\ndata = '127.0.0.1:0'\n");
  folder.Write("data_port_only.toml", "[hosts]\ndata = ':8443'\n");
  folder.Write("region_port.toml", "[hosts]\nregion = 'region.test:0'\n");
  // A block that is not a certificate would make the HTTPS client trust nothing at all.
  const std::string certificate = Certificate().Pem();
  const std::array<const char*, 2> trusted_files[] = {
      {"key.pem",
       "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIA==\n-----END PRIVATE KEY-----\n"},
      {"fake.pem", "-----BEGIN CERTIFICATE-----\naGVsbG8=\n-----END CERTIFICATE-----\n"},
      {"cut.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n"}};
  for (const auto& [name, block] : trusted_files) {
    folder.Write(name, certificate + block);
    folder.Write(fmt::format("{}.toml", name), fmt::format("[hosts]\nca_file = '{}'\n", name));
  }
  const DataFolder taken(folder.File("data"));
  const std::array<const char*, 3> cases[] = {{"", "", "already running"},
                                              {"SDL_VIDEODRIVER=", "", "no display"},
                                              {"SDL_VIDEODRIVER=dummy", "", "no OpenGL"},
                                              {"", "--size 5x5", "--size"},
                                              {"", "--data-dir ''", "--data-dir"},
                                              {"", "--config absent.toml", "absent.toml"},
                                              {"", "--config typo.toml", "hosts.date"},
                                              {"", "--config plain.toml", "https URL"},
                                              {"", "--config no_host.toml", "hosts.backend"},
                                              {"", "--config data_port.toml", "hosts.data"},
                                              {"", "--config data_port_only.toml", "hosts.data"},
                                              {"", "--config region_port.toml", "hosts.region"},
                                              {"", "--config key.pem.toml", "key.pem"},
                                              {"", "--config fake.pem.toml", "fake.pem"},
                                              {"", "--config cut.pem.toml", "cut.pem"}};
  for (const auto& [environment, options, reason] : cases) {
    EXPECT_EQ(Run(environment, options), EXIT_FAILURE) << reason;
    EXPECT_THAT(Said(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(Said(), '\n'), 1) << Said();
  }
}

TEST_F(Program, PlaysWithoutASoundCardAndSavesWhenItIsTerminatedOrHungUp) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  int starts = 0;
  for (const char* signal : {"TERM", "HUP"}) {
    SCOPED_TRACE(signal);
    std::filesystem::remove(folder.File("said"));
    EXPECT_EQ(
        Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose",
            fmt::format("until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; "
                        "kill -{} $!",
                        signal)),
        EXIT_SUCCESS);
    EXPECT_TRUE(Said().find("runs without sound") != std::string::npos);
    SqlitePreferences saved(folder.File("data/prefs.sqlite"));
    EXPECT_EQ(saved.GetInt("data_play_count"), ++starts);
    EXPECT_NE(saved.GetString("data_quit_unixtime"), "");
    saved.SetString("data_quit_unixtime", "");
    saved.Save();
  }
}

TEST_F(Program, QuitsAtOnceWhenTerminatedWhileOthersHoldItsLocalHosts) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  // Three clients on each local server begin a TLS record, and send a byte of it now and then.
  // They start in a subshell, so that $! stays the game.
  const char* hold_the_hosts = R"(
    until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done
    ports=$(grep 'local hosts on' said | grep -o '127.0.0.1:[0-9]*' | cut -d: -f2)
    (for port in $ports; do for client in 1 2 3; do bash -c "
      exec 3<>/dev/tcp/127.0.0.1/$port && printf '\026\003\001\100\000' >&3 &&
      for byte in \$(seq 100); do printf a >&3 || exit; sleep 0.2; done" & done; done)
    sleep 1; date +%s%N >killed; kill -TERM $!)";
  EXPECT_EQ(Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose", hold_the_hosts),
            EXIT_SUCCESS);
  const auto killed = std::chrono::nanoseconds(std::stoll(ReadFile(folder.File("killed"))));
  const auto quitting = std::chrono::system_clock::now().time_since_epoch() - killed;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(quitting).count(), 2000);
}

TEST_F(Program, ALaunchUrlCannotForgeALineOfTheLogOrSteerTheTerminal) {
  const std::string forged = "2026-01-01 00:00:00.000 error: forged";
  const std::string url = "tidemart://open?a=1\n" + forged + "\x1b[2J";
  EXPECT_EQ(Run("SDL_AUDIODRIVER=none", fmt::format("--verbose --url '{}'", url),
                "until grep -qs URL data/tidemart.log || ! kill -0 $!; do sleep 0.05; done; "
                "kill -TERM $!"),
            EXIT_SUCCESS);
  for (const std::string& log : {ReadFile(folder.File("data/tidemart.log")), Said()}) {
    EXPECT_THAT(log, HasSubstr("URLスキーム起動 : a=1\\n" + forged + "\\x1b[2J\n"));
    EXPECT_THAT(log, Not(HasSubstr("\n" + forged)));
  }
}

TEST_F(Program, RefusesToPlayOnASaveThatCannotBeWritten) {
  const std::string save = folder.File("data/prefs.sqlite");
  std::filesystem::create_directory(folder.File("data"));
  {
    SqlitePreferences earlier(save);
    earlier.SetInt("data_play_count", 1);
    earlier.Save();
  }
  // A file that says that it was written by a later SQLite takes no write, even from root.
  constexpr std::streamoff kWriteVersion = 18;
  const auto set_write_version = [&](char version) {
    std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(kWriteVersion);
    file.put(version);
  };
  set_write_version(3);
  EXPECT_EQ(Run("", ""), EXIT_FAILURE);
  EXPECT_THAT(Said(), HasSubstr("data/prefs.sqlite: attempt to write a readonly database"));
  EXPECT_EQ(std::ranges::count(Said(), '\n'), 1) << Said();
  set_write_version(2);
  EXPECT_EQ(SqlitePreferences(save).GetInt("data_play_count"), 1);
}

// Every file that the game may keep in its data folder.
constexpr const char* kFiles[] = {"tidemart.log",
                                  "events.jsonl",
                                  "notifications.json",
                                  "device.key",
                                  "prefs.sqlite",
                                  "prefs.sqlite-wal",
                                  "prefs.sqlite-shm",
                                  "backend.sqlite",
                                  "backend.sqlite-wal",
                                  "backend.sqlite-shm",
                                  "lock"};

// A pipe would hold the open, or each read, until someone wrote into it; a link would lead the
// game's writes, or its reads of a key, into another file or a device.
TEST_F(Program, RefusesToStartWhereOneOfItsFilesIsNoRegularFile) {
  const std::string data = folder.File("data");
  for (const bool pipe : {true, false}) {
    for (const char* name : kFiles) {
      SCOPED_TRACE(fmt::format("{} as a {}", name, pipe ? "pipe" : "link to /dev/full"));
      std::filesystem::remove_all(data);
      std::filesystem::create_directory(data);
      const std::string file = data + "/" + name;
      if (pipe) {
        ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
      } else {
        std::filesystem::create_symlink("/dev/full", file);
      }
      EXPECT_EQ(Run("SDL_AUDIODRIVER=none", ""), EXIT_FAILURE);
      EXPECT_EQ(Said(), fmt::format("tidemart: {} is not a regular file\n", file));
    }
  }
}

// Root could write into it all the same; its mode says that the player wants it kept as it is.
TEST_F(Program, RefusesAReadOnlySaveUntilTheLineSaysHowToMakeItWritable) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  const std::string save = folder.File("data/prefs.sqlite");
  std::filesystem::create_directory(folder.File("data"));
  {
    SqlitePreferences earlier(save);
    earlier.SetInt("check", 1);
    earlier.SetInt("data_play_count", 1);
    earlier.Save();
  }
  using std::filesystem::perms;
  const perms read_only = perms::owner_read | perms::group_read | perms::others_read;
  std::filesystem::permissions(save, read_only);
  const auto play = [this] {
    return Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose",
               "until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; kill $!");
  };
  EXPECT_EQ(play(), EXIT_FAILURE);
  EXPECT_EQ(Said(), fmt::format("tidemart: {} is read-only; make it writable (chmod u+w {})\n",
                                save, save));
  EXPECT_EQ(std::filesystem::status(save).permissions(), read_only);
  ASSERT_EQ(std::system(fmt::format("chmod u+w {}", save).c_str()), 0);
  EXPECT_EQ(play(), EXIT_SUCCESS);
  EXPECT_EQ(SqlitePreferences(save).GetInt("data_play_count"), 2);
}

// Such a file was planted while the folder was open to others; its owner could read the save or
// the key, hold the lock, or change the save under the game.
TEST_F(Program, RefusesAFileOfAnotherUserInItsFolderEvenToRoot) {
  const passwd* other = getpwnam("nobody");
  if (geteuid() != 0 || !other) GTEST_SKIP() << "only root can give a file away";
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  // The advice is pasted as it is, so the path has what a shell would split.
  const std::string data = folder.File("his data");
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(data);
    const std::string file = folder.Write(std::string("his data/") + name, "");
    ASSERT_EQ(chown(file.c_str(), other->pw_uid, other->pw_gid), 0);
    EXPECT_EQ(Run("SDL_AUDIODRIVER=none", "--data-dir 'his data'"), EXIT_FAILURE);
    EXPECT_EQ(Said(), fmt::format("tidemart: {} belongs to another user; make it and its folder "
                                  "yours, with what they hold (sudo chown -R root '{}')\n",
                                  file, data));
  }
  std::filesystem::remove(folder.File("his data/lock"));
  // The device key comes with the first answer of the back-end, which may come after the stages,
  // and the game plays on until each file that a restore would give away is there.
  const auto play = [this] {
    return Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose --data-dir 'his data'",
               "cd 'his data'; until { grep -qs StageIndex ../said && test -e prefs.sqlite && "
               "test -e device.key && test -e events.jsonl; } || ! kill -0 $!; do sleep 0.05; "
               "done; kill $!");
  };
  EXPECT_EQ(play(), EXIT_SUCCESS);
  // As a backup restored by root: the line keeps his progress, done word for word, and mends at
  // once all that the restore left.
  const std::string save = folder.File("his data/prefs.sqlite");
  for (const char* name : {"prefs.sqlite", "device.key", "events.jsonl"}) {
    const std::string file = folder.File(std::string("his data/") + name);
    ASSERT_EQ(chown(file.c_str(), other->pw_uid, other->pw_gid), 0) << std::strerror(errno);
  }
  EXPECT_EQ(play(), EXIT_FAILURE);
  const std::string said = Said();
  const std::size_t advice = said.rfind('(');
  ASSERT_EQ(std::system(("command -v sudo >/dev/null || sudo() { \"$@\"; }; " +
                         said.substr(advice + 1, said.rfind(')') - advice - 1))
                            .c_str()),
            0);
  EXPECT_EQ(play(), EXIT_SUCCESS) << Said();
  EXPECT_EQ(SqlitePreferences(save).GetInt("data_play_count"), 2);
}

// As `sudo cp -r` leaves a backup put back: the folder and all that it holds are root's. One
// command makes it his again, with his progress.
TEST_F(Program, RefusesADataFolderOfAnotherUserUntilTheLineMakesItHisWithWhatItHolds) {
  const passwd* other = getpwnam("nobody");
  if (geteuid() != 0 || !other) GTEST_SKIP() << "only root can give a folder away";
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  const auto play = [this] {
    return Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose --data-dir 'his data'",
               "until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; kill $!");
  };
  ASSERT_EQ(play(), EXIT_SUCCESS) << Said();
  const std::string data = folder.File("his data");
  ASSERT_EQ(std::system(fmt::format("chown -R nobody: '{}'", data).c_str()), 0);
  EXPECT_EQ(play(), EXIT_FAILURE);
  const std::string said = Said();
  EXPECT_EQ(said,
            fmt::format("tidemart: the data folder {} belongs to another user; make it yours, "
                        "with what it holds (sudo chown -R root '{}'), or choose another "
                        "data folder with --data-dir\n",
                        data, data));
  const std::size_t advice = said.find("(sudo ") + 1;
  ASSERT_EQ(std::system(("command -v sudo >/dev/null || sudo() { \"$@\"; }; " +
                         said.substr(advice, said.find(')', advice) - advice))
                            .c_str()),
            0);
  EXPECT_EQ(play(), EXIT_SUCCESS) << Said();
  EXPECT_EQ(SqlitePreferences(data + "/prefs.sqlite").GetInt("data_play_count"), 2);
}

// As on systems that give each user a group of his own and a umask of 002, where an earlier game
// made its folder so.
TEST_F(Program, PlaysWhereOnlyThePlayersOwnGroupCouldWriteAndKeepsItsFolderFromIt) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  using std::filesystem::perms;
  const perms grouped =
      perms::owner_all | perms::group_all | perms::others_read | perms::others_exec;
  std::filesystem::create_directories(folder.File("share/tidemart"));
  for (const char* made : {"share", "share/tidemart"}) {
    std::filesystem::permissions(folder.File(made), grouped);
  }
  // Also under another group than his own, as after sg or newgrp: the folders' group is his still.
  for (const char* start : {"", "setpriv --regid=nogroup --clear-groups"}) {
    SCOPED_TRACE(start);
    if (*start && geteuid() != 0) continue;
    const mode_t usual = umask(S_IWOTH);
    EXPECT_EQ(Run(fmt::format("SDL_AUDIODRIVER=none {}", start),
                  "--config unasked.toml --verbose --data-dir share/tidemart",
                  "until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; kill $!"),
              EXIT_SUCCESS)
        << Said();
    umask(usual);
    EXPECT_EQ(std::filesystem::status(folder.File("share")).permissions(), grouped);
    EXPECT_EQ(std::filesystem::status(folder.File("share/tidemart")).permissions(),
              perms::owner_all);
  }
}

// As setfacl -m u:NAME:rwx ~/.local/share leaves it: the mode shows only his group's write, and the
// other user could move the data folder away, even while the game runs.
TEST_F(Program, RefusesAFolderOnTheWayThatAnAclLetsAnotherUserWriteIntoUntilTheLineIsFollowed) {
  if (!getpwnam("nobody") || std::system("command -v setfacl >/dev/null") != 0) {
    GTEST_SKIP() << "needs nobody and setfacl";
  }
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  const std::string share = folder.File("his share");
  std::filesystem::create_directory(share);
  ASSERT_EQ(std::system(fmt::format("setfacl -m u:nobody:rwx '{}'", share).c_str()), 0);
  const auto play = [this] {
    return Run("SDL_AUDIODRIVER=none",
               "--config unasked.toml --verbose --data-dir 'his share/tidemart'",
               "until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; kill $!");
  };
  EXPECT_EQ(play(), EXIT_FAILURE);
  const std::string said = Said();
  EXPECT_EQ(said, fmt::format("tidemart: the data folder {0}/tidemart lies in {0}, which others "
                              "can change; make it yours alone (setfacl -x u:nobody '{0}')\n",
                              share));
  EXPECT_FALSE(std::filesystem::exists(share + "/tidemart"));
  const std::size_t advice = said.rfind('(') + 1;
  ASSERT_EQ(std::system(said.substr(advice, said.rfind(')') - advice).c_str()), 0);
  EXPECT_EQ(play(), EXIT_SUCCESS) << Said();
}

// As on a FAT stick, a Windows drive or a FUSE disk with fixed modes, where a save already is. The
// warning comes only where others can read, and the accounts that say whether the disk's group is
// his are read once, not for each file.
TEST_F(Program, PlaysOnADiskThatTakesNoModesAndSaysOnceThatOthersMayRead) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  const bool traced = std::system("command -v strace >/dev/null") == 0;
  for (const auto& [perms, warns] :
       {std::pair{"0644:a+X", true}, {"0775", true}, {"0770", false}}) {
    SCOPED_TRACE(perms);
    std::filesystem::remove_all(folder.File("kept"));
    const NoModesDisk disk(folder.Path(), perms);
    if (!disk.Mounted()) GTEST_SKIP() << "needs a FUSE disk through bindfs";
    std::filesystem::create_directory(disk.Kept() + "/data");
    {
      SqlitePreferences earlier(disk.Kept() + "/data/prefs.sqlite");
      earlier.SetInt("check", 1);
      earlier.SetInt("data_play_count", 1);
      earlier.Save();
    }
    EXPECT_EQ(Run(traced ? "SDL_AUDIODRIVER=none strace -f -qq -e trace=openat -o opened"
                         : "SDL_AUDIODRIVER=none",
                  "--config unasked.toml --verbose --data-dir disk/data",
                  "until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; kill $!"),
              EXIT_SUCCESS)
        << Said();
    const std::string warning = fmt::format(
        "warning: other users may read what the game keeps in {}/data: its disk takes no modes "
        "(Operation not permitted)\n",
        disk.Path());
    EXPECT_EQ(Said().find(warning) != std::string::npos, warns) << Said();
    EXPECT_EQ(Said().find("other users may read"), Said().rfind("other users may read"));
    EXPECT_EQ(SqlitePreferences(disk.Kept() + "/data/prefs.sqlite").GetInt("data_play_count"), 2);
    if (traced) {
      const std::string opened = ReadFile(folder.File("opened"));
      std::size_t reads = 0;
      for (std::size_t at = 0; (at = opened.find("\"/etc/group\"", at)) != opened.npos; ++at) {
        ++reads;
      }
      EXPECT_LE(reads, 1U);
    }
  }
}

TEST_F(Program, KeepsItsFolderAndFilesFromOtherUsersWhateverTheUmask) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  // As an older game left it.
  folder.Write("data/tidemart.log", "");
  std::filesystem::permissions(folder.File("data/tidemart.log"),
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::owner_write |
                                   std::filesystem::perms::others_read);
  const mode_t usual = umask(0);
  for (const char* data_dir : {"new/data", "data"}) {
    EXPECT_EQ(Run("SDL_AUDIODRIVER=none",
                  fmt::format("--config unasked.toml --verbose --data-dir {}", data_dir),
                  "until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; kill $!"),
              EXIT_SUCCESS);
  }
  umask(usual);
  const auto mode = [](const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
  };
  using std::filesystem::perms;
  for (const char* made : {"new", "new/data"}) {
    EXPECT_EQ(mode(folder.File(made)), perms::owner_all) << made;
  }
  for (const char* data : {"new/data", "data"}) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder.File(data))) {
      EXPECT_EQ(mode(file), perms::owner_read | perms::owner_write) << file.path();
      names.insert(file.path().filename());
    }
    // What every start has made by the time the stage is played; the rest come as they are needed.
    EXPECT_THAT(names, testing::IsSupersetOf({"prefs.sqlite", "tidemart.log", "events.jsonl"}))
        << data;
  }
}

// A backup tool or a shell of SQLite's own beside the game: each reaches the save through SQLite's
// locks, and several write into it.
TEST_F(Program, SavesOnWhileAnotherProgramCheckpointsBacksUpReadsOrWritesItsSave) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  EXPECT_EQ(Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose",
                R"sh(until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done
                   for mode in PASSIVE FULL RESTART TRUNCATE; do
                     sqlite3 -cmd '.timeout 2000' data/prefs.sqlite "PRAGMA wal_checkpoint($mode)"
                   done
                   sqlite3 -cmd '.timeout 2000' data/prefs.sqlite '.backup backup.sqlite' \
                     'SELECT count(*) FROM prefs' "INSERT INTO prefs VALUES('note', 1)"
                   kill -TERM $!)sh"),
            EXIT_SUCCESS);
  EXPECT_EQ(ReadFile(folder.File("data/tidemart.log")).find("was replaced"), std::string::npos);
  const SqlitePreferences saved(folder.File("data/prefs.sqlite"));
  EXPECT_NE(saved.GetString("data_quit_unixtime"), "") << "saved at the quit";
  EXPECT_EQ(saved.GetInt("note"), 1);
  EXPECT_EQ(SqlitePreferences(folder.File("backup.sqlite")).GetInt("check"), 1) << "backed up";
}

// A touch changes nothing in the save, and the game saves on; a copy of another save over it
// replaces it, which the game leaves as it finds it, and the quit says that the last of the play
// was not saved.
TEST_F(Program, SavesOnAfterATouchAndFailsTheQuitOnceItsSaveWasReplaced) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  const std::string save = folder.File("data/prefs.sqlite");
  {
    SqlitePreferences other(folder.File("other.sqlite"));
    other.SetInt("data_play_count", 7);
    other.Save();
  }
  const auto play_and = [this](const char* act) {
    return Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose",
               fmt::format("until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; "
                           "{}; kill $!",
                           act));
  };
  // The second as a tool that syncs it does: a copy of its bytes moved into its place.
  const char* touches[] = {"touch data/prefs.sqlite",
                           "cp data/prefs.sqlite same && mv same data/prefs.sqlite"};
  for (int plays = 1; const char* touch : touches) {
    SCOPED_TRACE(touch);
    EXPECT_EQ(play_and(touch), EXIT_SUCCESS);
    EXPECT_EQ(Said().find("was replaced"), std::string::npos);
    SqlitePreferences saved(save);
    EXPECT_EQ(saved.GetInt("data_play_count"), plays++);
    EXPECT_NE(saved.GetString("data_quit_unixtime"), "") << "saved at the quit";
    saved.DeleteKey("data_quit_unixtime");
    saved.Save();
  }
  EXPECT_EQ(play_and("cp other.sqlite data/prefs.sqlite"), EXIT_FAILURE);
  EXPECT_THAT(Said(), HasSubstr(fmt::format("tidemart: quit without saving the last of the play: "
                                            "{} was replaced or removed while the game ran\n",
                                            save)));
  EXPECT_TRUE(ReadFile(save) == ReadFile(folder.File("other.sqlite"))) << "left as it was found";
}

// What a crash leaves beside a backup that the player then puts back: the write-ahead log of the
// file that was there before, which would break the backup if it were played into it.
TEST_F(Program, PlaysABackupPutBackAfterACrashAndKeepsTheLogThatTheCrashLeft) {
  constexpr int kKilled = 128 + SIGKILL;
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  const std::string save = folder.File("data/prefs.sqlite");
  // The game is the child of $!, which passes a signal on, but cannot pass on a kill.
  const auto play_until = [this](const char* signal) {
    return Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose",
               fmt::format("until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; "
                           "sleep 1; pkill -{} -P $!",
                           signal));
  };
  ASSERT_EQ(play_until("TERM"), EXIT_SUCCESS);
  const std::string backup = ReadFile(save);
  ASSERT_EQ(play_until("TERM"), EXIT_SUCCESS);
  ASSERT_EQ(play_until("KILL"), kKilled);
  const std::string crash_log = ReadFile(save + "-wal");
  folder.Write("data/prefs.sqlite", backup);
  EXPECT_EQ(play_until("TERM"), EXIT_SUCCESS);
  EXPECT_THAT(Said(), HasSubstr(fmt::format("the log was moved to {}.other-1-wal", save)));
  EXPECT_TRUE(ReadFile(save + ".other-1-wal") == crash_log) << "as the crash left it";
  EXPECT_FALSE(std::filesystem::exists(save + ".damaged-1"));
  EXPECT_EQ(SqlitePreferences(save).GetInt("data_play_count"), 2) << "the backup's, and this one";
}

// Here another program keeps the save locked for longer than the game waits; a full disk fails
// the last save in the same way.
TEST_F(Program, AQuitWhoseLastSaveFailsSaysSoAndFails) {
  using namespace std::chrono_literals;
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  const std::string save = folder.File("data/prefs.sqlite");
  const auto ended = [this] { return std::filesystem::exists(folder.File("ended")); };
  std::thread locker([&] {
    const auto started = [this] {
      return std::filesystem::exists(folder.File("said")) &&
             Said().find("StageIndex") != std::string::npos;
    };
    while (!started() && !ended()) {
      std::this_thread::sleep_for(50ms);
    }
    Database other(save);
    other.Run("BEGIN IMMEDIATE");
    folder.Write("locked", "");
    while (!ended()) std::this_thread::sleep_for(50ms);
  });
  const int status = Run("SDL_AUDIODRIVER=none", "--config unasked.toml --verbose",
                         "until [ -e locked ] || ! kill -0 $!; do sleep 0.05; done; kill $!");
  folder.Write("ended", "");
  locker.join();
  EXPECT_EQ(status, EXIT_FAILURE);
  EXPECT_THAT(Said(), HasSubstr(fmt::format(
                          "tidemart: quit without saving the last of the play: cannot save to {}: "
                          "database is locked\n",
                          save)));
}

TEST_F(Program, OutlivesItsTerminalWhenStartedWithHangUpsIgnored) {
  folder.Write("unasked.toml", "[stand_ins]\nregion_asks_consent = false\n");
  EXPECT_EQ(Run("SDL_AUDIODRIVER=none nohup", "--config unasked.toml --verbose",
                "until grep -qs StageIndex said || ! kill -0 $!; do sleep 0.05; done; "
                "kill -HUP $!; sleep 1; kill -0 $! && touch outlived; kill -TERM $!"),
            EXIT_SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(folder.File("outlived")));
  EXPECT_EQ(SqlitePreferences(folder.File("data/prefs.sqlite")).GetInt("data_play_count"), 1);
}

}  // namespace
}  // namespace tide
