/*
 * Plays the game one errand at a time. Act looks up the running GameCode; during play it steps a
 * frame and lets Play choose between leaving the stage, following the guide arrow, buying,
 * collecting money and shop work, and otherwise it taps through the stage list. Frames inside an
 * errand, walking included, pass through Bot::Step, which throws Interrupted when play has ended
 * or a window or ad had to be dealt with. Act catches that, so an errand may be dropped at any
 * frame and the next call decides afresh from the state of the game.
 */
#include "playtest/bot.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/mob_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/facilities/money_pile.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {
namespace {

constexpr int kFishPerTrip = 10;
constexpr int kFewFish = 4;
// What the guide arrow points at, and what adds points, is worth saving up for.
constexpr float kGuidedDiscount = 0.4f;

// The open machine for which `score` is highest.
template <class Score>
const ProductCode& BestMachine(const GameCode& game, Score score) {
  // The second machine must be open and score strictly higher; a tie stays with the first, which
  // is returned without a look at IsOpen.
  const ProductCode& first = *game.objectProduct[0];
  const ProductCode& second = *game.objectProduct[1];
  return second.IsOpen() && score(second) > score(first) ? second : first;
}

// Negated so that the emptiest machine scores highest: 3 fish give -3, which beats the -10 of a
// machine with 10.
int FishWanted(const ProductCode& machine) { return -machine.bush.count; }
int GoodsReady(const ProductCode& machine) { return machine.stock.count; }

}  // namespace

Bot::Bot(GameDriver& driver) : driver_(driver), walker_(driver) {
  // Walking has to step through the bot too, or after_frame would miss those frames and windows
  // would stay open. The hook holds `this`, so the bot must stay at its address.
  walker_.step = [this] { Step(); };
}

void Bot::Act() {
  try {
    game_ = driver_.GetWorld().Find<GameCode>("GameCode");
    if (game_ && game_->state == GameCode::STATE_PLAY) {
      // This frame is what lets Play return without stepping, as it does while the camera is busy,
      // and still have time move on.
      Step();
      return Play();
    }
    if (driver_.GetWorld().SceneName() == "stage") ChooseStage();
    // Not Bot::Step, which would throw here because the state is not STATE_PLAY.
    driver_.Step();
    after_frame();
    if (driver_.AdShowing()) driver_.SkipAd();
  } catch (const Interrupted&) {
  }
}

void Bot::Step() {
  driver_.Step();
  after_frame();
  // Checked after the hook, since the hook may restart the game and leave game_ empty or in
  // another state.
  if (!game_ || game_->state != GameCode::STATE_PLAY) throw Interrupted();
  DismissWindows();
}

void Bot::DismissWindows() {
  const bool ad = driver_.AdShowing();
  // The two upgrade windows are left alone: Buy needs them open to tap the button of its purchase.
  const bool window = game_->CheckWindowOpen() && !game_->objectUIWindowUpgrade[0]->Active() &&
                      !game_->objectUIWindowUpgrade[1]->Active();
  if (!ad && !window) return;
  // The pointer may still be held down from walking, and has to be let go before anything can be
  // tapped.
  if (driver_.GetWorld().pointer.Held()) driver_.Release();
  if (ad) {
    driver_.SkipAd();
  } else if (!TapAny({"btn_close", "btn_cancel", "btn_ok"})) {
    TapAny({"btn_get"});
  }
  // Thrown even if no button was found: the errand was chosen before the window came up, so it is
  // given up either way.
  throw Interrupted();
}

bool Bot::TapAny(std::initializer_list<std::string_view> names) {
  World& world = driver_.GetWorld();
  Object* found = nullptr;
  world.ForEachObject([&](Object& object) {
    if (!object.ActiveInTree() || std::ranges::count(names, object.Name()) == 0) return;
    const Button* button = object.Find<Button>();
    // A button counts only if it is itself the element at its centre, which rules out one covered
    // by another window. The order of `names` gives no priority; the last match visited is the one
    // tapped.
    if (button && world.Use<UiInput>().ElementAt(object.Get<UiRect>().ScreenCenter()) == button) {
      found = &object;
    }
  });
  if (found) driver_.Tap(*found);
  return found != nullptr;
}

void Bot::Wait(float seconds, const std::function<bool()>& done) {
  // Seconds are counted as 60 frames each, so 0.5 allows 30 steps. `done` is asked before each
  // step, and a condition that already holds costs no frame.
  for (int frame = 0; frame < seconds * 60 && !done(); ++frame) Step();
}

void Bot::Visit(const FacilityCode& facility, std::string_view child) {
  walker_.WalkTo(facility.objectBody->Child(child).Position());
}

void Bot::ChooseStage() {
  int stage = 0;
  // Stops at the first stage short of its full points, or at the last stage when all before it are
  // full. With stages 0 and 1 full, it picks 2 and looks for "ButtonStage2".
  while (stage < DataCode::USE_MAP_MAX - 1 &&
         driver_.Main().data_complete[stage] >= driver_.Data().GetDataMap_MaxComplete(stage)) {
    ++stage;
  }
  if (TapAny({"btn_Enter", "btn_play"})) return;
  if (stage != driver_.Main().data_map_index && TapAny({"ButtonStage" + std::to_string(stage)}))
    return;
  if (!TapAny({"btn_close"})) TapAny({"ButtonClose"});
}

void Bot::Play() {
  GameCode& game = *game_;
  const MyselfCode& myself = *game.myselfCode;
  const int stage = game.map_index;
  if (myself.CameraBusy()) return;
  const bool complete =
      game.mainCode->data_complete[stage] >= game.dataCode->GetDataMap_MaxComplete(stage);
  // Without swipe power he cannot go on here, and a full stage has nothing left to earn unless it
  // is the last. An open window is closed first; the stage button is tapped on a later call.
  if (!game.swipeAngleCode->power_active || (complete && stage < DataCode::USE_MAP_MAX - 1)) {
    if (driver_.GetWorld().pointer.Held()) driver_.Release();
    if (!game.CheckWindowOpen() || !TapAny({"btn_close"})) driver_.Tap(*game.objectUIButtonStage);
    return;
  }

  const auto [arrow, hint] = myself.FindGuidance();
  // A pad within 0.5 of the arrow's target is compared at 0.4 of its price: a guided one at 200
  // counts as 80 and goes before an unguided one at 100. The discount only ranks; the full price
  // is still what he must have.
  const auto cost = [guide = arrow](const Purchase& purchase) {
    const bool guided = guide && Distance(Flat(guide->Position()), Flat(purchase.place)) < 0.5f;
    return static_cast<float>(purchase.price) * (guided ? kGuidedDiscount : 1);
  };
  if (arrow && FollowHint(hint)) return;
  const std::vector<Purchase> purchases = ListPurchases(game);
  if (purchases.empty()) return Work();
  const Purchase next = std::ranges::min(purchases, {}, cost);
  if (game.Money() >= next.price) return Buy(next);
  if (!CollectMoney(next.price - game.Money())) Work();
}

// False for an arrow over a pad, or one whose errand has to be prepared by ordinary work.
bool Bot::FollowHint(int hint) {
  enum { kStartMoney = 0, kFeed = 37, kSell = 70, kTakeToPack = 160, kPack = 170, kServeCar = 195 };
  const GameCode& game = *game_;
  const MyselfCode& myself = *game.myselfCode;
  // False when the piles are empty, so that Play goes on to purchases and work.
  if (hint == kStartMoney) return CollectMoney(1);
  const bool hands_free = !myself.Carrying();  // the other errands need empty hands
  if (hint == kTakeToPack && !myself.CarriesOtherThan(Item::kStock) &&
      GoodsReady(BestMachine(game, GoodsReady)) > 0) {
    FetchGoods();
  } else if (hint == kPack && myself.stock.count > 0) {
    Unload(true);
  } else if (hands_free && hint == kFeed) {
    Catch();
  } else if (hands_free && hint == kSell && game.objectCounter->stock.count > 0) {
    Sell(*game.objectCounter, Item::kStock);
  } else if (hands_free && hint == kServeCar && game.objectDriveThru->lot.count > 0) {
    Sell(*game.objectDriveThru, Item::kLot);
  } else {
    return false;
  }
  return true;
}

void Bot::Buy(const Purchase& purchase) {
  const int before = CountPurchases(*game_);
  const auto bought = [&] { return CountPurchases(*game_) > before; };
  // A pad pays for another level, and a desk opens its window, only for someone who steps onto it.
  const bool ready = purchase.button && purchase.button->ActiveInTree();
  const Vec3 here = game_->myselfCode->Owner().Position();
  // If he already stands within 2 of the place, he walks off to Target_Start first, so that coming
  // back counts as stepping on. A button that already shows makes this needless.
  if (!ready && Distance(Flat(here), Flat(purchase.place)) < 2) {
    walker_.WalkTo(game_->objectMap->Child("StaffAgentTarget/Target_Start").Position());
  }
  walker_.WalkTo(purchase.place);
  if (purchase.button) {
    Wait(0.5f);
    if (purchase.button->ActiveInTree()) driver_.Tap(*purchase.button);
  }
  // Nothing reports a failure: if the count of purchases has not risen in 2 seconds, the next Play
  // simply chooses again.
  Wait(2, bought);
}

// Takes the largest pile, if the piles together hold enough.
bool Bot::CollectMoney(int needed) {
  const GameCode& game = *game_;
  std::vector<const MoneyPile*> piles{game.objectEntrance->moneyPile, game.objectCounter->moneyPile,
                                      game.objectDriveThru->moneyPile};
  for (const auto& table : game.objectTable) {
    if (table) piles.push_back(table->moneyPile);
  }
  long total = 0;
  for (const MoneyPile* pile : piles) total += pile->OutputMoney();
  // The total decides, but one pile is fetched per errand. For 50 with piles of 30 and 25, he
  // takes the 30, and the next errand asks for the remaining 20.
  if (total < needed) return false;
  const MoneyPile* largest = std::ranges::max(piles, {}, &MoneyPile::OutputMoney);
  walker_.WalkTo(largest->objectMoneyBase->Position());
  Wait(1, [largest] { return largest->OutputMoney() == 0; });
  return true;
}

void Bot::Work() {
  const GameCode& game = *game_;
  const CounterCode& counter = *game.objectCounter;
  const DriveThruCode& drive_thru = *game.objectDriveThru;
  const PackageCode& package = *game.objectPackage;
  const MyselfCode& myself = *game.myselfCode;
  // Full hands come first, because the errands below need room in them. Goods go to the package on
  // every second load, or when the counter holds more than 8, provided the stage has reached
  // packing and the package has room.
  if (myself.Carrying()) {
    const bool packing_turn = myself.stock.count > 0 && ++loads_of_goods_ % 2 == 0;
    return Unload(game.mainCode->data_stock_first_get2[game.map_index] == 1 && !package.Full() &&
                  (packing_turn || counter.stock.count > 8));
  }
  if (!counter.IsOpen()) return game.objectSite->IsOpen() ? Catch() : Step();
  if (Clean()) return;
  if (!counter.Hired() && counter.stock.count > 0) return Sell(counter, Item::kStock);
  if (!drive_thru.Hired() && drive_thru.lot.count > 0) return Sell(drive_thru, Item::kLot);
  if (package.lot.count > 0 && !drive_thru.Full()) return Fetch(package, "LotArea", Item::kLot);
  // With 2 goods ready and 3 fish in the emptiest machine he catches more; with 5 fish there he
  // goes for the goods instead, however few.
  if (GoodsReady(BestMachine(game, GoodsReady)) >= kFewFish) return FetchGoods();
  if (BestMachine(game, FishWanted).bush.count < kFewFish) return Catch();
  FetchGoods();
}

void Bot::Unload(bool to_package) {
  const GameCode& game = *game_;
  const MyselfCode& myself = *game.myselfCode;
  const StaffedFacility* target = to_package
                                      ? static_cast<StaffedFacility*>(game.objectPackage.Get())
                                      : game.objectCounter.Get();
  // What he carries overrides `to_package`: lots go to the drive-through and fish to the emptiest
  // machine. Dust, or goods whose target is full, end in the dust box, so that his hands do get
  // empty.
  if (myself.lot.count > 0) target = game.objectDriveThru.Get();
  if (myself.bush.count > 0) {
    Visit(BestMachine(game, FishWanted), "BushArea");
  } else if (myself.dust.count > 0 || target->Full()) {
    walker_.WalkTo(game.objectDustBox->Owner().Child("StaffAgentTarget/Target_Put").Position());
  } else {
    Visit(*target, "SupplyArea");
  }
  Wait(2, [&myself] { return !myself.Carrying(); });
}

void Bot::Catch() {
  const MyselfCode& myself = *game_->myselfCode;
  // Twice as many tries as fish wanted, since a walk to a fish may not catch it. The swimmers are
  // listed anew for each try, because frames pass during the walk.
  for (int tries = 0; tries < 2 * kFishPerTrip && myself.bush.count < kFishPerTrip; ++tries) {
    if (!myself.CanTake(Item::kBush)) return;
    std::vector<Vec3> fish;
    for (const auto& mob : game_->objectMobAgent) {
      if (mob && mob->Swimming()) fish.push_back(mob->Owner().Position());
    }
    if (fish.empty()) return Wait(0.5f);
    const Vec3 here = myself.Owner().Position();
    walker_.WalkTo(std::ranges::min(fish, {}, [&](const Vec3& at) { return Distance(at, here); }));
  }
}

void Bot::FetchGoods() { Fetch(BestMachine(*game_, GoodsReady), "StockArea", Item::kStock); }

void Bot::Fetch(const FacilityCode& source, std::string_view area, Item item) {
  Visit(source, area);
  // Ends early when the pile is empty or he can take no more, so a pile that is empty on arrival
  // costs no wait.
  Wait(2, [&] { return source.Pile(item).count == 0 || !game_->myselfCode->CanTake(item); });
}

// Once there are staff, it lends a hand only when the dirt piles up.
bool Bot::Clean() {
  std::vector<const TableCode*> dirty;
  for (const auto& table : game_->objectTable) {
    if (table && table->status == TableCode::STATUS_DIRTY) dirty.push_back(table.Get());
  }
  // With 3 staff he starts at the fourth dirty table, with none at the first. Once started, he
  // goes round all the tables listed.
  if (std::ssize(dirty) <= game_->CheckStaffAgentNum()) return false;
  for (const TableCode* table : dirty) {
    walker_.WalkTo(table->Owner().Child("StaffAgentTarget/Target_Get").Position());
    Wait(1, [table] { return table->dust.count == 0; });
  }
  return true;
}

void Bot::Sell(const FacilityCode& seller, Item item) {
  Visit(seller, "Area");
  // Stays at most 6 seconds, so a pile that no customer comes for cannot hold him.
  Wait(6, [&] { return seller.Pile(item).count == 0; });
}

}  // namespace tide
