/*
 * Takes a car from the start marker through the drive-thru queue and home to STATUS_DESTROY, with
 * SetStatus choosing the marker and the inherited UpdateQueue moving the car up.
 */
#include "game/shop_floor/agents/car_agent_code.h"

#include "game/play/game_code.h"

namespace tide {

void CarAgentCode::Setup(int _type) {
  BuildPile(Item::kLot, LOT_MAX, &Owner().Child("CarInner"));
  Choose(_type, mainCode->data_lot_first_sell[Stage()] != 1);
  Appear(MapMarker("CarAgentTarget/Target_Start").Position());
  // Claims the last place and starts the drive, so Appear must already have put the car down.
  SetStatus(STATUS_GOTO_DRIVE_THRU9);
  if (type == CAR_TYPE_VIP) IntroduceOnce(mainCode->data_focus_vip_car[Stage()]);
}

void CarAgentCode::SetStatus(int _status) {
  status = _status;
  const auto drive_to = [this](const std::string& marker) {
    WalkTo(MapMarker("CarAgentTarget/" + marker).Position(), dataCode->CAR_BASE_SPEED);
  };
  if (Queueing()) {
    // Status 1009 gives 9, and so the marker "Target_DriveThru9".
    drive_to("Target_DriveThru" + std::to_string(status - STATUS_GOTO_DRIVE_THRU0));
  } else if (status == STATUS_GOTO_HOME) {
    drive_to("Target_Home");
  } else if (status == STATUS_DESTROY) {
    Halt();
  }
}

void CarAgentCode::OnFrame() {
  if (Queueing()) {
    UpdateQueue();
  } else if (status == STATUS_GOTO_HOME && Arrive(ARRIVE_DISTANCE)) {
    SetStatus(STATUS_DESTROY);
  }
}

bool CarAgentCode::PlaceHeld(int place_status) const {
  return gameCode->CheckStatusInCarAgent(place_status);
}

}  // namespace tide
