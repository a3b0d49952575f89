/*
 * Fetches a stored text through a static call over the native bridge; the key and the default
 * travel as its two arguments, in that order.
 */
#pragma once

#include "engine/scene/world.h"
#include "platform/native_bridge.h"

namespace tide::ZK::CMP {

class AndroidCmpNativePrefs {
 public:
  static std::string GetString(const World& world, const std::string& key,
                               const std::string& defValue) {
    return world.Service<NativeBridge>().CallStatic("zk.cmp.CmpNativePrefs", "GetString",
                                                    {key, defValue});
  }
};

}  // namespace tide::ZK::CMP
