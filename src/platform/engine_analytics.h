#pragma once

namespace tide {

// The switches of the analytics service that comes with an engine.
struct EngineAnalytics {
  bool enabled = true;
  bool device_statistics = true;
  bool limit_user_tracking = false;
  bool initialize_on_startup = true;
};

}  // namespace tide
