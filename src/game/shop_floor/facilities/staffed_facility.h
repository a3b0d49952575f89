#pragma once

#include "game/boot_data/saved_values.h"
#include "game/shop_floor/facilities/levelled_facility.h"

namespace tide {

// A facility that is supplied with one kind of item by the cart and the staff, and whose levels
// hire a hand who works them off: the counter, the drive-thru and the packing station.
class StaffedFacility : public LevelledFacility {
 public:
  // The most that it holds of its item.
  static constexpr int SUPPLY_MAX = StageValues::kStationMax;

  Object* objectSeller = nullptr;      // the hired hand, with the figure
  Object* objectArea = nullptr;        // the floor marking where the work is done
  Object* objectSupplyFlag = nullptr;  // asks for more when it has run out; has the child "icon"

  bool Full() const { return Pile(item_).count >= SUPPLY_MAX; }
  // Whether the present level has a hired hand.
  virtual bool Hired() const = 0;
  void HitSupplyArea(bool _flag) { in_supply_area.Hit(_flag); }

 protected:
  // Staff bring `item` as their `staff_job`.
  StaffedFacility(int build_kind, const char* open_clip, Item item, int staff_job)
      : LevelledFacility(build_kind, open_clip), item_(item), staff_job_(staff_job) {}

  Item SuppliedItem() const { return item_; }
  // The seconds that the hired hand takes for one item.
  virtual float WorkSpeed() const = 0;
  virtual bool AcceptsCart() const { return true; }
  virtual void OnCartDelivery() = 0;
  // Whether the tutorial has come far enough for the flag to be of use.
  virtual bool FlagAllowed() const = 0;
  bool NextLevelHires() const final { return !Hired(); }
  void Redraw() override;

  void TakeSupplyFromCart();
  void TakeSupplyFromStaff();
  // Runs the hired hand's timers. True when the hand is due to work on an item.
  bool HiredHandDue();
  void ShowHandWorking();
  void LoopAreaClip(std::string_view clip);

 private:
  Item item_;
  int staff_job_;
  Area in_supply_area;
  StepTimer auto_work_timer;
  float work_to_idle_timer = 0;
};

using SupplyTriggerCode =
    TriggerCode<StaffedFacility, &StaffedFacility::HitSupplyArea, kCartCollider>;

}  // namespace tide
