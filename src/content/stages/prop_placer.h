#pragma once

#include "content/stages/terrain.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace tide {

// Puts a stage's props in place: one by one, in rows, or scattered over a kind of ground. Those of
// one entry share a mesh.
class PropPlacer {
 public:
  PropPlacer(Object& parent, const Terrain& terrain) : parent_(parent), terrain_(terrain) {}

  void Place(const StageTable& entry);

 private:
  struct Prop;
  struct Plot {
    Vec2 center;
    float radius;
  };

  void PlaceRow(const Prop& prop);
  void Scatter(const Prop& prop);
  void Put(const Prop& prop, const Vec2& at, float size);
  // Lets it stroll within `wander` of where it was put.
  void Wander(Object& creature, const StageTable& entry);
  bool Taken(const Plot& plot) const;
  // Whether something so tall would stand in the shop, or hide a part of it.
  bool Intrudes(const Plot& plot, float height) const;

  Object& parent_;
  const Terrain& terrain_;
  std::vector<Plot> plots_;
  Random random_{0};
};

}  // namespace tide
