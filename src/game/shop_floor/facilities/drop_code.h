#pragma once

#include "game/shop_floor/play_actor.h"
#include "game/shop_floor/trigger_code.h"

namespace tide {

// A bonus lying on the floor. Standing on it opens the window that offers it; unless it is a
// token, it vanishes when its time is up.
class DropCode : public PlayActor {
 public:
  static constexpr int DROP_STATUS_NULL = 0;
  static constexpr int DROP_STATUS_ON = 1000;
  static constexpr int DROP_STATUS_UI = 2000;  // its window is open
  static constexpr int DROP_STATUS_DESTROY = 3000;

  static constexpr int DROP_TYPE_NULL = 0;
  static constexpr int DROP_TYPE_SPEED = 1000;
  static constexpr int DROP_TYPE_CAPACITY = 2000;
  static constexpr int DROP_TYPE_MONEY = 3000;
  static constexpr int DROP_TYPE_WORKER = 4000;
  static constexpr int DROP_TYPE_STAFF = 5000;
  static constexpr int DROP_TYPE_RICHMAN = 6000;
  static constexpr int DROP_TYPE_X2 = 7000;
  static constexpr int DROP_TYPE_TOKEN_0 = 8000;
  static constexpr int DROP_TYPE_TOKEN_1 = 9000;
  static constexpr int DROP_TYPE_TOKEN_2 = 10000;
  static constexpr int DROP_TYPE_TOKEN_3 = 11000;
  static constexpr int kTypeStep = 1000;
  // The numbered markers, which the kinds without a marker of their own share.
  static constexpr int POSITION_MAX = 12;

  // The looks; all but the token have the child "num".
  Object* objectDropSpeed = nullptr;
  Object* objectDropCapacity = nullptr;
  Object* objectDropMoney = nullptr;
  Object* objectDropWorker = nullptr;
  Object* objectDropStaff = nullptr;
  Object* objectDropRichMan = nullptr;
  Object* objectDropX2 = nullptr;
  Object* objectDropToken = nullptr;

  int status = DROP_STATUS_NULL;
  int index = 0;  // its slot
  int type = DROP_TYPE_NULL;
  int pos = 0;     // its numbered marker
  int param0 = 0;  // strength in thousandths, or money
  int param1 = 0;  // seconds that the boost lasts
  int param2 = 0;  // seconds that the drop stays
  float show_timer = 0;

  static bool IsToken(int type) { return type >= DROP_TYPE_TOKEN_0 && type <= DROP_TYPE_TOKEN_3; }
  static int TokenIndex(int type) { return (type - DROP_TYPE_TOKEN_0) / kTypeStep; }
  static bool UsesNumberedMarker(int type);
  // The path of the marker in the map.
  static std::string MarkerPath(int type, int pos);
  // 1500 reads "150%", 125 reads "12.5%".
  static std::string PercentText(int thousandths);

  void Setup(int _index, int _type, int _pos, int _param0, int _param1, int _param2);
  void SetStatus(int _status) { status = _status; }
  void HitArea(bool _flag) { in_area = _flag; }
  void OpenDrop(int _index);
  // It opens again only after stepping off and on.
  void CloseDrop();

 private:
  void OnFrame() override;
  void ShowLook();
  void AnnounceRichMan();
  void InvokeShowRichMan() { objectDropRichMan->SetActive(true); }

  bool in_area = false;
};

using DropTriggerCode = TriggerCode<DropCode, &DropCode::HitArea, kMyselfInner>;

}  // namespace tide
