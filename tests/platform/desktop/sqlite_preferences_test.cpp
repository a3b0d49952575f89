#include "platform/desktop/sqlite_preferences.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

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

TEST_F(PreferencesFile, AFailedCommitKeepsItsValuesAndIsTriedAgain) {
  SqlitePreferences preferences(path);
  preferences.SetInt("money", 7);
  {
    const FullDisk full;
    preferences.Save();
    preferences.Save();
  }
  EXPECT_EQ(log.Count("cannot save"), 1);
  EXPECT_EQ(preferences.GetInt("money"), 7);
  EXPECT_FALSE(SqlitePreferences(path).HasKey("money"));
  preferences.Save();
  EXPECT_EQ(SqlitePreferences(path).GetInt("money"), 7);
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
