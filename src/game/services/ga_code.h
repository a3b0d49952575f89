#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

// Sends the game's design events, each as "kind:detail", and reads the remote configuration.
// A failure of the SDK never reaches the sender of an event.
class GACode : public Component {
 public:
  void EventName(const std::string& str);
  void LevelStart(int stageNo);
  void LevelComplete(int stageNo);
  void GameStart(int stageNo);
  void WatchInterstitialCount(int countNo);
  void WatchReward(const std::string& str);
  void UseTicket(const std::string& str);
  void DLVersion(const std::string& str);
  void TestName(const std::string& str);
  void WatchInterstitial(const std::string& str);
  void ConnectLog(const std::string& str);
  void SendDesignEvent(const std::vector<std::string>& values,
                       std::optional<float> eventValue = std::nullopt);

  void CallSetCustomDimension01(const std::string& str);
  // The variant of the balance document; empty until the remote configuration is ready.
  std::string CheckIsRemoteConfigsReary() const;

 private:
  void OnCreate() override;
  void Completed();
};

}  // namespace tide
