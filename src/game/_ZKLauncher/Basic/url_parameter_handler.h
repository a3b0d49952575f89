#pragma once

#include "engine/scene/component.h"

namespace tide::ZK::PTT {

// Records the answer that a launch URL carries. The SDKs follow it at the next start.
class UrlParameterHandler : public Component {
 public:
  static constexpr const char* OptoutKey = "optout";
  // Any other value of the key changes nothing, and nor do two different values of it.
  static constexpr const char* kOptIn = "0";
  static constexpr const char* kOptOut = "1";

  void CheckUrlParameter();

 private:
  void OnCreate() override;
  void OnResume() override { CheckUrlParameter(); }
};

}  // namespace tide::ZK::PTT
