/*
 * Sends the game's design events to the GameAnalytics SDK and gives access to its remote
 * configuration. The named senders pair a fixed kind with a detail and all go through
 * SendDesignEvent, which joins the parts and holds back the SDK's exceptions. The configuration is
 * read on request; the update signal is only logged.
 */
#include "game/services/ga_code.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/game_analytics_sdk.h"

namespace tide {
namespace {

// LevelStart(7) is thus sent as "level_start:stage_no_7".
std::string StageNo(int number) { return fmt::format("stage_no_{}", number); }

GameAnalyticsSdk& Sdk(const Component& user) { return user.GetWorld().Service<GameAnalyticsSdk>(); }

}  // namespace

void GACode::EventName(const std::string& str) { SendDesignEvent({"event_name", str}); }

void GACode::LevelStart(int stageNo) { SendDesignEvent({"level_start", StageNo(stageNo)}); }

void GACode::LevelComplete(int stageNo) { SendDesignEvent({"level_complete", StageNo(stageNo)}); }

void GACode::GameStart(int stageNo) { SendDesignEvent({"game_start", StageNo(stageNo)}); }

void GACode::WatchInterstitialCount(int countNo) {
  SendDesignEvent({"watch_interstitial_count", fmt::format("count_no_{}", countNo)});
}

void GACode::WatchReward(const std::string& str) { SendDesignEvent({"watch_reward", str}); }

void GACode::UseTicket(const std::string& str) { SendDesignEvent({"use_ticket", str}); }

void GACode::DLVersion(const std::string& str) { SendDesignEvent({"dl_version", str}); }

void GACode::TestName(const std::string& str) { SendDesignEvent({"test_name", str}); }

void GACode::WatchInterstitial(const std::string& str) {
  SendDesignEvent({"watch_interstitial", str});
}

void GACode::ConnectLog(const std::string& str) { SendDesignEvent({"connect_log", str}); }

void GACode::SendDesignEvent(const std::vector<std::string>& values,
                             std::optional<float> eventValue) {
  // Built outside the try block so that the warning can name the lost event. A colon is added only
  // once the text is no longer empty, so an empty first part leaves no leading colon, while an
  // empty last part leaves a trailing one.
  std::string text;
  for (const std::string& part : values) text += text.empty() ? part : ":" + part;
  try {
    Sdk(*this).SendDesignEvent(text, eventValue);
  } catch (const std::exception& failure) {
    // A lost event must not cost the player the step that sent it.
    LogWarning("### analytics event {} was lost: {}", text, failure.what());
  }
}

// Not covered by the catch in SendDesignEvent: an exception from the SDK reaches the caller.
void GACode::CallSetCustomDimension01(const std::string& str) {
  Sdk(*this).SetCustomDimension01(str);
}

// Readiness is asked anew on each call, so a caller that got an empty text can simply try again
// later.
std::string GACode::CheckIsRemoteConfigsReary() const {
  return Sdk(*this).RemoteConfigsReady() ? Sdk(*this).RemoteConfig("config_name", "def") : "";
}

void GACode::OnCreate() {
  Sdk(*this).remote_configs_updated.connect(sigc::mem_fun(*this, &GACode::Completed));
}

void GACode::Completed() { LogInfo("*** remote configs update event finish."); }

}  // namespace tide
