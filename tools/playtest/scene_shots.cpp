#include "game/play/stage_code.h"
#include "playtest/expected_warnings.h"
#include "playtest/shot_tour.h"
#include "playtest/shots.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// Nothing listens on this port, so the balance cannot be had.
constexpr const char* kDeadHost = "127.0.0.1:1";

// A visit to the scenes around play: the first start, and the map of the stages.
class SceneTour : public ShotTour {
 public:
  using ShotTour::ShotTour;

  int Run() {
    FirstStart();
    NoBalance();
    StageMap();
    game_.Quit();
    return Taken();
  }

 private:
  void FirstStart() {
    NewFolder();
    game_.asked_consent_before = false;
    game_.Launch();
    game_.RunUntil([this] { return game_.ConsentAsked(); });
    WaitFor(game_.Get("ConsentDialog/Window"));
    Shoot("boot_consent");
    game_.AnswerConsent(true);
    game_.asked_consent_before = true;
    // The balance comes within a frame from the local host, so this frame is the one to take.
    const auto connecting = [this] { return game_.GetWorld().Find("ConnectNow") != nullptr; };
    if (!game_.RunUntil(connecting)) throw std::runtime_error("the balance was never asked for");
    ShootNow("boot_loading");
  }

  void NoBalance() {
    NewFolder();
    std::string& host = game_.options.settings.config.hosts.data;
    const std::string usual = std::exchange(host, kDeadHost);
    {
      // The download's failure, and the line that follows it.
      const ExpectedWarnings failed_download(fmt::format("*** https://{}/", kDeadHost));
      const ExpectedWarnings failure_told("***** error:exception");
      game_.Launch();
      game_.RunUntil([this] { return game_.GetWorld().Find("ConnectError") != nullptr; });
      if (failed_download.Heard() == 0) throw std::runtime_error("the dead host was never asked");
    }
    WaitFor(game_.Get("ConnectError"));
    Shoot("boot_error");
    game_.Quit();
    host = usual;
  }

  // Stage 1 waits to be entered, stage 2 to be unlocked, and stage 3 has earned while away.
  void StageMap() {
    NewFolder();
    Enter(GrownShop()
              .With("data_complete[0]", 100)
              .With("data_continue[0]", 1)
              .With("data_open[1]", 1)
              .With("data_open[2]", 1)
              .With("data_open[3]", 2)
              .With("data_continue[3]", 1)
              .With("data_income[3]", 1480)
              .With("data_money[0]", 2600));
    game_.TapWhenReady("ButtonStage");
    if (!game_.RunUntilScene("stage")) throw std::runtime_error("the map never opened");
    game_.RunUntil(
        [this] { return game_.Get<StageCode>("StageCode").state == StageCode::STATE_MAIN; });
    Shoot("stage_map");
    Visit("Map/ButtonStage1", "stage_window_entry", "WindowEntry/base");
    Visit("Map/ButtonStage2", "stage_window_unlock", "WindowReward/base");
    Visit("Map/ButtonStage0", "stage_window_income", "WindowUpgrade/base");
  }
};

}  // namespace

int TakeSceneShots(GameDriver& game, const std::string& folder) {
  return SceneTour(game, folder).Run();
}

}  // namespace tide
