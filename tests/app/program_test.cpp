// The real executable, as a shell runs it.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "driver/temp_folder.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/sqlite_preferences.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;

class Program : public testing::Test {
 protected:
  // Gives the exit status. `then` runs beside the game, whose process is $!.
  int Run(const std::string& environment, const std::string& options,
          const std::string& then = "true") {
    const int status = std::system(
        fmt::format(
            "cd '{}'; timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=\"$PWD\" "
            "SDL_VIDEODRIVER=offscreen {} '{}' --data-dir data {} >said 2>&1 & {}; wait $!",
            folder.Path(), environment, TIDEMART_PROGRAM, options, then)
            .c_str());
    return WEXITSTATUS(status);
  }

  std::string Said() const { return ReadFile(folder.File("said")); }

  TempFolder folder;
};

TEST_F(Program, WhatCannotStartSaysWhyInOneLine) {
  folder.Write("typo.toml", "[hosts]\ndate = 'x'\n");
  folder.Write("plain.toml", "[hosts]\nbackend = 'http://back.end.test'\n");
  const DataFolder taken(folder.File("data"));
  const std::array<const char*, 3> cases[] = {{"", "", "already running"},
                                              {"SDL_VIDEODRIVER=", "", "no display"},
                                              {"SDL_VIDEODRIVER=dummy", "", "no OpenGL"},
                                              {"", "--size 5x5", "--size"},
                                              {"", "--config absent.toml", "absent.toml"},
                                              {"", "--config typo.toml", "hosts.date"},
                                              {"", "--config plain.toml", "https URL"}};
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

}  // namespace
}  // namespace tide
