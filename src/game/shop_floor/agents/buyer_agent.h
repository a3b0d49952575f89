#pragma once

#include "game/shop_floor/agents/agent_code.h"

namespace tide {

// A customer or a car: queues on ten places, and waits at the front until it has all it wants.
// A buyer holds a place by having its status, which is the front's plus the place's number.
class BuyerAgent : public AgentCode {
 public:
  static constexpr int kQueuePlaces = 10;
  static constexpr int kNoPlace = -1;
  static constexpr float ANGRY_TIME = 60;

  // At the front: on the way there, being served, served.
  enum class Service { kNone, kGoto, kWait, kFinish };
  static constexpr int kTypeNormal = 1000;
  static constexpr int kTypeVip = 2000;

  // The looks, of which one is shown. The last is the VIP's.
  std::vector<Object*> objectModels;
  // The bubbles: "please" with "tmp" and "icon", "noseat" and the faces.
  Object* objectInfo = nullptr;

  int type = 0;
  int model = 0;
  int wanted = 0;
  Service service = Service::kNone;

  virtual void SetStatus(int _status) = 0;
  int StillWanted() const { return wanted - Pile(item_).count; }
  bool Queueing() const { return status >= front_ && status < front_ + kQueuePlaces; }
  bool WaitingAtFront() const { return status == front_ && service == Service::kWait; }

 protected:
  BuyerAgent(Item item, int front_status, float arrive_distance)
      : item_(item), front_(front_status), arrive_distance_(arrive_distance) {}

  virtual bool PlaceHeld(int place_status) const = 0;
  // Every frame, once the buyer has been served and has lingered a moment.
  virtual void LeaveQueue() = 0;

  // Draws the look and the order. During the tutorial an ordinary buyer wants one item.
  void Choose(int buyer_type, bool tutorial);
  // The first free place from `place_status` forward, or kNoPlace.
  int FreePlace(int place_status) const;
  void TakePlace(int place_status);
  void UpdateQueue();
  // Shows that bubble and hides the others.
  void ShowBubble(std::string_view name);

 private:
  void WaitInLine();
  void GetServed();
  void ShowRequest();

  Item item_;
  int front_;
  float arrive_distance_;
  float linger_timer = 0;
  float angry_timer = 0;
};

}  // namespace tide
