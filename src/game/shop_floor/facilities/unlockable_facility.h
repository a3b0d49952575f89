#pragma once

#include "game/shop_floor/facilities/facility_code.h"
#include "game/shop_floor/facilities/money_pile.h"
#include "game/shop_floor/facilities/pay_pad.h"

namespace tide {

class ParticleSystem;

// A facility that has to be bought: locked until its open rule holds, then paid for on its unlock
// pad, then open for good.
class UnlockableFacility : public FacilityCode {
 public:
  static constexpr int STATUS_CLOSE = 1000;
  static constexpr int STATUS_UNLOCK = 2000;
  static constexpr int STATUS_OPEN = 3000;
  static constexpr int MONEY_MAX = MoneyPile::MONEY_MAX;

  // What the facility's balance row asks and gives.
  struct Terms {
    const std::string& open_rule;
    int unlock_money;
    int complete_point;
  };

  PayPad objectDeplay{.clip_in = "anim_deploy_in", .clip_out = "anim_deploy_out"};
  // Where the shopkeeper is put when the building appears on top of the pad.
  Object* objectWarpOffset = nullptr;
  ParticleSystem* effectSmokeExplosionWhite = nullptr;
  // Null for a facility that takes no money.
  MoneyPile* moneyPile = nullptr;

  bool IsOpen() const { return status >= STATUS_OPEN; }
  virtual Terms UnlockTerms() const = 0;
  std::vector<const PayPad*> Pads() const override { return {&objectDeplay}; }
  void HitArea(bool _flag) { objectDeplay.Hit(_flag); }

 protected:
  UnlockableFacility(int build_kind, const char* open_clip)
      : build_kind_(build_kind), open_clip_(open_clip) {}

  virtual void OnRuleMet() {}
  virtual void OnShortOfMoney() {}
  virtual void OnOpened() {}
  // After each step paid into any pad, before the redraw.
  virtual void OnPaidStep() {}
  virtual void UpdateOpen() {}
  // The body, the unlock pad and the money pile.
  void Redraw() override;

  // Pays one step into `pad` when one is due; `on_paid_up` runs once it holds the whole price.
  // False when a step was due and the wallet could not cover it.
  bool PayInto(PayPad& pad, int price, const std::function<void()>& on_paid_up);

 private:
  void OnFrame() final;
  void UpdateClose();
  void UpdateUnlock();
  void Open();

  int build_kind_;
  const char* open_clip_;
};

using UnlockTriggerCode =
    TriggerCode<UnlockableFacility, &UnlockableFacility::HitArea, kMyselfInner>;

}  // namespace tide
