/*
 * Samples a running game and keeps a record of how it goes. Watch can be called on every frame,
 * but looks only when at least six have passed; it then times the current stage, checks the counts
 * against their limits and follows how long each agent has been walking. A count out of range is
 * logged as an error, while a stuck agent gives a warning and adds to stuck_agents. The stage
 * times stay readable in stages for the whole run.
 */
#include "playtest/referee.h"

#include <algorithm>
#include <span>

#include "engine/navigation/nav_agent.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/car_agent_code.h"
#include "game/shop_floor/agents/customer_agent_code.h"
#include "game/shop_floor/agents/delivery_agent_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/agents/worker_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/facilities/money_pile.h"
#include "game/shop_floor/player/myself_code.h"
#include "playtest/purchases.h"

namespace tide {
namespace {

constexpr int kFramesPerLook = 6;
// In seconds of game time.
constexpr double kLongestWalk = 60;

void CheckWithin(const char* what, int count, int most) {
  if (count < 0 || count > most) LogError("{} is {}, outside 0 to {}", what, count, most);
}

}  // namespace

int Referee::Purchases() const {
  int purchases = 0;
  for (const StageTimes& stage : stages) purchases += stage.purchases;
  return purchases;
}

// `count` must not be more than the number of stages, as the span's first() requires. For 0 the
// answer is true.
bool Referee::Completed(int count) const {
  return std::ranges::all_of(std::span(stages).first(count),
                             [](const StageTimes& stage) { return stage.complete != 0; });
}

void Referee::Watch() {
  const std::int64_t frames = driver_.Frames() - last_frame_;
  if (frames < kFramesPerLook) return;
  // Moved on before the test for play, so that time spent in other scenes is not charged to the
  // next look.
  last_frame_ = driver_.Frames();
  const auto* game = driver_.GetWorld().Find<GameCode>("GameCode");
  // The walks are forgotten when play stops, because they are keyed by address, and a later agent
  // could be given the address of an earlier one.
  if (!game || game->state < GameCode::STATE_PLAY) return walking_.clear();
  // Taken from the frames that really passed, so a look that comes late still counts its whole
  // gap.
  const double seconds = static_cast<double>(frames) * GameDriver::kFrame.count();
  Time(*game, seconds);
  CheckCounts(*game);
  CheckAgents(*game, seconds);
}

void Referee::Time(const GameCode& game, double seconds) {
  StageTimes& times = stages[game.map_index];
  // After the look that finds a stage complete, its times and its purchase count stand still.
  if (times.complete != 0) return;
  // Added before the marks are made, so no mark is ever 0, the value that stands for "not yet".
  times.played += seconds;
  const auto mark = [&times](double& moment, bool happened) {
    if (moment == 0 && happened) moment = times.played;
  };
  const int points = game.mainCode->data_complete[game.map_index];
  mark(times.first_sale, game.mainCode->data_stock_first_sell[game.map_index] > 0);
  mark(times.clear, points >= game.dataCode->GetDataMap_ClearComplete(game.map_index));
  mark(times.complete, points >= game.dataCode->GetDataMap_MaxComplete(game.map_index));

  // Measured before last_purchase moves, so that the wait a purchase ends is counted in full:
  // played 90 with the last purchase at 30 gives 60.
  times.longest_wait = std::max(times.longest_wait, times.played - times.last_purchase);
  const int purchases = CountPurchases(game);
  if (std::exchange(times.purchases, purchases) != purchases) times.last_purchase = times.played;
}

void Referee::CheckCounts(const GameCode& game) {
  CheckWithin("the money", game.Money(), DataCode::MONEY_MAX);
  int kinds = 0;
  for (const Item item : kItems) {
    CheckWithin("the load", game.myselfCode->Pile(item).count, 2 * MyselfCode::STOCK_MAX);
    kinds += game.myselfCode->Pile(item).count > 0;
  }
  // The shopkeeper may carry one kind of goods at a time, so two piles that both hold something
  // are an error.
  CheckWithin("the kinds of load", kinds, 1);
  CheckWithin("the counter's goods", game.objectCounter->stock.count, CounterCode::SUPPLY_MAX);
  CheckWithin("the drive-thru's lots", game.objectDriveThru->lot.count, DriveThruCode::LOT_MAX);
  CheckWithin("the goods to pack", game.objectPackage->stock.count, PackageCode::SUPPLY_MAX);
  CheckWithin("the packed lots", game.objectPackage->lot.count, PackageCode::LOT_MAX);
  for (const auto& product : game.objectProduct) {
    CheckWithin("a machine's goods", product->stock.count, ProductCode::STOCK_MAX);
  }
}

void Referee::CheckAgents(const GameCode& game, double seconds) {
  // Only agents that are walking at this look are entered. One that has stopped or gone is left
  // out, and its next walk starts from zero.
  std::map<const AgentCode*, double> still_walking;
  const auto check = [&](const AgentCode* agent) {
    if (!agent || agent->agent->speed == 0) return;
    // An agent not seen before is entered with 0.
    const double before = walking_[agent];
    still_walking[agent] = before + seconds;
    // True only at the look that passes the limit, so each walk is reported once: 59.9 and 0.2
    // more make 60.1, and from then on `before` is over 60.
    if (before > kLongestWalk || before + seconds <= kLongestWalk) return;
    ++stuck_agents;
    LogWarning("{} is stuck on its way to ({}, {})", agent->Owner().Name(), agent->target.x,
               agent->target.z);
  };
  for (const auto& agent : game.objectCustomerAgent) check(agent.Get());
  for (const auto& agent : game.objectWorkerAgent) check(agent.Get());
  for (const auto& agent : game.objectStaffAgent) check(agent.Get());
  for (const auto& agent : game.objectCarAgent) check(agent.Get());
  check(game.objectDeliveryAgent.Get());
  walking_ = std::move(still_walking);
}

}  // namespace tide
