#pragma once

#include "game/shop_floor/facilities/facility_code.h"

namespace tide {

// The bin: always open, it swallows whatever the cart or the staff bring.
class DustBoxCode : public FacilityCode {
 public:
  static constexpr int STATUS_OPEN = 1000;

  void Setup(int _status);
  // Once touched, it takes the whole load.
  void HitArea(bool _flag) { in_area.Latch(_flag); }
  void Receive(Item /*item*/) override { Refresh(); }

  std::vector<int> GuideHints() const override { return {90}; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void EmptyCart();
  void EmptyStaff();
  void Redraw() override;

  Area in_area;
};

using DustBoxTriggerCode = TriggerCode<DustBoxCode, &DustBoxCode::HitArea, kCartCollider>;

}  // namespace tide
