#pragma once

#include "game/shop_floor/facilities/unlockable_facility.h"

namespace tide {

// The way in, and the first purchase of a stage. Its pile holds the start money, and opening it
// plays the opening show. Arrows: the start money, the unlock pad.
class EntranceCode : public UnlockableFacility {
 public:
  Object* objectEntranceCollider = nullptr;  // bars the way until it is open
  std::array<Object*, 2> objectHingeDoor{};  // each has a box collider
  Object* objectLook = nullptr;              // what the token hint shows; may be null

  EntranceCode();

  void Setup(int _status, int _open_money, int _output_money);
  Terms UnlockTerms() const override;
  // Gives the token hint, once in a visit, while the first table waits to be bought.
  void HitLook(bool _flag);

  std::vector<int> GuideHints() const override { return {0, 10}; }

 private:
  void OnOpened() override;
  void Redraw() override;

  Sequence SetZoomStart(float _wait);
  void InvokeDoorColliderOff() { SetDoorColliders(false); }
  void InvokeDoorColliderOn() { SetDoorColliders(true); }
  void InvokeArrowOff() { ShowGuidance(false); }
  void InvokeArrowOn() { ShowGuidance(true); }
  void InvokeCameraAnimation();
  void InvokeMyselfAngle();
  void InvokeClappingMotion();
  void InvokeFaceDollarOn();
  void InvokeFaceDollarOff();
  void InvokeEffectRainbow();
  void InvokeShowTokenInfo();
  void InvokeHideTokenInfo();
  void Cue(float seconds, std::initializer_list<void (EntranceCode::*)()> steps);
  void SetDoorColliders(bool on);
  void ShowGuidance(bool show);

  bool looked = false;
};

using EntranceLookTriggerCode = TriggerCode<EntranceCode, &EntranceCode::HitLook, kCartCollider>;

}  // namespace tide
