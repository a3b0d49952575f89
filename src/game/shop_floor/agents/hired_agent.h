#pragma once

#include "engine/particles/particle_system.h"
#include "game/shop_floor/agents/agent_code.h"

namespace tide {

// A worker or a member of staff: stays for the whole visit, and dozes between tasks.
class HiredAgent : public AgentCode {
 public:
  static constexpr int STATUS_SLEEP = 1000;

  ParticleSystem* effectSleeping = nullptr;
  // The slot of the fish, machine or table that the task is about, or -1.
  int target_index = -1;

 protected:
  // Play leaves an effect that emits already as it is, and restarts one that is only fading out.
  void UpdateSleepingEffect() {
    if (status != STATUS_SLEEP) return effectSleeping->Stop();
    effectSleeping->Play();
  }

  float timer = 0;
};

}  // namespace tide
