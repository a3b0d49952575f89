// MainCode: the counts of starts and ads, as analytics and attribution hear of them.

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/boot_data/amounts.h"
#include "game/boot_data/main_code.h"
#include "game/services/ga_code.h"
#include "platform/attribution_sdk.h"

namespace tide {
namespace {

// Both limits are inclusive: start 50 and ad 100 still go to attribution, start 51 and ad 101 do
// not.
constexpr int kLastAttributedStart = 50;
constexpr int kLastAttributedAd = 100;

}  // namespace

void MainCode::StartInterstitial() {
  data_interstitial_count = SaturatingSum(data_interstitial_count, 1);
  // Saved before the reports, so that a failure in one of them cannot keep the new total out of
  // the save.
  SaveSuperData();
  gaCode->WatchInterstitialCount(data_interstitial_count);
  TenjinEventInterstitialCount(data_interstitial_count);
}

void MainCode::StartRewarded(const std::string& _str) {
  data_reward_count = SaturatingSum(data_reward_count, 1);
  SaveSuperData();
  // Analytics gets the caller's text here, not the total as for interstitials.
  gaCode->WatchReward(_str);
  TenjinEventRewardedCount(data_reward_count);
}

void MainCode::TenjinEventStart(int _num) { SendCountEvent("start_", _num, kLastAttributedStart); }

void MainCode::TenjinEventInterstitialCount(int _num) {
  SendCountEvent("show_interstitial_", _num, kLastAttributedAd);
}

void MainCode::TenjinEventRewardedCount(int _num) {
  SendCountEvent("show_reward_", _num, kLastAttributedAd);
}

void MainCode::SendCountEvent(const char* prefix, int count, int last_count) {
  // The count becomes part of the event name, so the seventh rewarded ad sends show_reward_7. A
  // count outside 1 to `last_count` is neither logged nor sent.
  if (count < 1 || count > last_count) return;
  const std::string name = prefix + std::to_string(count);
  Log(LogLevel::kInfo, name);
  GetWorld().Service<AttributionSdk>().GetInstance(api_key).SendEvent(name);
}

}  // namespace tide
