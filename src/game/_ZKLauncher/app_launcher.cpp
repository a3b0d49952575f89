/*
 * Supplies the parts that the launcher base asks for: the tracking prompt, the consent flow, the
 * reader of its answer and one privacy tool for each SDK. The consent flow and the mediation's
 * tool share one SDK, and each checks whether it has started before starting it, so either may
 * come first. The tools and the consent classes keep a reference to the world, which must outlive
 * them.
 */
#include "game/_ZKLauncher/app_launcher.h"

#include "game/_ZKLauncher/AppTrackingTransparency/max_att.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/max_cmp.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/tenjin_cmp_status_checker.h"
#include "game/_ZKLauncher/TrackingTools/ad_mob_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/aps_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/engine_analytics_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/facebook_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/firebase_analytics_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/game_analytics_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/max_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/tenjin_privacy_tracking_tool.h"

namespace tide::ZKL::Sample {

using namespace ZK;

std::unique_ptr<ATT::IAtt> AppLauncher::GetAtt() {
  return std::make_unique<ATT::MaxAtt>(GetWorld());
}

std::unique_ptr<CMP::ICmp> AppLauncher::GetCmp() {
  return std::make_unique<CMP::MaxCmp>(GetWorld());
}

std::unique_ptr<CMP::ICmpStatusChecker> AppLauncher::GetCmpStatusChecker() {
  return std::make_unique<CMP::TenjinCmpStatusChecker>(GetWorld());
}

PTT::PrivacyTrackingTools AppLauncher::GetPrivacyTrackingTools() {
  const World& world = GetWorld();
  // Shared pointers can be copied out of the braced list into the vector, which unique ones could
  // not.
  return {std::make_shared<PTT::AdMobPrivacyTrackingTool>(world),
          std::make_shared<PTT::ApsPrivacyTrackingTool>(world),
          std::make_shared<PTT::FirebaseAnalyticsPrivacyTrackingTool>(world),
          std::make_shared<PTT::FacebookPrivacyTrackingTool>(world),
          std::make_shared<PTT::GameAnalyticsPrivacyTrackingTool>(world),
          std::make_shared<PTT::MaxPrivacyTrackingTool>(world),
          std::make_shared<PTT::TenjinPrivacyTrackingTool>(world),
          std::make_shared<PTT::EngineAnalyticsPrivacyTrackingTool>(world)};
}

void AppLauncher::OnInitialized() { GetWorld().LoadScene("main"); }

}  // namespace tide::ZKL::Sample
