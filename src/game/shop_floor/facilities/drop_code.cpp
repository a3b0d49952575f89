/*
 * Places a bonus on the map, shows the look that fits its type and runs its life through status.
 * While it is on, OnFrame counts its time down and opens the window once the player stands on it
 * without steering. The countdown rests while the window is open, and CloseDrop lets it go on with
 * the time that was left.
 */
#include "game/shop_floor/facilities/drop_code.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "game/play/game_code.h"

namespace tide {

bool DropCode::UsesNumberedMarker(int type) {
  return type == DROP_TYPE_SPEED || type == DROP_TYPE_CAPACITY || type == DROP_TYPE_MONEY ||
         type == DROP_TYPE_X2;
}

std::string DropCode::MarkerPath(int type, int pos) {
  if (type == DROP_TYPE_WORKER) return "DropPosition/Position_Worker";
  if (type == DROP_TYPE_STAFF) return "DropPosition/Position_Staff";
  if (type == DROP_TYPE_RICHMAN) return "DropPosition/Position_RichMan";
  // Type 9000 gives index 1 and so Position_Token1, whatever pos says.
  if (IsToken(type)) return "DropPosition/Position_Token" + std::to_string(TokenIndex(type));
  return "DropPosition/Position_" + std::to_string(pos);
}

std::string DropCode::PercentText(int thousandths) {
  // Dividing as a float keeps the tenths: 1005 reads 100.5%, where whole numbers would give 100%.
  return fmt::format("{}%", static_cast<float>(thousandths) / 10);
}

void DropCode::Setup(int _index, int _type, int _pos, int _param0, int _param1, int _param2) {
  index = _index;
  type = _type;
  pos = _pos;
  param0 = _param0;
  param1 = _param1;
  param2 = _param2;
  show_timer = static_cast<float>(param2);
  Owner().PlaceAt(MapMarker(MarkerPath(type, pos)));
  ShowLook();
  // Must follow ShowLook, which switches the rich man on, because the announcement hides him again
  // for a second.
  if (type == DROP_TYPE_RICHMAN) AnnounceRichMan();
  status = DROP_STATUS_ON;
}

void DropCode::ShowLook() {
  const auto look = [this](int of_type, Object& object, std::string_view caption) {
    object.SetActive(type == of_type);
    object.Get<Label>("num").SetText(caption);
  };
  look(DROP_TYPE_SPEED, *objectDropSpeed, PercentText(param0));
  look(DROP_TYPE_CAPACITY, *objectDropCapacity, PercentText(param0));
  look(DROP_TYPE_MONEY, *objectDropMoney, UtilityCode::Num2Str(param0));
  look(DROP_TYPE_WORKER, *objectDropWorker, "+WORKER");
  look(DROP_TYPE_STAFF, *objectDropStaff, "+STAFF");
  look(DROP_TYPE_RICHMAN, *objectDropRichMan, "RichMan");
  look(DROP_TYPE_X2, *objectDropX2, "");
  // The token look has no "num" child, so it cannot go through the lambda above.
  objectDropToken->SetActive(IsToken(type));
}

void DropCode::AnnounceRichMan() {
  // The camera focus and the save hang on Raise; the timer and the delayed appearance apply to
  // later rich men too.
  if (Raise(mainCode->data_focus_drop_richman[Stage()])) {
    SaveLater();
    SetFocusStart(0, Owner());
  }
  gameCode->ShowDropSubTimer(GameCode::kRichManSubTimer, true);
  // He appears as the camera arrives.
  objectDropRichMan->SetActive(false);
  Delay(1, [this] { InvokeShowRichMan(); });
}

void DropCode::OnFrame() {
  if (status == DROP_STATUS_ON && in_area && !PlayerSteering()) OpenDrop(index);
  // OpenDrop may just have changed status, so it is read again here. With param2 at 30 and the
  // window opened after 12 seconds, 18 are left when it closes.
  if (status != DROP_STATUS_ON || IsToken(type)) return;
  show_timer = std::max(show_timer - DeltaTime(), 0.0f);
  if (show_timer == 0) status = DROP_STATUS_DESTROY;
}

void DropCode::OpenDrop(int _index) {
  if (gameCode->CheckWindowOpen()) return;
  status = DROP_STATUS_UI;
  gameCode->DropRefresh(_index);
  gameCode->OpenWindowDrop(true, _index);
}

void DropCode::CloseDrop() {
  // Left set, it would make the next frame open the window again under a player who has not moved.
  in_area = false;
  status = DROP_STATUS_ON;
  gameCode->OpenWindowDrop(false, GameCode::kNoSlot);
}

}  // namespace tide
