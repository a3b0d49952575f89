/*
 * Brings a delivery client to its spot, keeps it there for a limited time and sends it home. It
 * stands still while its status changes between STATUS_ON and STATUS_UI as the delivery window
 * opens and closes, and goods are handed over in STATUS_UI. GetDelivery pays for a complete order
 * and ends the visit early, while a timer that reaches zero ends it without payment.
 */
#include "game/shop_floor/agents/delivery_agent_code.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {

void DeliveryAgentCode::Setup() {
  stock_max =
      Rng().Int(dataCode->GetDataDelivery_Min(Stage()), dataCode->GetDataDelivery_Max(Stage()));
  money = dataCode->GetDataDelivery_Money(Stage());
  objectInfo->Child("please").SetActive(false);
  Appear(MapMarker("DeliveryAgentTarget/Target_Start").Position());
  SetStatus(STATUS_GOTO_ENTRANCE);
  SetAcMotion("STATE_RUN");
  IntroduceOnce(mainCode->data_focus_delivery[Stage()]);
}

// STATUS_ON and STATUS_UI start no walk, so the client stays where Arrive halted it.
void DeliveryAgentCode::SetStatus(int _status) {
  status = _status;
  const auto walk_to = [this](const std::string& marker) {
    WalkTo(MapMarker("DeliveryAgentTarget/" + marker).Position(), dataCode->DELIVERY_BASE_SPEED);
  };
  if (status == STATUS_GOTO_ENTRANCE) walk_to("Target_Entrance");
  if (status == STATUS_GOTO_SPOT) walk_to("Target_Spot");
  if (status == STATUS_GOTO_HOME) walk_to("Target_Home");
  if (status == STATUS_DESTROY) Halt();
}

void DeliveryAgentCode::OnFrame() {
  switch (status) {
    case STATUS_GOTO_ENTRANCE:
      if (Arrive()) SetStatus(STATUS_GOTO_SPOT);
      break;
    case STATUS_GOTO_SPOT:
      if (Arrive()) StartWaiting();
      break;
    case STATUS_ON:
      if (show_timer == 0) return GoHome();
      Wait();
      CountDown(show_timer, DeltaTime());
      break;
    case STATUS_UI:
      TakeGoods();
      gameCode->DeliveryRefresh();
      // The time runs on while the window is open, but a timer at zero is acted on in STATUS_ON
      // alone. If it runs out here, the client goes home on the first frame after the window has
      // closed.
      CountDown(show_timer, DeltaTime());
      break;
    case STATUS_GOTO_HOME:
      if (Arrive()) SetStatus(STATUS_DESTROY);
      break;
  }
}

void DeliveryAgentCode::StartWaiting() {
  SetStatus(STATUS_ON);
  SetAcMotion("STATE_IDLE");
  show_timer = static_cast<float>(dataCode->DELIVERY_SHOW_TIME);
  gameCode->ShowDropSubTimer(GameCode::kDeliverySubTimer, true);
}

void DeliveryAgentCode::Wait() {
  Object& bubble = objectInfo->Child("please");
  bubble.SetActive(true);
  bubble.Get<Label>("tmp").SetText(ProgressText());
  bubble.Get<Label>("timer").SetText(GetShowTimer());
  bubble.Get<Picture>("icon").sprite = gameCode->ItemIcon(Item::kStock);
  if (in_area && !PlayerSteering()) OpenDelivery();
}

void DeliveryAgentCode::TakeGoods() {
  if (Myself().stock.count <= 0 || Myself().CarriesOtherThan(Item::kStock)) return;
  if (!stock_timer.Due(DeltaTime()) || stock.count >= stock_max) return;
  // The item added here is matched by the one that RemoveStock takes away, so the two calls belong
  // together.
  stock.Add(1);
  gameCode->RemoveStock(1);
  SaveLater();
  gameCode->CheckAndPlayVib();
}

void DeliveryAgentCode::GoHome() {
  gameCode->ShowDropSubTimer(GameCode::kDeliverySubTimer, false);
  objectInfo->Child("please").SetActive(false);
  SetStatus(STATUS_GOTO_HOME);
  SetAcMotion("STATE_RUN");
}

void DeliveryAgentCode::OpenDelivery() {
  // While another window is open the status stays STATUS_ON, so Wait tries again on the next
  // frame.
  if (gameCode->CheckWindowOpen()) return;
  SetStatus(STATUS_UI);
  gameCode->DeliveryRefresh();
  gameCode->OpenWindowDelivery(true);
}

void DeliveryAgentCode::CloseDelivery() {
  if (status != STATUS_UI) return;
  // Otherwise Wait would open the window again on the next frame while the player stands still.
  // The trigger has to report the player anew first.
  in_area = false;
  SetStatus(STATUS_ON);
  gameCode->OpenWindowDelivery(false);
}

void DeliveryAgentCode::GetDelivery() {
  if (status != STATUS_UI || !Complete()) return;
  // Leaves STATUS_UI before the money is granted, so a second call returns at the check above and
  // pays nothing.
  CloseDelivery();
  gameCode->GrantMoney(GetMoney());
  GoHome();
}

int DeliveryAgentCode::GetMoney() const { return SaturatingProduct(money, stock_max); }

std::string DeliveryAgentCode::ProgressText() const {
  return fmt::format("{}/{}", static_cast<int>(stock.count), stock_max);
}

std::string DeliveryAgentCode::GetShowTimer() const {
  // 125.7 seconds are cut to 125 and show as "2m05s".
  const int seconds = Truncate(show_timer);
  return fmt::format("{}m{:02}s", seconds / 60, seconds % 60);
}

}  // namespace tide
