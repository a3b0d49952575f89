#include "platform/desktop/sqlite_preferences.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "driver/temp_folder.h"
#include "engine/core/assets.h"
#include "support/log_watch.h"

namespace tide {
namespace {

// No file can grow while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit none{0, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// No file can be opened while this lives.
class NoMoreFiles {
 public:
  NoMoreFiles() {
    getrlimit(RLIMIT_NOFILE, &usual_);
    const int next = dup(0);
    close(next);
    const rlimit none{static_cast<rlim_t>(next), usual_.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoMoreFiles() { setrlimit(RLIMIT_NOFILE, &usual_); }

 private:
  rlimit usual_{};
};

class PreferencesFile : public testing::Test {
 protected:
  LogWatch log;
  TempFolder folder;
  const std::string path = folder.File("prefs.sqlite");
};

TEST_F(PreferencesFile, EachDamagedOneIsMovedAsideWhole) {
  {
    SqlitePreferences sound(path);
    for (int i = 0; i < 2000; ++i) sound.SetInt(std::to_string(i), i);
    sound.Save();
  }
  const std::string whole = ReadFile(path);
  int count = 0;
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(999, '?')}) {
    folder.Write("prefs.sqlite", damaged);
    EXPECT_FALSE(SqlitePreferences(path).HasKey("1"));
    const std::string aside = fmt::format("{}.damaged-{}", path, ++count);
    EXPECT_TRUE(ReadFile(aside) == damaged);
    EXPECT_EQ(log.Count(aside), 1);
  }
}

// What a crash leaves: the file, with the write-ahead log of the last play beside it. A backup put
// back in the file's place then is whole by itself, and the log, which is another file's, would
// break it.
TEST_F(PreferencesFile, ALogLeftByACrashIsPlayedIntoItsOwnFileOnlyAndNoneIsLost) {
  constexpr int kKeys = 300;
  {
    SqlitePreferences earlier(path);
    for (int i = 0; i < kKeys; ++i) earlier.SetInt(fmt::format("earlier{}", i), i);
    earlier.SetInt("money", 5);
    earlier.Save();
  }
  const std::string backup = ReadFile(path);
  {  // so that the pages hold other rows than the backup's
    SqlitePreferences later(path);
    for (int i = 0; i < kKeys; ++i) {
      later.DeleteKey(fmt::format("earlier{}", i));
      later.SetInt(fmt::format("later{}", i), i);
    }
    later.Save();
  }
  std::string file;
  std::string crash_log;
  {
    SqlitePreferences crashing(path);
    crashing.SetInt("money", 7);
    crashing.Save();
    file = ReadFile(path);
    crash_log = ReadFile(path + "-wal");
  }
  folder.Write("check/prefs.sqlite", backup);
  folder.Write("check/prefs.sqlite-wal", crash_log);
  Database::Value checked;
  Database(folder.File("check/prefs.sqlite")).Run("PRAGMA integrity_check(1)", {}, [&](auto row) {
    checked = row[0];
  });
  ASSERT_NE(checked, Database::Value("ok")) << "the log breaks the backup";
  struct Case {
    const char* name;
    std::string file;
    int money;
    std::string_view aside;  // where the log goes
  };
  const Case cases[] = {{"its own file", file, 7, ""},
                        {"a backup", backup, 5, ".other-1"},
                        {"a damaged backup", backup.substr(0, backup.size() / 2), 0, ".damaged-1"}};
  for (const auto& [name, bytes, money, aside] : cases) {
    SCOPED_TRACE(name);
    const std::string save = folder.Write(fmt::format("{}/prefs.sqlite", name), bytes);
    folder.Write(fmt::format("{}/prefs.sqlite-wal", name), crash_log);
    {
      SqlitePreferences restored(save);
      EXPECT_EQ(restored.GetInt("money"), money);
      restored.SetInt("money", 8);
      restored.Save();
    }
    EXPECT_EQ(SqlitePreferences(save).GetInt("money"), 8);
    for (const std::string_view kind : {".other-1", ".damaged-1"}) {
      EXPECT_EQ(std::filesystem::exists(save + std::string(kind) + "-wal"), kind == aside) << kind;
    }
    if (!aside.empty()) {
      EXPECT_TRUE(ReadFile(save + std::string(aside) + "-wal") == crash_log) << "as it was";
      EXPECT_EQ(log.Count(save + std::string(aside)), 1);
    }
  }
  EXPECT_TRUE(ReadFile(folder.File("a damaged backup/prefs.sqlite.damaged-1")) ==
              backup.substr(0, backup.size() / 2));
}

// Every page of it sound, but its index holds the keys of another table, as when pages of
// two files are mixed: the next save would break it further.
TEST_F(PreferencesFile, OneWhoseIndexDisagreesWithItsTableIsMovedAside) {
  constexpr std::size_t kPage = 4096;
  int index_page = 0;
  int other_page = 0;
  {
    Database made(path);
    made.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    made.Run("CREATE TABLE other(key TEXT PRIMARY KEY)");
    made.Run("INSERT INTO prefs VALUES('money', 7), ('check', 1)");
    made.Run("INSERT INTO other VALUES('a'), ('b'), ('c')");
    const auto root = [&made](const char* index) {
      int page = 0;
      made.Run("SELECT rootpage FROM sqlite_schema WHERE name = ?", {index},
               [&page](auto row) { page = static_cast<int>(std::get<std::int64_t>(row[0])); });
      return page;
    };
    index_page = root("sqlite_autoindex_prefs_1");
    other_page = root("sqlite_autoindex_other_1");
  }
  std::string bytes = ReadFile(path);
  bytes.replace((index_page - 1) * kPage, kPage, bytes, (other_page - 1) * kPage, kPage);
  folder.Write("prefs.sqlite", bytes);
  EXPECT_FALSE(SqlitePreferences(path).HasKey("money"));
  EXPECT_TRUE(ReadFile(path + ".damaged-1") == bytes);
}

TEST_F(PreferencesFile, AFailedCommitKeepsItsValuesAndIsTriedAgain) {
  SqlitePreferences preferences(path);
  preferences.SetInt("money", 7);
  {
    const FullDisk full;
    preferences.Save();
    preferences.Save();
  }
  EXPECT_EQ(log.Count("cannot save"), 1);
  EXPECT_THAT(preferences.Unsaved(), testing::HasSubstr("cannot save to " + path));
  EXPECT_EQ(preferences.GetInt("money"), 7);
  EXPECT_FALSE(SqlitePreferences(path).HasKey("money"));
  preferences.Save();
  EXPECT_EQ(preferences.Unsaved(), "");
  EXPECT_EQ(SqlitePreferences(path).GetInt("money"), 7);
}

// As a backup tool or a shell of SQLite's own may hold it for a moment.
TEST_F(PreferencesFile, ALockIsWaitedForAtTheStartAndTheEndButNotInPlay) {
  using namespace std::chrono_literals;
  Database other(path);
  const auto lock_for = [&other](std::chrono::milliseconds span) {
    other.Run("BEGIN IMMEDIATE");
    return std::thread([&other, span] {
      std::this_thread::sleep_for(span);
      other.Run("ROLLBACK");
    });
  };
  std::thread held = lock_for(500ms);
  std::optional<SqlitePreferences> preferences;
  EXPECT_NO_THROW(preferences.emplace(path));
  held.join();
  ASSERT_TRUE(preferences);
  held = lock_for(500ms);
  preferences->SetInt("money", 7);
  preferences->Save();
  EXPECT_NE(preferences->Unsaved(), "");
  preferences->SaveLast();
  EXPECT_EQ(preferences->Unsaved(), "");
  held.join();
  EXPECT_EQ(SqlitePreferences(path).GetInt("money"), 7);

  other.Run("BEGIN IMMEDIATE");
  EXPECT_THAT([this] { SqlitePreferences{path}; },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::HasSubstr("cannot use " + path + ": database is locked")));
  other.Run("ROLLBACK");
}

// A backup put back while the game runs, by moving it over the save or by copying it in place.
TEST_F(PreferencesFile, OneReplacedWhileTheGameRunsIsLeftAsItIsFound) {
  const std::string backup = folder.File("backup.sqlite");
  int replaced = 0;
  for (const bool moved : {true, false}) {
    SCOPED_TRACE(moved ? "moved" : "copied");
    // Else the save would hold the bytes of the backup that the last round left in its place.
    std::filesystem::remove(path);
    {
      SqlitePreferences earlier(backup);
      earlier.SetInt("money", 5);
      earlier.Save();
    }
    SqlitePreferences running(path);
    for (int i = 0; i < 500; ++i) running.SetInt(std::to_string(i), i);
    running.Save();
    if (moved) {
      std::filesystem::rename(backup, path);
    } else {
      std::filesystem::copy_file(backup, path, std::filesystem::copy_options::overwrite_existing);
    }
    const std::string own_log = ReadFile(path + "-wal");
    running.Save();  // with nothing new to save, as on the stage map
    EXPECT_EQ(log.Count("was replaced"), ++replaced);
    EXPECT_THAT(running.Unsaved(), testing::HasSubstr("was replaced")) << "with nothing to save";
    // So a game killed now leaves nothing of its own to be played into that file, and the play
    // that it holds is kept.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_TRUE(ReadFile(fmt::format("{}.other-{}-wal", path, replaced)) == own_log);
    for (const int money : {7, 8}) {
      running.SetInt("money", money);
      running.Save();
    }
    running.SaveLast();
    EXPECT_EQ(log.Count("was replaced"), replaced) << "told once";
    EXPECT_THAT(running.Unsaved(), testing::HasSubstr("was replaced")) << "as the quit says";
  }
  const SqlitePreferences restored(path);
  EXPECT_EQ(restored.GetInt("money"), 5);
  EXPECT_FALSE(restored.HasKey("1"));
  EXPECT_EQ(log.Count("damaged"), 0);
}

// As a backup tool or a shell of SQLite's own does beside the game: each of these goes through
// SQLite's locks, and the first five and the last write into the file itself.
TEST_F(PreferencesFile, AnotherProgramThatCheckpointsReadsOrWritesItReplacesNothing) {
  struct Case {
    const char* statement;
    bool writes_file;
  };
  const Case cases[] = {
      {"PRAGMA wal_checkpoint(PASSIVE)", true},
      {"PRAGMA wal_checkpoint(FULL)", true},
      {"PRAGMA wal_checkpoint(RESTART)", true},
      {"PRAGMA wal_checkpoint(TRUNCATE)", true},
      {"PRAGMA wal_checkpoint", true},
      {"SELECT count(*) FROM prefs", false},
      {"INSERT OR REPLACE INTO prefs VALUES('note', 1)", false},
      {"INSERT OR REPLACE INTO prefs VALUES('note', zeroblob(5000000))", true},  // checkpoints
  };
  // Large enough that the game's own commits checkpoint now and then too.
  constexpr std::size_t kLedger = 1500000;
  SqlitePreferences running(path);
  Database other(path);
  int money = 0;
  const auto play = [&] {
    running.SetInt("money", ++money);
    running.SetString("ledger", std::string(kLedger, static_cast<char>('a' + money)));
    running.Save();
  };
  play();
  for (const auto& [statement, writes_file] : cases) {
    SCOPED_TRACE(statement);
    const std::string before = ReadFile(path);
    other.Run(statement);
    EXPECT_EQ(ReadFile(path) != before, writes_file);
    running.Save();  // with nothing new to save, as on the stage map
    play();
    EXPECT_EQ(running.Unsaved(), "");
    EXPECT_EQ(SqlitePreferences(path).GetInt("money"), money);
  }
  EXPECT_EQ(log.Count("was replaced"), 0);
  EXPECT_EQ(log.Count("cannot save"), 0);
}

// A checkpoint that is under way may have written into the file and not yet into its index.
TEST_F(PreferencesFile, SavesGoOnBesideAProgramThatKeepsCheckpointing) {
  SqlitePreferences running(path);
  std::atomic<bool> playing = true;
  std::thread checkpointing([&] {
    Database other(path);
    while (playing) other.Run("PRAGMA wal_checkpoint(PASSIVE)");
  });
  constexpr int kSaves = 6000;
  for (int money = 1; money <= kSaves; ++money) {
    running.SetInt("money", money);
    running.SetString("ledger", std::string(5000, static_cast<char>('a' + money % 26)));
    running.Save();
  }
  playing = false;
  checkpointing.join();
  running.SaveLast();
  EXPECT_EQ(running.Unsaved(), "");
  EXPECT_EQ(log.Count("was replaced"), 0);
  EXPECT_EQ(SqlitePreferences(path).GetInt("money"), kSaves);
}

// Even once another program's checkpoint has written the file and emptied the log, and whether
// the file is moved over, copied over or removed.
TEST_F(PreferencesFile, ARestoreAfterACheckpointIsStillLeftAsItIsFound) {
  enum class Restore { kMoved, kCopied, kRemoved };
  int replaced = 0;
  for (const Restore restore : {Restore::kMoved, Restore::kCopied, Restore::kRemoved}) {
    SCOPED_TRACE(static_cast<int>(restore));
    const std::string save = folder.File(fmt::format("prefs{}.sqlite", replaced));
    const std::string backup = save + ".backup";
    {
      SqlitePreferences earlier(backup);
      earlier.SetInt("money", 5);
      earlier.Save();
    }
    {
      SqlitePreferences running(save);
      running.SetInt("money", 6);
      running.Save();
      Database(save).Run("PRAGMA wal_checkpoint(TRUNCATE)");
      running.Save();
      ASSERT_EQ(std::filesystem::file_size(save + "-wal"), 0);
      if (restore == Restore::kMoved) std::filesystem::rename(backup, save);
      if (restore == Restore::kCopied) {
        std::filesystem::copy_file(backup, save, std::filesystem::copy_options::overwrite_existing);
      }
      if (restore == Restore::kRemoved) std::filesystem::remove(save);
      running.SetInt("money", 7);
      running.SaveLast();
      EXPECT_EQ(log.Count("was replaced"), ++replaced);
      EXPECT_THAT(running.Unsaved(), testing::HasSubstr("was replaced"));
    }
    if (restore == Restore::kRemoved) {
      EXPECT_FALSE(std::filesystem::exists(save)) << "not made again";
    } else {
      EXPECT_EQ(SqlitePreferences(save).GetInt("money"), 5);
    }
  }
  EXPECT_EQ(log.Count("damaged"), 0);
}

// A copy keeps the file's inode, so one put there right after a checkpoint by another program
// looks like that checkpoint's writes; the game's connection still holds pages of the file that
// was there, which would be written into the copy beside its own, and a copy still being written
// reads whole with the game's write-ahead log laid over it.
TEST_F(PreferencesFile, ACopyRightAfterACheckpointIsStillLeftAsItIsFound) {
  struct Case {
    const char* mode;
    double copied;  // how much of the copy is written when the game looks
  };
  int replaced = 0;
  for (const auto& [mode, copied] :
       {Case{"PASSIVE", 1}, {"FULL", 1}, {"PASSIVE", 0}, {"TRUNCATE", 0}, {"PASSIVE", 0.5}}) {
    SCOPED_TRACE(fmt::format("{}, {} copied", mode, copied));
    const std::string save = folder.File(fmt::format("{}{}.sqlite", mode, copied));
    const std::string backup = save + ".backup";
    {
      SqlitePreferences earlier(backup);
      for (int i = 0; i < 700; ++i) earlier.SetInt(fmt::format("earlier{}", i), i);
      earlier.SetInt("money", 5);
      earlier.Save();
    }
    const std::string copy = ReadFile(backup);
    {
      SqlitePreferences running(save);
      for (int i = 0; i < 300; ++i) running.SetInt(fmt::format("later{}", i), i);
      running.Save();
      Database::Beside(save).Run(fmt::format("PRAGMA wal_checkpoint({})", mode));
      std::ofstream(save, std::ios::binary | std::ios::trunc)
          << copy.substr(0, static_cast<std::size_t>(static_cast<double>(copy.size()) * copied));
      running.SetInt("money", 7);
      running.Save();
      EXPECT_EQ(log.Count("was replaced"), ++replaced);
      std::ofstream(save, std::ios::binary | std::ios::trunc) << copy;
      running.SaveLast();
      EXPECT_THAT(running.Unsaved(), testing::HasSubstr("was replaced"));
    }
    EXPECT_EQ(ReadFile(save), copy) << "left whole";
    const SqlitePreferences restored(save);
    EXPECT_EQ(restored.GetInt("money"), 5);
    EXPECT_FALSE(restored.HasKey("later1"));
  }
  EXPECT_EQ(log.Count("damaged"), 0);
}

// A touch, a tool that sets the file's time, or a copy of the same bytes that keeps the copy's
// times, leaves what is in the file as it was: it is still the save, and its write-ahead log with
// it.
TEST_F(PreferencesFile, ATouchOrACopyOfItsOwnBytesIsStillTheSave) {
  const char* touches[] = {
      "touch '{0}'",
      "touch -d 2001-01-01 '{0}'",
      "cp '{0}' '{0}.copy' && cp --preserve=timestamps '{0}.copy' '{0}'",
      // As a tool that syncs it does.
      "cp '{0}' '{0}.copy' && mv '{0}.copy' '{0}'",
  };
  int money = 0;
  for (const char* touch : touches) {
    SCOPED_TRACE(touch);
    const std::string save = folder.File(fmt::format("prefs{}.sqlite", money));
    SqlitePreferences running(save);
    running.SetInt("money", ++money);
    running.Save();
    const auto before = std::filesystem::last_write_time(save);
    ASSERT_EQ(std::system(fmt::format(fmt::runtime(touch), save).c_str()), 0);
    ASSERT_NE(std::filesystem::last_write_time(save), before);
    running.Save();  // with nothing new to save, as on the stage map
    // More than the log holds before the game's own connection checkpoints it, into the file that
    // is there now.
    constexpr int kKeys = 5000;
    for (int i = 0; i < kKeys; ++i) running.SetString(std::to_string(i), std::string(1000, 'x'));
    running.Save();
    running.SetInt("money", ++money);
    running.Save();
    EXPECT_TRUE(std::filesystem::exists(save + "-wal"));
    EXPECT_EQ(running.Unsaved(), "");
    const SqlitePreferences saved(save);
    EXPECT_EQ(saved.GetInt("money"), money);
    EXPECT_TRUE(saved.HasKey("0") && saved.HasKey(std::to_string(kKeys - 1)));
  }
  EXPECT_EQ(log.Count("was replaced"), 0);
}

// Its bytes, but read-only, so that the saves cannot go on in it.
TEST_F(PreferencesFile, ACopyOfItsOwnBytesThatTakesNoSavesIsLeftAsItIsFound) {
  SqlitePreferences running(path);
  running.SetInt("money", 1);
  running.Save();
  const std::string own_log = ReadFile(path + "-wal");
  ASSERT_EQ(std::system(fmt::format("cp '{0}' '{0}.copy' && chmod 444 '{0}.copy' && "
                                    "mv '{0}.copy' '{0}'",
                                    path)
                            .c_str()),
            0);
  running.SetInt("money", 2);
  running.Save();
  EXPECT_THAT(running.Unsaved(), testing::HasSubstr("was replaced"));
  EXPECT_TRUE(ReadFile(path + ".other-1-wal") == own_log) << "kept as it was";
}

// A look at the file after another program's checkpoint that fails for want of a handle shows
// nothing of what is in the file: the log is the game's still, and the saves go on later.
TEST_F(PreferencesFile, ALookAtItThatFailsForAnotherReasonThanItsBytesReplacesNothing) {
  SqlitePreferences running(path);
  running.SetInt("money", 1);
  running.Save();
  Database(path).Run("PRAGMA wal_checkpoint");
  running.SetInt("money", 2);
  {
    const NoMoreFiles none;
    running.Save();
  }
  EXPECT_NE(running.Unsaved(), "");
  running.Save();
  EXPECT_EQ(running.Unsaved(), "");
  EXPECT_EQ(SqlitePreferences(path).GetInt("money"), 2);
  EXPECT_EQ(log.Count("was replaced"), 0);
}

// Closing any handle of a file lets go of every lock that the process holds on it. The game's
// look at its file after another program's checkpoint must keep them, or the next program to
// leave the file would take it for the last, and take the game's write-ahead log with it.
TEST_F(PreferencesFile, KeepsItsHoldOnTheFileWhenItLooksAtItAfterACheckpoint) {
  const auto shell = [this](const std::string& statement) {
    return std::system(fmt::format("sqlite3 '{}' '{}' >/dev/null", path, statement).c_str());
  };
  SqlitePreferences running(path);
  running.SetInt("money", 1);
  running.Save();
  ASSERT_EQ(shell("PRAGMA wal_checkpoint(PASSIVE)"), 0);
  running.SetInt("money", 2);
  running.Save();  // finds the checkpoint, and looks at the file
  ASSERT_EQ(shell("SELECT count(*) FROM prefs"), 0);
  EXPECT_TRUE(std::filesystem::exists(path + "-wal")) << "the game's log is still there";
  running.SetInt("money", 3);
  running.Save();
  EXPECT_EQ(running.Unsaved(), "");
  EXPECT_EQ(SqlitePreferences(path).GetInt("money"), 3);
  EXPECT_EQ(log.Count("was replaced"), 0);
}

// As a backup tool's checkpoints or a shell's writes hold a frame's save off for a moment.
TEST_F(PreferencesFile, ASaveHeldOffByAnotherProgramIsWarnedOfOnceItOutlastsTheQuitsPatience) {
  using namespace std::chrono_literals;
  SqlitePreferences running(path);
  Database other(path);
  int money = 0;
  const auto play = [&] {
    running.SetInt("money", ++money);
    running.Save();
  };
  play();
  other.Run("PRAGMA wal_checkpoint");
  ASSERT_TRUE(other.WithoutCheckpoints([&](const Database::Backfill&) { play(); }));
  EXPECT_NE(running.Unsaved(), "") << "held off by the checkpoint";
  play();
  EXPECT_EQ(running.Unsaved(), "");

  other.Run("BEGIN IMMEDIATE");
  play();
  EXPECT_NE(running.Unsaved(), "") << "held off by the write";
  EXPECT_EQ(log.Count("cannot save"), 0);
  std::this_thread::sleep_for(Database::kLockPatience + 100ms);
  play();
  play();
  EXPECT_EQ(log.Count("cannot save"), 1) << "told once";
  other.Run("ROLLBACK");
  play();
  EXPECT_EQ(running.Unsaved(), "");
  EXPECT_EQ(log.Count("works again"), 1) << "only after the warning";
  EXPECT_EQ(SqlitePreferences(path).GetInt("money"), money);
}

// Values as another tool may leave them in the value column, which has no type of its own.
TEST_F(PreferencesFile, ANumberIsReadWhateverTypeItWasStoredAs) {
  constexpr int kNone = -99;
  constexpr int kIntMost = std::numeric_limits<int>::max();
  constexpr float kFloatMost = std::numeric_limits<float>::max();
  struct Case {
    const char* stored;  // as SQL
    int whole;
    float real;
    bool number;
  };
  const Case cases[] = {
      {"4321", 4321, 4321, true},
      {"4321.0", 4321, 4321, true},
      {"'4321'", 4321, 4321, true},
      {"' 4321'", 4321, 4321, true},
      {"'4321 '", 4321, 4321, true},
      {"'4321.9'", 4321, 4321.9f, true},
      {"'-7.5'", -7, -7.5f, true},
      {"'+12'", 12, 12, true},
      {"'.5'", 0, 0.5f, true},
      {"'2e3'", 2000, 2000, true},
      // More than the type holds reads as the most that it does.
      {"'5000000000'", kIntMost, 5e9f, true},
      {"-5000000000", -kIntMost - 1, -5e9f, true},
      {"1e999", kIntMost, kFloatMost, true},
      {"-1e999", -kIntMost - 1, -kFloatMost, true},
      {"'1e400'", kIntMost, kFloatMost, true},
      {"'-1e400'", -kIntMost - 1, -kFloatMost, true},
      {"'1e-400'", 0, 0, true},
      {"'abc'", kNone, kNone, false},
      {"''", kNone, kNone, false},
      {"'4321 tickets'", kNone, kNone, false},
      {"'+-5'", kNone, kNone, false},
      {"'0x10'", kNone, kNone, false},
      {"'inf'", kNone, kNone, false},
      {"'nan'", kNone, kNone, false},
      {"x'34333231'", kNone, kNone, false},  // the bytes of "4321", as a blob
      {"NULL", kNone, kNone, false},
  };
  {
    Database file(path);
    file.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      file.Run(fmt::format("INSERT INTO prefs VALUES('{}', {})", i, cases[i].stored));
    }
  }
  const SqlitePreferences preferences(path);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [stored, whole, real, number] = cases[i];
    SCOPED_TRACE(stored);
    const std::string key = std::to_string(i);
    EXPECT_EQ(preferences.GetInt(key, kNone), whole);
    EXPECT_EQ(preferences.GetFloat(key, kNone), real);
    EXPECT_EQ(preferences.HoldsNumber(key), number);
  }
  EXPECT_FALSE(preferences.HoldsNumber("missing"));
}

TEST_F(PreferencesFile, OneWhoseTableIsNotTheGamesOwnIsMovedAside) {
  const std::vector<std::vector<const char*>> shapes = {
      {"CREATE TABLE prefs(key TEXT, value)"},  // each save would add a row
      {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)"},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, note)"},
      {"CREATE TABLE p(key TEXT PRIMARY KEY, value)", "CREATE VIEW prefs AS SELECT * FROM p"},
      // Saving one key would delete another of the same value.
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", "CREATE UNIQUE INDEX v ON prefs(value)"},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
       "CREATE TRIGGER t BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"},
  };
  int count = 0;
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.front());
    std::filesystem::remove(path);
    {
      Database file(path);
      for (const char* statement : shape) file.Run(statement);
    }
    SqlitePreferences preferences(path);
    EXPECT_EQ(log.Count(fmt::format("{}.damaged-{}", path, ++count)), 1);
    for (const int money : {6, 7}) {
      preferences.SetInt("money", money);
      preferences.SetInt("tickets", money);
      preferences.Save();
      EXPECT_EQ(SqlitePreferences(path).GetInt("money"), money);
      EXPECT_EQ(SqlitePreferences(path).GetInt("tickets"), money);
    }
  }
  EXPECT_EQ(log.Count("cannot save"), 0);
}

}  // namespace
}  // namespace tide
