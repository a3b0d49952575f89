#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace tide {

class DataCode;
class GameCode;
class MainCode;
class MyselfCode;
class UtilityCode;

// Anything on the shop floor that works with the play controller. It finds its partners by name
// when it is created, and stays switched off when they are missing.
class PlayActor : public Component {
 public:
  // The animated figure, for those that have one.
  Object* objectHuman = nullptr;
  std::string animator_state_name;

  // Cross-fades the figure to a state, unless it is in it already and `_flag` is false.
  void SetAcMotion(std::string_view _state_name, bool _flag = false);

 protected:
  int Stage() const;
  // The kind of fish of the stage being entered or played, which picks every item's look.
  int HaveType() const;
  MyselfCode& Myself() const;
  bool PlayerSteering() const;
  Object& MapMarker(std::string_view path) const;
  void SaveLater() const;
  // Raises a tutorial flag. True the first time.
  static bool Raise(int& flag) { return flag == 0 && (flag = 1); }

  // Takes the stick away, and after `_wait` seconds shows `_target` with the camera.
  void SetFocusStart(float _wait, Object& _target);

  Ref<GameCode> gameCode;
  Ref<MainCode> mainCode;
  Ref<DataCode> dataCode;
  Ref<UtilityCode> utilityCode;

 private:
  void OnCreate() final;
};

}  // namespace tide
