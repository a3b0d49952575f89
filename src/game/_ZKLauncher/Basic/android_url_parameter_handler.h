#pragma once

#include "engine/scene/world.h"
#include "platform/native_bridge.h"

namespace tide::ZK::PTT {

class AndroidUrlParameterHandler {
 public:
  // The query of the URL that started or resumed the application; empty when there was none.
  static std::string GetUrlParameter(const World& world) {
    return world.Service<NativeBridge>().CallStatic("zk.ptt.url.parameter.Handler",
                                                    "GetUrlParameter", {});
  }
};

}  // namespace tide::ZK::PTT
