#pragma once

// The two SDKs that several classes reach, each with its key from the settings.

#include "engine/scene/world.h"
#include "game/_ZKLauncher/Basic/waiting.h"
#include "platform/ad_mediation_sdk.h"
#include "platform/app_config.h"
#include "platform/attribution_sdk.h"

namespace tide::ZK {

inline constexpr const char* SdkKey = "mediation_sdk_key";
inline constexpr const char* ApiKey = "attribution_api_key";

// The flag is set when the ads mediation reports its start.
inline WaitFlag StartMediation(const World& world) {
  WaitFlag started;
  AdMediationSdk& sdk = world.Service<AdMediationSdk>();
  sdk.SetKey(world.Service<AppConfig>().Key(SdkKey));
  sdk.started.connect(started.Setter());
  sdk.Start();
  return started;
}

inline AttributionSdk::Instance& Attribution(const World& world) {
  return world.Service<AttributionSdk>().GetInstance(world.Service<AppConfig>().Key(ApiKey));
}

}  // namespace tide::ZK
