#pragma once

#include "game/_ZKLauncher/Basic/plain_text.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/android_cmp_native_prefs.h"

namespace tide::ZK::CMP {

// The operating system's own preferences, where a consent platform leaves its answer.
class CmpNativePrefs {
 public:
  static constexpr const char* kTCStringKey = "IABTCF_TCString";

  static bool HasTCString(const World& world) {
    return !IsBlank(GetString(world, kTCStringKey, ""));
  }

  static std::string GetString(const World& world, const std::string& key,
                               const std::string& defValue) {
    return AndroidCmpNativePrefs::GetString(world, key, defValue);
  }
};

}  // namespace tide::ZK::CMP
