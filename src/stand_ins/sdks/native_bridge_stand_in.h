#pragma once

#include "platform/native_bridge.h"

namespace tide {

class Preferences;
class SocialStandIn;

// The three native classes that the game calls. Their preferences are the game's own.
class NativeBridgeStandIn : public NativeBridge {
 public:
  NativeBridgeStandIn(const Preferences& preferences, SocialStandIn& social)
      : preferences_(preferences), social_(social) {}

  // The URL of the next start or resume. It is told once: a later resume comes without one.
  std::string launch_url;

  std::string CallStatic(const std::string& class_name, const std::string& method,
                         const std::vector<Argument>& arguments) override;

 private:
  const Preferences& preferences_;
  SocialStandIn& social_;
};

}  // namespace tide
