#pragma once

#include <sigc++/signal.h>

#include "engine/scene/task.h"

namespace tide::ZK::ZKL {

// Switches every SDK at once. Callers store the new consent first.
class IPrivacyTrackingConsent {
 public:
  // Raised once all the SDKs are switched.
  sigc::signal<void()> OnOptInEvent;
  sigc::signal<void()> OnOptOutEvent;

  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
  // Starts the SDKs that were left out at start-up, with the stored approval.
  virtual Task<> LazyInitialize() = 0;

 protected:
  ~IPrivacyTrackingConsent() = default;
};

}  // namespace tide::ZK::ZKL
