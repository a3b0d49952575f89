#pragma once

#include "platform/review_prompt.h"
#include "stand_ins/event_log.h"

namespace tide {

// A store that notes each request for a review, and decides to show no prompt.
class ReviewPromptStandIn : public ReviewPrompt {
 public:
  static constexpr const char* kName = "review";

  explicit ReviewPromptStandIn(EventLog& log) : log_(log) {}

  Task<std::optional<std::string>> RequestFlow() override;
  Task<> LaunchFlow(std::string information) override;

 private:
  EventLog& log_;
};

}  // namespace tide
