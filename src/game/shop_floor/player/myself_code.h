#pragma once

#include <array>
#include <optional>

#include "engine/animation/tween.h"
#include "game/boot_data/saved_values.h"
#include "game/shop_floor/facilities/facility_code.h"

namespace tide {

class CharacterController;
class ParticleSystem;
struct PayPad;
class SwipeAngleCode;

// The shopkeeper: walks by the touch stick, carries one pile on the cart, wears the timed boosts,
// lends the camera to whoever wants to show something, and carries the guide arrow.
class MyselfCode : public ItemHolder {
 public:
  // The size of each pile's pool; for fish and dirt also the most that can be carried.
  static constexpr int BUSH_MAX = StageValues::kCarriedMax;
  static constexpr int STOCK_MAX = 32;
  static constexpr int DUST_MAX = StageValues::kCarriedMax;
  static constexpr int LOT_MAX = 32;
  static constexpr float ARROW_LOOKING_CHECK_TIME = 0.5f;
  static constexpr int kNoHint = FacilityCode::kNoHint;
  // Where the camera stands, from whatever it looks at.
  static inline const Vec3 kCameraOffset{0, 25, -30};

  static constexpr int kSkins = 16;
  static constexpr int kTokenSkin = 2;  // of `skin_types`; 1 is given otherwise, 0 is not offered
  static constexpr std::array<const char*, kSkins> skin_names{
      "Male_05",         "Male_Clownfish", "Male_Shark", "Female_Waders",  "Female_WadersPurple",
      "Male_WadersBlue", "Male_Goldfish",  "Male_Squid", "Male_Crocodile", "Male_Orca",
      "DummyBoy",        "DummyBoy",       "DummyBoy",   "DummyBoy",       "DummyBoy",
      "DummyBoy"};
  static constexpr std::array<int, kSkins> skin_types{1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
  static constexpr std::array<int, kSkins> skin_max_tokens{0, 0, 0, 1, 1, 1, 2, 2, 3, 3};

  SwipeAngleCode* swipeAngleCode = nullptr;
  CharacterController* characterController = nullptr;
  Object* objectMoneyOffset = nullptr;  // where collected money lands
  Object* objectSmokeTrail = nullptr;
  Object* objectArrowLooking = nullptr;
  Object* objectMainCamera = nullptr;
  Object* objectInfo = nullptr;
  std::array<Object*, 6> objectCarts{};  // by capacity level
  std::array<Object*, 4> objectX2{};
  Object* objectSpeedBoots = nullptr;
  Object* objectPowerGlove = nullptr;
  ParticleSystem* effectConfettiDirectionalRainbowForMyself = nullptr;

  // The pad that he pays into, chosen when he stands still; forgotten whenever he moves.
  const PayPad* chosen_pad = nullptr;
  // Whether he may choose one: in the frame in which he comes to stand after steering or a warp,
  // and not again until he steers. Not where a start, a stage entry or a respawn puts him: a pad
  // that he finds himself on there, or that comes up under him, was never his choice.
  bool may_choose_pad = false;
  // The seconds left of each boost; 0 is off.
  float drop_speed_equipment_timer = 0;
  float drop_capacity_equipment_timer = 0;
  float drop_x2_equipment_timer = 0;
  std::string motion_name_add;  // "_SB" in speed boots

  // Takes the saved load and the boosts that were left running, and with `_continue` the saved
  // place.
  void Setup(int _continue);
  // Puts the time left of each boost into the stage's save, and asks for a save once a whole
  // second has gone, so that a boost outlasts a restart.
  void KeepBoosts();
  // Where the save left the shopkeeper; nothing when that is no place on this stage.
  std::optional<Vec3> SavedPlace() const;
  void Refresh() override;
  void Receive(Item item) override;
  void Release(Item item) override;
  // Whether the cart has room for one more of these.
  bool CanTake(Item item) const;

  void SetSkin(int _index) { ShowSkin(*objectHuman, _index); }
  static void ShowSkin(Object& figure, int index);
  // Puts him at the stage's start, where he chooses no pad until he steers.
  void Respawn();
  // Moves him there as if he had walked, and he chooses a pad afresh.
  void Warp(const Vec3& _vec);
  // The same, and he faces the way that `_place` faces, which is where his cart goes.
  void Warp(const Object& _place);
  void SetAngle(float _angle);
  // Shows "faceDrool" or "faceDollar" overhead; any other text hides both.
  void SetInfo(std::string_view _str);
  // Pops up an "x2" while that boost runs.
  void GetX2();

  // --- Camera focus (myself_code_focus.cpp). The stick is off until the camera is back.

  bool is_focus = false;
  bool is_zoom = false;

  bool CameraBusy() const { return is_focus || is_zoom; }
  void SetFocusPre(bool _focus, bool _zoom);
  void SetFocusPos(const Vec3& _pos_target);
  void SetFocusPosAndRot(const Vec3& _pos_target, const Quat& _rot_target, float _wait_time);
  void SetFocusPosSingleIn(Object& _obj, float _time);
  void EndFocusPosSingleIn() { tweener.Kill(); }
  void SetFocusPosSingleOut(const Vec3& _pos_target, float _time);

  // --- Guide arrow (myself_code_guide.cpp)

  int arrow_looking_with_message = kNoHint;
  bool arrow_looking_with_message_update = false;

  struct Guidance {
    Object* arrow = nullptr;
    int hint = kNoHint;
  };
  // The facility arrow that the player should follow next.
  Guidance FindGuidance() const;
  void SetArrowLooking();
  void SetArrowLookingPowerShow(bool _flag);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Walk();
  void SetGait(bool running);
  void RunBoosts();
  void RestoreBoosts();
  int CarryingLimit() const;
  void EndFocus();

  float arrow_looking_check_timer = 0;
  int x2_index = 0;
  bool boosts_restored_ = false;  // until then, the boosts are not yet those of the save
  Tween tweener;
};

}  // namespace tide
