/*
 * Checks that an exception from the analytics SDK stops inside GACode: the caller goes on
 * undisturbed, and the log tells which event was lost and why.
 */
#include "game/services/ga_code.h"

#include <stdexcept>

#include "platform/game_analytics_sdk.h"
#include "support/world_test.h"

namespace tide {
namespace {

// An SDK that loses every event, as one whose queue has filled up would.
struct FailingAnalytics : GameAnalyticsSdk {
  void SetEventSubmission(bool) override {}
  void Start() override {}
  void SendDesignEvent(const std::string&, std::optional<float>) override {
    throw std::runtime_error("the queue is full");
  }
  void SetCustomDimension01(const std::string&) override {}
  bool RemoteConfigsReady() const override { return false; }
  std::string RemoteConfig(const std::string&, const std::string& fallback) const override {
    return fallback;
  }
};

class GaCode : public WorldTest {
 protected:
  // The failing SDK is registered before the test adds GACode, so the component has it from the
  // start.
  GaCode() { world.Provide<GameAnalyticsSdk>(sdk); }

  FailingAnalytics sdk;
};

TEST_F(GaCode, ALostEventIsToldAndLeavesTheStepThatSentIt) {
  GACode& analytics = world.CreateObject("GACode").Add<GACode>();
  EXPECT_NO_THROW(analytics.LevelStart(3));
  // Stage 3 becomes "stage_no_3" in the event's name, followed by the SDK's own message.
  EXPECT_EQ(log.Count("analytics event level_start:stage_no_3 was lost: the queue is full"), 1);
}

}  // namespace
}  // namespace tide
