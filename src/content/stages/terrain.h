#pragma once

#include <string>
#include <vector>

#include "content/stages/enclosure.h"
#include "content/stages/outline.h"
#include "content/stages/stage_file.h"

namespace tide {

// One patch of ground. Later patches lie on top of earlier ones.
struct Ground {
  StageTable entry;
  std::string kind;
  Outline outline;
  Rect bounds;

  // Whether customers or cars come along it, so that nothing may stand there.
  bool IsWay() const { return kind == "path" || kind == "road"; }
};

// What lies where on a stage, for those who dress it.
class Terrain {
 public:
  explicit Terrain(const StageTable& file);

  const std::vector<Ground>& Grounds() const { return grounds_; }
  // The one on top.
  const Ground& GroundAt(const Vec2& point) const;
  // Whether nothing but `kind` shows within `radius` of the point.
  bool IsAll(std::string_view kind, const Vec2& point, float radius) const;
  // Whether the shopkeeper can come here.
  bool Enclosed(const Vec2& point) const { return enclosure_.Contains(point); }

  // About all the walls.
  const Rect& Shop() const { return enclosure_.Bounds(); }
  // About all that the camera can come to see.
  const Rect& Sight() const { return sight_; }
  bool InSight(const Vec2& point) const;

 private:
  void FindSight(const StageTable& file);

  std::vector<Ground> grounds_;
  Enclosure enclosure_;
  std::vector<Rect> views_;
  Rect sight_;
};

// The entry of `kinds` whose name the table's `key` gives.
template <class Kinds>
const auto& KindOf(const Kinds& kinds, const StageTable& entry, std::string_view key,
                   std::string_view fallback = "") {
  const std::string name = entry.Text(key, fallback);
  const auto kind = std::ranges::find_if(kinds, [&](const auto& k) { return k.name == name; });
  if (kind == std::ranges::end(kinds)) entry.Fail(key, "cannot be \"" + name + "\"");
  return *kind;
}

}  // namespace tide
