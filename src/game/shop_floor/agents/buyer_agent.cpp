/*
 * Runs the queue, and the service at its front, for a buyer whose subclass says which places are
 * held, where a status leads and how to leave. Choose draws the look and the order, and TakePlace
 * claims a place by changing the status. UpdateQueue then moves the buyer up or, at the front,
 * takes the service from kGoto through kWait to kFinish.
 */
#include "game/shop_floor/agents/buyer_agent.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/play/game_code.h"

namespace tide {
namespace {

constexpr int kMostOrdinaryItems = 2;
constexpr int kLeastVipItems = 5;
constexpr int kMostVipItems = 7;
constexpr float kPatienceSpread = 10;
constexpr float kLingerSeconds = 1;

}  // namespace

void BuyerAgent::Choose(int buyer_type, bool tutorial) {
  type = buyer_type;
  const int vip_model = static_cast<int>(objectModels.size()) - 1;
  if (type == kTypeVip) {
    model = vip_model;
    wanted = Rng().Int(kLeastVipItems, kMostVipItems + 1);
  } else {
    // vip_model is the excluded upper bound: with four looks an ordinary buyer draws 0 to 2, and
    // look 3 is left to the VIP.
    model = Rng().Int(0, vip_model);
    wanted = tutorial ? 1 : Rng().Int(1, kMostOrdinaryItems + 1);
  }
  for (Object* look : objectModels) look->SetActive(look == objectModels[model]);
  ShowBubble("");
  angry_timer = ANGRY_TIME + Rng().Float(0, kPatienceSpread);
}

int BuyerAgent::FreePlace(int place_status) const {
  for (; place_status >= front_; --place_status) {
    if (!PlaceHeld(place_status)) return place_status;
  }
  return kNoPlace;
}

void BuyerAgent::TakePlace(int place_status) {
  if (place_status == front_) {
    service = Service::kGoto;
    ShowRequest();
  }
  SetStatus(place_status);
  SetGait(true);
}

void BuyerAgent::UpdateQueue() {
  if (status == front_) return GetServed();
  WaitInLine();
  // The status is tested again because WaitInLine may just have given the buyer the front place,
  // where the angry face would replace the request.
  if (status != front_ && CountDown(angry_timer, DeltaTime())) ShowBubble("faceAngry");
}

void BuyerAgent::WaitInLine() {
  if (!Arrive(arrive_distance_)) return;
  // The search goes past held places: from place 5, with 4 held and 3 free, the buyer moves to 3.
  const int place = FreePlace(status - 1);
  if (place == kNoPlace) return SetGait(false);
  TakePlace(place);
}

void BuyerAgent::GetServed() {
  if (service == Service::kGoto) {
    if (Arrive(arrive_distance_)) service = Service::kWait;
  } else if (service == Service::kWait) {
    SetGait(false);
    if (StillWanted() > 0) return ShowRequest();
    service = Service::kFinish;
    linger_timer = kLingerSeconds;
    ShowBubble("");
  } else {
    CountDown(linger_timer, DeltaTime());
    // Tests the timer and not the result of CountDown, so LeaveQueue is tried again on later
    // frames if the buyer has to stay.
    if (linger_timer == 0) LeaveQueue();
  }
}

void BuyerAgent::ShowBubble(std::string_view name) {
  for (const auto& bubble : objectInfo->Children()) bubble->SetActive(bubble->Name() == name);
}

void BuyerAgent::ShowRequest() {
  ShowBubble("please");
  objectInfo->Get<Label>("please/tmp").SetText(std::to_string(StillWanted()));
  objectInfo->Get<Picture>("please/icon").sprite = gameCode->ItemIcon(item_);
}

}  // namespace tide
