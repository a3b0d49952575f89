#pragma once

#include "engine/scene/world.h"
#include "platform/native_bridge.h"
#include "platform/social_sdk.h"

namespace tide::ZK::PTT {

// How the social SDK's ad network may process the user's data.
class AdSettings {
 public:
  using Options = std::vector<std::string>;

  static void SetDataProcessingOptions(const World& world, const Options& options) {
    Send(world, {options});
  }
  // A country and state of 0 leave it to the network to find out where the user is.
  static void SetDataProcessingOptions(const World& world, const Options& options, int country,
                                       int state) {
    Send(world, {options, country, state});
  }
  // This platform has no such setting.
  static void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}

 private:
  static void Send(const World& world, const std::vector<NativeBridge::Argument>& arguments) {
    world.Service<NativeBridge>().CallStatic(SocialSdk::kAdSettingsClass,
                                             "setDataProcessingOptions", arguments);
  }
};

}  // namespace tide::ZK::PTT
