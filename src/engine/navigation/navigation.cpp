/*
 * Lends the agents the mesh adopted last, and steps them over it in their own phase.
 */
#include "engine/navigation/navigation.h"

#include <utility>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"

namespace tide {

void Navigation::Adopt(const NavMesh& mesh) {
  mesh_ = &mesh;
  // Forgets the old mesh's version, so that any version but 0 counts as a change at the agents'
  // next step.
  version_ = 0;
}

void Navigation::Release(const NavMesh& mesh) {
  if (mesh_ == &mesh) mesh_ = nullptr;
}

void Navigation::Step(Phase phase) {
  if (phase != Phase::kAgents || !mesh_ || mesh_->Empty()) return;
  const bool changed = std::exchange(version_, mesh_->Version()) != mesh_->Version();
  agents.ForEach([&](NavAgent& agent) { agent.Step(*mesh_, changed); });
}

}  // namespace tide
