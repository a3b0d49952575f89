#pragma once

#include <cstdint>

#include "engine/core/roster.h"
#include "engine/scene/system.h"

namespace tide {

class NavAgent;
class NavMesh;
class World;

// Steps the agents over the surface that is in use.
class Navigation : public System {
 public:
  explicit Navigation(World& /*world*/) {}

  Roster<NavAgent> agents;

  void Adopt(const NavMesh& mesh);
  void Release(const NavMesh& mesh);
  void Step(Phase phase) override;

 private:
  const NavMesh* mesh_ = nullptr;
  // The version of the mesh on which the agents found their ways.
  std::uint32_t version_ = 0;
};

}  // namespace tide
