#pragma once

#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace tide::ZK::PTT {

// The privacy switches of one SDK.
class IPrivacyTrackingTool {
 public:
  virtual ~IPrivacyTrackingTool() = default;

  // Starts the SDK with the consent applied.
  virtual Task<> Init(bool isOptIn) = 0;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
};

using PrivacyTrackingTools = std::vector<std::shared_ptr<IPrivacyTrackingTool>>;

}  // namespace tide::ZK::PTT
