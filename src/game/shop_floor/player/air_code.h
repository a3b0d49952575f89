#pragma once

#include <array>

#include "game/shop_floor/play_actor.h"

namespace tide {

// Shows items jumping from one holder to another. It is only a show: no count waits for a flight,
// and one that finds every flying object in use is left out.
class AirCode : public PlayActor {
 public:
  static constexpr int AIR_TYPE_NULL = 0;
  static constexpr int AIR_TYPE_BUSH = 1000;
  static constexpr int AIR_TYPE_STOCK = 2000;
  static constexpr int AIR_TYPE_DUST = 3000;
  static constexpr int AIR_TYPE_LOT = 4000;
  static constexpr int AIR_TYPE_MONEY = 5000;
  static constexpr int AIR_TYPE_BOX_IN_STOCK = 6000;
  static constexpr int AIR_MAX = 16;
  // The seconds that a flight takes, and after which the receiver's display count follows.
  static constexpr float AIR_SPEED = 0.35f;
  static constexpr float AIR_SPEED_TARGET = 0.3f;

  std::array<Template, 9> prefabAir;  // by have type
  // The parent of the flights that end on the shopkeeper, which therefore walk along.
  Object* objectMyselfInner = nullptr;

  std::array<Object*, AIR_MAX> objectAir{};
  std::array<int, AIR_MAX> air_on{};
  std::array<int, AIR_MAX> air_type{};

  void SetAirWorld(int _type, const Object& _start_transform, const Object& _end_transform);
  // To the shopkeeper: at the end's local position, or at its place in the world as it is now.
  void SetAirLocal(int _type, const Object& _start_transform, const Object& _end_transform);
  void SetAirLocal2(int _type, const Object& _start_transform, const Object& _end_transform);

 private:
  void OnFirstFrame() override;
  // `end` and `facing` are in the space of `parent`, which is the world's when that is null.
  void Launch(int type, const Object& start, Object* parent, const Vec3& end, const Quat& facing);
  void Dress(Object& flyer, int type) const;
};

}  // namespace tide
