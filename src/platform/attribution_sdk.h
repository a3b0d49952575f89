#pragma once

#include <string>

namespace tide {

// Tells the maker which campaign brought a player. Events are dropped until the instance is
// connected, and while it is opted out.
class AttributionSdk {
 public:
  enum class AppStore { kUnspecified = 0, kGooglePlay = 1 };

  class Instance {
   public:
    virtual ~Instance() = default;

    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    // Follows the answer that the consent platform stored; true when that is an opt-in.
    virtual bool OptInOutUsingConsentPlatform() = 0;

    virtual void SetAppStore(AppStore store) = 0;
    virtual void Connect() = 0;
    virtual void SubscribeToAdImpressions() = 0;
    virtual void SendEvent(const std::string& name) = 0;
  };

  virtual ~AttributionSdk() = default;

  virtual Instance& GetInstance(const std::string& api_key) = 0;
};

}  // namespace tide
