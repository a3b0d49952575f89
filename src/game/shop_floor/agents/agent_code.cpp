/*
 * Moves an agent by its navigation agent and tells when it has reached its target. WalkTo and
 * Retarget keep `target` equal to the destination given to the navigation agent, because Arrive
 * measures the distance to `target`. A subclass calls Appear before its first walk and then polls
 * Arrive while it is under way.
 */
#include "game/shop_floor/agents/agent_code.h"

#include "engine/navigation/nav_agent.h"
#include "game/play/game_code.h"
#include "game/shop_floor/facilities/product_code.h"
#include "game/shop_floor/player/look_at_smooth_xz_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr float kIntroductionSeconds = 3;

}  // namespace

void AgentCode::SetAgentLook(bool _flag, Object* _transform) {
  auto& look = Owner().Get<LookAtSmoothXZCode>();
  look.active = _flag;
  if (_flag) look.lookTransform = _transform;
}

void AgentCode::Appear(const Vec3& position) {
  animator_state_name = "STATE_NULL";
  agent->SetEnabled(false);
  Owner().SetPosition(position);
  agent->SetEnabled(true);
}

void AgentCode::WalkTo(const Vec3& destination, float speed) {
  agent->speed = speed;
  Retarget(destination);
}

void AgentCode::Retarget(const Vec3& destination) {
  target = destination;
  agent->SetDestination(target);
}

void AgentCode::Halt() { agent->speed = 0; }

// Being exactly `distance` away counts as arrived. `target` stays set, so later calls keep
// returning true while the agent stands there.
bool AgentCode::Arrive(float distance) {
  if (Distance(Owner().Position(), target) > distance) return false;
  Halt();
  return true;
}

std::vector<int> AgentCode::OpenProducts() const {
  std::vector<int> open;
  for (const Ref<ProductCode>& product : gameCode->objectProduct) {
    if (product && product->IsOpen()) open.push_back(product->product_index);
  }
  return open;
}

int AgentCode::CheckTargetOpenProductRandomIndex() {
  const std::vector<int> open = OpenProducts();
  // The upper bound is excluded: three open machines give a place from 0 to 2 in the list, and the
  // entry there is the product_index.
  return open.empty() ? GameCode::kNoSlot : open[Rng().Int(0, static_cast<int>(open.size()))];
}

void AgentCode::IntroduceOnce(int& shown_flag) {
  if (!Raise(shown_flag)) return;
  SaveLater();
  Myself().SetFocusPre(true, false);
  Delay(0, [this] {
    Myself().SetFocusPosSingleIn(Owner(), kIntroductionSeconds);
    Myself().SetFocusPosSingleOut(Myself().Owner().Position(), kIntroductionSeconds);
  });
}

}  // namespace tide
