#include "stand_ins/sdks/review_prompt_stand_in.h"

namespace tide {

Task<std::optional<std::string>> ReviewPromptStandIn::RequestFlow() {
  co_await NextFrame();
  co_return "local review";
}

Task<> ReviewPromptStandIn::LaunchFlow(std::string /*information*/) {
  co_await NextFrame();
  log_.Record({kName, "launch"});
}

}  // namespace tide
