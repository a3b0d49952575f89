/*
 * Plays the offers of the play scene as a player would: drops, upgrade rows, income, lent boots,
 * missing money, breaks and deliveries. A test usually brings an offer on by zeroing its timer in
 * MainCode, puts the shopkeeper on the spot, taps a button and compares money, timers, levels and
 * counters with what it read beforehand. The helpers for this sit in one fixture, and a second one
 * built on it repeats its tests for both ways of paying. Where the save matters, the game is
 * killed or quit and entered again with an empty PreparedSave, so the last checks read what the
 * first run stored.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_group.h"
#include "game/play/play_ui_test.h"
#include "game/services/max_code.h"
#include "game/shop_floor/agents/delivery_agent_code.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/facilities/office_code.h"

namespace tide {
namespace {

// Brings offers within reach without waiting for their cool-downs. The helpers that return a
// reference throw when nothing comes, because gtest's ASSERT macros can only be used in functions
// that return void.
class Offers : public PlayUiTest {
 protected:
  // Brings the one kind of drop whose cool-down is named.
  DropCode& AwaitDrop(int type, float MainCode::*cool_down) {
    // `cool_down` points to a member of MainCode, so one helper serves drops with different
    // timers; the caller must pass the timer that belongs to `type`.
    game.Main().*cool_down = 0;
    DropCode* found = nullptr;
    // The result of RunUntil is not needed: if the time runs out, `found` is still null and the
    // throw below reports it.
    game.RunUntil([&] {
      for (const auto& drop : Play().objectDrop) {
        if (drop && drop->type == type) found = drop.Get();
      }
      return found != nullptr;
    });
    if (!found) throw std::runtime_error("no drop of type " + std::to_string(type));
    game.RunFor(1.5s);  // the rich man takes a moment to appear
    return *found;
  }

  // And opens its window.
  DropCode& OpenDrop(int type, float MainCode::*cool_down) {
    DropCode& drop = AwaitDrop(type, cool_down);
    // StandOn asserts that a window opens, but a failed ASSERT only leaves StandOn itself. The
    // drop is then still returned, with the failure already recorded.
    StandOn(drop.Owner());
    return drop;
  }

  // Brings a delivery client to his spot.
  DeliveryAgentCode& AwaitClient() {
    game.Main().delivery_timer = 0;
    // Bound to the scene's own Ref and not to a copy, so the lambda sees the client as soon as the
    // scene fills it in. It is null until then, which is why `waiting` tests it before the status.
    const Ref<DeliveryAgentCode>& client = Play().objectDeliveryAgent;
    const auto waiting = [&] { return client && client->status == DeliveryAgentCode::STATUS_ON; };
    if (!game.RunUntil(waiting, 1min)) throw std::runtime_error("no client came");
    return *client;
  }

  // With no token on the map, every slot is free for the drop that a test asks for.
  static PreparedSave Shop() {
    PreparedSave save = GrownShop();
    // Marks the four tokens of stage 0 as taken. A test that wants one on the map sets its entry
    // back to 0, as ATokenIsTakenForGood does.
    for (int token = 0; token < 4; ++token) {
      save = save.With("data_map_on_token[0][" + std::to_string(token) + "]", 1);
    }
    return save;
  }

  // Office 0 opens the staff sheet (WindowUpgradeStaff), office 1 the shopkeeper's own
  // (WindowUpgradeMyself).
  void OpenUpgrades(int office) {
    StandOn(Play().objectOffice[office]->objectBody->Child("UpgradeArea"));
  }
};

// Each offer is taken by an ad (false) and by a ticket (true).
class Rewards : public Offers, public testing::WithParamInterface<bool> {
 protected:
  // Has to cover the greediest test: EveryUpgradeRowGainsALevelForNoMoney spends 5 + 6 = 11
  // tickets in one game.
  static constexpr int kTickets = 20;

  static bool ByTicket() { return GetParam(); }
  // The balance goes with the button that is tapped: with 20 tickets the tests press the ticket
  // button, with 0 the one that plays an ad.
  static PreparedSave Save() { return Shop().With("data_ticket", ByTicket() ? kTickets : 0); }

  // `button` is the one that takes the offer; it is tapped twice if it then goes away.
  void Take(const std::string& button, bool goes_away = true) {
    // Both counters are read before the tap, so Take can be called many times in one game and
    // still check each step by itself.
    const int tickets = game.Main().data_ticket;
    const int ads = game.Main().data_reward_count;
    // A known value to compare with. The break timer runs down during play, so it can only be
    // above 100 afterwards if the ad has pushed it up.
    game.Main().break_time = 100;
    // The second tap lands where the button was, to show that a window on its way out takes no
    // second ticket. A row that stays would sell another level to that tap, so callers pass false
    // for it.
    ByTicket() && goes_away ? TapTwice(button) : game.TapWhenReady(button);
    if (!ByTicket()) WatchAd();
    // The bool counts as 0 or 1: from 20 tickets, the ticket way must leave 19 and the ad way must
    // leave the number as it was.
    EXPECT_EQ(game.Main().data_ticket, tickets - ByTicket()) << button;
    EXPECT_EQ(game.Main().data_reward_count, ads + !ByTicket()) << button;
    EXPECT_EQ(game.Main().break_time > 100, !ByTicket()) << "only an ad puts off the next break";
    // Callers check right after this that the window is gone, so it gets half a second to close.
    game.RunFor(0.5s);
  }
  void TakeIn(const std::string& panel, bool goes_away = true) {
    Take(panel + (ByTicket() ? "/btn_ticket" : "/btn_play"), goes_away);
  }
};

// With the empty prefix, the tests are named like Rewards.IncomeIsDoubled/Ad and
// Rewards.IncomeIsDoubled/Ticket; Bool() supplies false, then true.
INSTANTIATE_TEST_SUITE_P(, Rewards, testing::Bool(),
                         [](const auto& way) { return way.param ? "Ticket" : "Ad"; });

// All kinds of drop are taken in one game, one after another, so each round starts with the money
// and boosts that the earlier ones left. That is why the gain is measured from what is held at
// that moment.
TEST_P(Rewards, EveryDropPaysOnceAndGoes) {
  Enter(Save());
  MainCode& main = game.Main();
  const auto money = [&] { return Play().Money(); };
  // Holds on to the timer itself and reads it at each call, rounded to whole seconds. This works
  // because the scene, and with it MyselfCode, stays the same throughout this test.
  const auto seconds = [](const float& timer) { return [&timer] { return std::lround(timer); }; };
  const struct {
    int type;
    const char* panel;
    float MainCode::*cool_down;
    // Tells how much the player has now of the thing this drop gives: money, seconds of a boost,
    // or extra hands.
    std::function<long()> held;
    int DropCode::*gain;  // null for one more hand
    // Boost timers run down between the tap and the check, so they may be 2 seconds off. Money and
    // hands must match exactly.
    int tolerance = 0;
  } drops[] = {
      {DropCode::DROP_TYPE_MONEY, "money", &MainCode::drop_money_time, money, &DropCode::param0},
      {DropCode::DROP_TYPE_RICHMAN, "richman", &MainCode::drop_richman_time, money,
       &DropCode::param0},
      {DropCode::DROP_TYPE_SPEED, "speed", &MainCode::drop_speed_time,
       seconds(Myself().drop_speed_equipment_timer), &DropCode::param1, 2},
      {DropCode::DROP_TYPE_CAPACITY, "capacity", &MainCode::drop_capacity_time,
       seconds(Myself().drop_capacity_equipment_timer), &DropCode::param1, 2},
      {DropCode::DROP_TYPE_X2, "x2", &MainCode::drop_x2_time,
       seconds(Myself().drop_x2_equipment_timer), &DropCode::param1, 2},
      {DropCode::DROP_TYPE_WORKER, "worker", &MainCode::drop_worker_time,
       [&] { return main.data_drop_worker_add[0]; }, nullptr},
      {DropCode::DROP_TYPE_STAFF, "staff", &MainCode::drop_staff_time,
       [&] { return main.data_drop_staff_add[0]; }, nullptr}};

  for (const auto& kind : drops) {
    SCOPED_TRACE(kind.panel);
    const DropCode& drop = OpenDrop(kind.type, kind.cool_down);
    // Worked out before the offer is taken, since the drop goes away with it and the reference
    // must not be used after that. With 30 held and a `param0` of 50, 80 is expected; a worker or
    // staff drop adds 1.
    const long expected = kind.held() + (kind.gain ? drop.*kind.gain : 1);
    TakeIn(std::string("WindowDrop/base/mat_") + kind.panel);
    EXPECT_NEAR(kind.held(), expected, kind.tolerance);
    // Zero means that no drop of this type is on the map any more.
    EXPECT_EQ(Play().CheckStatusInDrop(kind.type), 0);
    EXPECT_FALSE(Play().CheckWindowOpen());
  }
}

// The rows are taken a different number of times, so a level credited to the wrong row would show
// up in the arrays at the end. The purse starts at 7 and must still hold 7.
TEST_P(Rewards, EveryUpgradeRowGainsALevelForNoMoney) {
  Enter(Save().With("data_money[0]", 7));
  const MainCode& main = game.Main();
  OpenUpgrades(0);
  // The sheet stays open after a purchase, so `goes_away` is false and each entry is a single tap
  // worth one level. Two takes of Add are enough for level 3, as the shop already starts with one.
  for (const char* row : {"Speed", "Capacity", "Capacity", "Add", "Add"}) {
    TakeIn(std::string("WindowUpgradeStaff/") + row, false);
  }
  // The first sheet has to be closed, or the window that StandOn waits for at the second office
  // would be this one.
  game.TapWhenReady("WindowUpgradeStaff/card/btn_close");
  OpenUpgrades(1);
  for (const char* row : {"Speed", "Capacity", "Capacity", "Profit", "Profit", "Profit"}) {
    TakeIn(std::string("WindowUpgradeMyself/") + row, false);
  }
  EXPECT_EQ(main.data_upgrade_staff_level[0], (std::array{1, 2, 3}));
  EXPECT_EQ(main.data_upgrade_myself_level[0], (std::array{1, 2, 3}));
  EXPECT_EQ(Play().Money(), 7);
}

// The income window opens by itself on entering a stage with income waiting, so no walk is needed.
// Twice 1234 is 2468.
TEST_P(Rewards, IncomeIsDoubled) {
  Enter(Save().With("data_income[0]", 1234));
  TakeIn("WindowIncome/base/mat");
  EXPECT_EQ(Play().Money(), 2468);
  EXPECT_FALSE(Play().CheckWindowOpen());
}

TEST_P(Rewards, SpeedTimeLendsTheBootsAndComesBackLater) {
  Enter(Save());
  // The offer comes only once the stage is under way, so the stick is dragged frame after frame
  // until `first_move` is set.
  ASSERT_TRUE(game.RunUntil([&] { return Steer() && Play().first_move; }, 1s));
  game.Main().speed_time = 0;
  game.Step();
  TakeIn("WindowSpeedTime/base/mat_speed");
  // Two timers are checked: the boots are lent for their full time, and the countdown to the next
  // offer has started afresh. Each may have lost up to 2 seconds by now.
  EXPECT_NEAR(Myself().drop_speed_equipment_timer, game.Data().DROP_SPEED_EQUIPMENT_TIME, 2);
  EXPECT_NEAR(game.Main().speed_time, game.Data().SPEED_TIME, 2);
  EXPECT_TRUE(Steer());
}

TEST_P(Rewards, MissingMoneyIsPaidOnce) {
  Enter(Save());
  Play().OfferMissingMoney(45);
  // One button serves both ways here, so its path goes to Take directly. On the ticket way it is
  // tapped twice, and 45 must still be paid only once.
  Take("ButtonTimeOutMoney");
  EXPECT_EQ(Play().Money(), 45);
}

// The game is killed in the very frame that grants the reward, and it still has both the reward
// and what it cost.
TEST_P(Rewards, EachRewardReachesTheSaveWithWhatPaidForIt) {
  const auto money = [&] { return long{Play().Money()}; };
  // Takes a pointer to member, not a reference to the timer, because each round starts the game
  // twice and MyselfCode has to be looked up anew at every call.
  const auto seconds = [&](float MyselfCode::*timer) {
    return [this, timer] { return std::lround(Myself().*timer); };
  };
  // Only builds a function; the drop is fetched when `open` is called. The table is filled before
  // any game has started, so nothing in it may touch the game yet. The arguments are captured by
  // value, as they are gone by the time of the call.
  const auto drop = [&](int type, float MainCode::*cool_down, int DropCode::*gain) {
    return [this, type, cool_down, gain] { return long{OpenDrop(type, cool_down).*gain}; };
  };
  const auto upgrades = [&](int office) {
    return [this, office] {
      OpenUpgrades(office);
      return 1L;
    };
  };
  constexpr int kIncome = 1234;
  constexpr int kMissing = 45;
  const struct {
    const char* name;
    std::string button;          // the panel of both buttons, or the one button
    std::function<long()> open;  // opens the offer, and tells what it adds to `held`
    std::function<long()> held;
    // Seconds may differ by 3, a little more than in the test above, because the boosts also run
    // while the game starts up again. Money, hands and levels have no leeway.
    int tolerance = 0;
    bool one_button = false;
    int income = 0;  // waiting at the start
  } offers[] = {
      {"money drop", "WindowDrop/base/mat_money",
       drop(DropCode::DROP_TYPE_MONEY, &MainCode::drop_money_time, &DropCode::param0), money},
      {"rich man", "WindowDrop/base/mat_richman",
       drop(DropCode::DROP_TYPE_RICHMAN, &MainCode::drop_richman_time, &DropCode::param0), money},
      {"speed drop", "WindowDrop/base/mat_speed",
       drop(DropCode::DROP_TYPE_SPEED, &MainCode::drop_speed_time, &DropCode::param1),
       seconds(&MyselfCode::drop_speed_equipment_timer), 3},
      {"capacity drop", "WindowDrop/base/mat_capacity",
       drop(DropCode::DROP_TYPE_CAPACITY, &MainCode::drop_capacity_time, &DropCode::param1),
       seconds(&MyselfCode::drop_capacity_equipment_timer), 3},
      {"x2 drop", "WindowDrop/base/mat_x2",
       drop(DropCode::DROP_TYPE_X2, &MainCode::drop_x2_time, &DropCode::param1),
       seconds(&MyselfCode::drop_x2_equipment_timer), 3},
      {"worker drop", "WindowDrop/base/mat_worker",
       [&] { return OpenDrop(DropCode::DROP_TYPE_WORKER, &MainCode::drop_worker_time), 1L; },
       [&] { return long{game.Main().data_drop_worker_add[0]}; }},
      {"staff drop", "WindowDrop/base/mat_staff",
       [&] { return OpenDrop(DropCode::DROP_TYPE_STAFF, &MainCode::drop_staff_time), 1L; },
       [&] { return long{game.Main().data_drop_staff_add[0]}; }},
      {"staff upgrade", "WindowUpgradeStaff/Add", upgrades(0),
       [&] { return long{game.Main().data_upgrade_staff_level[0][GameCode::STAFF_ADD]}; }},
      {"shopkeeper upgrade", "WindowUpgradeMyself/Capacity", upgrades(1),
       [&] { return long{game.Main().data_upgrade_myself_level[0][GameCode::MYSELF_CAPACITY]}; }},
      {"speed offer", "WindowSpeedTime/base/mat_speed",
       [&] {
         // As in the test of the speed offer, the shopkeeper must have moved before the timer
         // counts. A throw ends the test here, where an ASSERT could not stand in a lambda that
         // returns a number.
         if (!game.RunUntil([&] { return Steer() && Play().first_move; }, 1s)) {
           throw std::runtime_error("the stage never starts");
         }
         game.Main().speed_time = 0;
         game.Step();
         return long{game.Data().DROP_SPEED_EQUIPMENT_TIME};
       },
       seconds(&MyselfCode::drop_speed_equipment_timer), 3},
      {"missing money", "ButtonTimeOutMoney",
       [&] {
         Play().OfferMissingMoney(kMissing);
         return long{kMissing};
       },
       money, 0, true},
      {"income", "WindowIncome/base/mat", [&] { return 2L * kIncome; }, money, 0, false, kIncome},
  };
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.name);
    // The boosts start at 0, so that the change in `held` comes from this offer alone and not from
    // one bought in an earlier round.
    Enter(Save()
              .With("data_income[0]", offer.income)
              .With("data_boost_speed_sec[0]", 0)
              .With("data_boost_capacity_sec[0]", 0)
              .With("data_boost_x2_sec[0]", 0));
    const long gain = offer.open();
    // Read after the offer has been opened, so nothing that changes on the way there is counted as
    // its gain.
    const long before = offer.held();
    const int tickets = game.Main().data_ticket;
    const int ads = game.Main().data_reward_count;
    // Take is not used here, as it runs the game on for half a second after the reward, and by
    // then a later save could hide that the grant itself was not stored.
    game.TapWhenReady(offer.button + (offer.one_button ? ""
                                      : ByTicket()     ? "/btn_ticket"
                                                       : "/btn_play"));
    if (!ByTicket()) {
      ASSERT_TRUE(game.RunUntil([this] { return game.AdShowing(); }, 1s));
      game.FinishAd();
    }
    // Stops at the first frame in which the reward is there, and the kill follows with no frame in
    // between.
    ASSERT_TRUE(game.RunUntil([&] { return offer.held() != before; }, 1s));
    game.Kill();

    // Nothing is prepared this time, so the game comes up with what the killed run had saved.
    Enter({});
    EXPECT_NEAR(offer.held(), before + gain, offer.tolerance);
    EXPECT_EQ(game.Main().data_ticket, tickets - ByTicket());
    EXPECT_EQ(game.Main().data_reward_count, ads + !ByTicket());
    // Income that has been paid must not be waiting again; in the other rows there was none to
    // begin with.
    EXPECT_EQ(game.Main().data_income[0], 0);
    game.Quit();
  }
}

TEST_F(Offers, AnAdWatchedToItsRewardPaysThoughTheGameEndsBeforeTheAdCloses) {
  // The values index `kEnds`, so the two lists must keep the same order.
  enum End { kQuit, kSuspendAndKill, kSuspendThenCloseTheAd };
  constexpr const char* kEnds[] = {"quit", "suspended and killed", "suspended, then the ad closes"};
  for (const End end : {kQuit, kSuspendAndKill, kSuspendThenCloseTheAd}) {
    SCOPED_TRACE(kEnds[end]);
    Enter(Shop());
    const int money = Play().Money();
    const int ads = game.Main().data_reward_count;
    const int prize = OpenDrop(DropCode::DROP_TYPE_MONEY, &MainCode::drop_money_time).param0;
    game.TapWhenReady("WindowDrop/base/mat_money/btn_play");
    // From here on the reward is earned while the ad still covers the game, as the next check
    // confirms. Each of the three ends starts from this moment.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<MaxCode>("MaxCode").rewarded_dismissed; }));
    ASSERT_TRUE(game.AdShowing());
    switch (end) {
      case kQuit:
        game.Quit();
        break;
      case kSuspendAndKill:
        game.Suspend();
        game.Kill();
        break;
      case kSuspendThenCloseTheAd:
        game.Suspend();
        EXPECT_EQ(Play().Money(), money + prize) << "paid on the suspend";
        game.Resume();
        // The suspend has already paid, so the closing ad reports a reward that was settled
        // before. The second check would read `money + 2 * prize` if it were granted again.
        game.FinishAd();
        game.RunFor(1s);
        EXPECT_EQ(Play().Money(), money + prize) << "and not again when the ad closes";
        game.Kill();
        break;
    }
    Enter({});
    EXPECT_EQ(Play().Money(), money + prize);
    EXPECT_EQ(game.Main().data_reward_count, ads + 1);
    game.Quit();
  }
}

// Each boost is saved with the stage where it was bought, and runs only while he plays there.
TEST_F(Offers, BoughtBoostsKeepTheirTimeAcrossARestartAndAVisitToAnotherStage) {
  // Three tickets pay for the three boosts. Stage 1 is saved as already entered, so the map offers
  // it through WindowUpgrade, whose play button `go_to` taps.
  Enter(Shop()
            .With("data_ticket", 3)
            .With("data_complete[0]", 100)
            .With("data_clear[0]", 1)
            .With("data_open[1]", 2)
            .With("data_continue[1]", 1));
  const struct {
    int type;
    const char* panel;
    float MainCode::*cool_down;
    float MyselfCode::*timer;
    int hud_timer;
  } boosts[] = {{DropCode::DROP_TYPE_X2, "x2", &MainCode::drop_x2_time,
                 &MyselfCode::drop_x2_equipment_timer, GameCode::kX2Timer},
                {DropCode::DROP_TYPE_CAPACITY, "capacity", &MainCode::drop_capacity_time,
                 &MyselfCode::drop_capacity_equipment_timer, GameCode::kCapacityTimer},
                {DropCode::DROP_TYPE_SPEED, "speed", &MainCode::drop_speed_time,
                 &MyselfCode::drop_speed_equipment_timer, GameCode::kSpeedTimer}};
  for (const auto& boost : boosts) {
    OpenDrop(boost.type, boost.cool_down);
    game.TapWhenReady(std::string("WindowDrop/base/mat_") + boost.panel + "/btn_ticket");
  }
  std::vector<float> bought;
  for (const auto& boost : boosts) bought.push_back(Myself().*boost.timer);
  // The speed boost is last in the table, so `back()` is its timer. About 12 seconds of it are
  // used up below, and it must be far from zero even then.
  ASSERT_GT(bought.back(), 40) << "the boosts must outlast the test";
  // `played` is the play on this stage since they were bought, curtains included.
  const auto expect_left = [&](float played, const char* when) {
    // This second counts as play too: 10 seconds before the restart, this one and the curtain make
    // up the 12 that the callers pass, give or take 2.
    game.RunFor(1s);  // for the timers to slide in
    for (std::size_t i = 0; i < std::size(boosts); ++i) {
      SCOPED_TRACE(std::string(boosts[i].panel) + ", " + when);
      EXPECT_NEAR(Myself().*boosts[i].timer, bought[i] - played, 2);
      EXPECT_EQ(Play().objectUIDropTimer[boosts[i].hud_timer]->Get<UiGroup>().color.a, 1);
    }
    EXPECT_EQ(Myself().motion_name_add, "_SB");
    EXPECT_TRUE(Myself().objectSpeedBoots->Active());
    EXPECT_TRUE(Myself().objectPowerGlove->Active());
  };
  game.RunFor(10s);
  game.Restart();
  expect_left(12, "after a restart");

  // Goes the player's way, through the map and its window, so that leaving and entering a stage
  // store and load the boosts as in a real visit.
  const auto go_to = [&](int stage) {
    game.TapWhenReady("ButtonStage");
    ASSERT_TRUE(game.RunUntilScene("stage"));
    game.TapWhenReady(fmt::format("Map/ButtonStage{}", stage));
    game.TapWhenReady("WindowUpgrade/base/btn_play");
    ASSERT_TRUE(game.RunUntilScene("game"));
    ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
    ASSERT_EQ(Play().map_index, stage);
  };
  go_to(1);
  EXPECT_EQ(Myself().drop_x2_equipment_timer, 0) << "no boost was bought here";
  // These 20 seconds belong to stage 1. If they were taken off the boosts of stage 0, the check
  // below would be out by about 20, far beyond its tolerance of 2.
  game.RunFor(20s);
  go_to(0);
  expect_left(12, "back from another stage");
  EXPECT_EQ(game.Main().data_ticket, 0);
}

TEST_F(Offers, MissingMoneyIsNotOfferedOnTheNextStage) {
  Enter(Shop());
  Play().OfferMissingMoney(45);
  // Builds the play scene anew. An offer made in the old scene must not show in the new one, where
  // alpha 0 means that the button is invisible.
  game.GetWorld().LoadScene("game");
  game.RunFor(2s);
  EXPECT_EQ(game.Get<UiGroup>("ButtonTimeOutMoney").color.a, 0);
}

TEST_F(Offers, AnAdThatIsSkippedOrFailsGrantsNothingAndPlayGoesOn) {
  Enter(Shop());
  const int prize = OpenDrop(DropCode::DROP_TYPE_MONEY, &MainCode::drop_money_time).param0;
  const std::string button = "WindowDrop/base/mat_money/btn_play";
  game.TapWhenReady(button);
  game.RunFor(1s);
  game.SkipAd();
  game.RunFor(3s);
  EXPECT_EQ(Play().Money(), 0);

  // Makes the ad fail as it is about to be shown. The same button is tapped again, so the window
  // must have survived the skipped ad.
  game.Faults().display = true;
  game.TapWhenReady(button);
  game.RunFor(3s);
  // Two ads were counted and nothing was paid: the counter goes up when an ad is started, not when
  // it grants something.
  EXPECT_EQ(game.Main().data_reward_count, 2);
  EXPECT_EQ(Play().Money(), 0);

  game.Faults().display = false;
  game.TapWhenReady(button);
  WatchAd();
  EXPECT_EQ(Play().Money(), prize);
  game.RunFor(0.5s);
  EXPECT_TRUE(Steer());
}

TEST_F(Offers, ABreakWarnsThenOffersAPackAndOneThatFailsGivesTheStickBack) {
  Enter(Shop());
  // After half a second 5.4 seconds are left, which the caption shows as 5.
  game.Main().break_time = 5.9f;
  game.RunFor(0.5s);
  EXPECT_EQ(TextAt("BreaktimeCount/num"), "Break time in 5");
  ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 6s));
  game.FinishAd();
  game.TapWhenReady("WindowSubShopVipPack/mat/btn_close");
  game.RunFor(3s);

  // The second break fails to show its ad. It still counts as a break, and the stick must work
  // again afterwards.
  game.Faults().display = true;
  game.Main().break_time = 0;
  game.RunFor(2s);
  EXPECT_EQ(game.Main().data_break_time_count, 2);
  EXPECT_TRUE(Steer());
}

TEST_F(Offers, ATopLevelRowTakesNothing) {
  Enter(Shop()
            .With("data_upgrade_myself_level[0][0]", 4)
            .With("data_ticket", 3)
            .With("data_money[0]", 100'000));
  OpenUpgrades(1);
  // The first tap buys level 5, the top, for one ticket; the second finds a row that is full. So 3
  // tickets become 2, and the tap on the money button takes nothing either.
  TapTwice("WindowUpgradeMyself/Speed/btn_ticket");
  game.Tap("WindowUpgradeMyself/Speed/btn_money");
  EXPECT_EQ(game.Main().data_upgrade_myself_level[0][GameCode::MYSELF_SPEED], 5);
  EXPECT_EQ(game.Main().data_ticket, 2);
  EXPECT_EQ(Play().Money(), 100'000);
  EXPECT_EQ(TextAt("WindowUpgradeMyself/Speed/btn_money/num"), "MAX");
  // The confetti of the real purchase needs time to die down, or it would be taken for an effect
  // of the refused one. The upgrade is then called directly, past the buttons.
  game.RunFor(3s);
  Play().UpgradeMyself(GameCode::MYSELF_SPEED, 0);
  EXPECT_FALSE(Play().myselfCode->effectConfettiDirectionalRainbowForMyself->IsPlaying())
      << "a refused level sets nothing off";

  // The price is read before the tap, because MyselfRow follows the current level and would point
  // to the next row after the purchase.
  const int price = game.Data().GetDataUpgrade_SubMoney(Play().MyselfRow(GameCode::MYSELF_PROFIT));
  game.Tap("WindowUpgradeMyself/Profit/btn_money");
  EXPECT_EQ(Play().Money(), 100'000 - price);
  EXPECT_TRUE(Steer()) << "the sheet leaves the stick on";
}

TEST_F(Offers, ADropOutlastsItsTimeWhileItsWindowIsOpen) {
  Enter(Shop());
  // Held by Ref, which turns false once the drop is gone; the checks at the end rely on that.
  const Ref<DropCode> drop = OpenDrop(DropCode::DROP_TYPE_X2, &MainCode::drop_x2_time);
  game.TapWhenReady("WindowDrop/base/mat_x2/btn_close");
  game.RunFor(1s);
  EXPECT_FALSE(Play().CheckWindowOpen()) << "it waits for the shopkeeper to step off and on";

  // One millisecond is left when the shopkeeper steps on, and the window then stays open for a
  // second. The drop must still be there, and go only after the window is closed.
  drop->show_timer = 0.001f;
  drop->HitArea(true);
  game.RunFor(1s);
  ASSERT_TRUE(drop);
  game.TapWhenReady("WindowDrop/base/mat_x2/btn_close");
  game.RunFor(0.5s);
  EXPECT_FALSE(drop);
}

TEST_F(Offers, ARowWithNoPriceBelowTheTopTakesNothing) {
  using UpgradeTable = decltype(DataCode::DATA_UPGRADE_TABLE);
  const std::string row = "WindowUpgradeMyself/Speed/";
  for (const int tickets : {0, 1}) {
    SCOPED_TRACE(tickets);
    Enter(Shop()
              .With("data_upgrade_myself_level[0][0]", 2)
              .With("data_ticket", tickets)
              .With("data_money[0]", 100'000));
    // A price of -1 means that the row cannot be bought. It is written after Enter, into the row
    // for the current level 2, so the level is not at the top and yet both buttons read MAX.
    game.Data().DATA_UPGRADE_TABLE.Store(Play().MyselfRow(GameCode::MYSELF_SPEED),
                                         UpgradeTable::Cell("SpeedMoney").index, "-1");
    OpenUpgrades(1);
    TapTwice(row + (tickets ? "btn_ticket" : "btn_play"));
    game.Tap(row + "btn_money");
    game.RunFor(1s);
    EXPECT_FALSE(game.AdShowing());
    EXPECT_EQ(game.Main().data_reward_count, 0);
    EXPECT_EQ(game.Main().data_ticket, tickets);
    EXPECT_EQ(Play().Money(), 100'000);
    EXPECT_EQ(game.Main().data_upgrade_myself_level[0][GameCode::MYSELF_SPEED], 2);
    EXPECT_EQ(TextAt(row + "btn_money/num"), "MAX");
    EXPECT_EQ(TextAt(row + "btn_play/num"), "MAX");
    game.Quit();
  }
}

// A smaller balance whose rows stop at level 2, with a price still on the last one.
TEST_F(Offers, NoUpgradeIsSoldAboveTheRowsOfASmallerBalance) {
  using UpgradeTable = decltype(DataCode::DATA_UPGRADE_TABLE);
  const std::string row = "WindowUpgradeMyself/Speed/";
  // Level 2 is the last row that remains, level 4 lies above it as a save from a larger balance
  // would, and the third case tries that with a ticket.
  for (const auto& [level, tickets] : {std::pair{2, 0}, std::pair{4, 0}, std::pair{4, 1}}) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", tickets " << tickets);
    Enter(Shop()
              .With("data_upgrade_myself_level[0][0]", level)
              .With("data_upgrade_myself_level[0][2]", 0)
              .With("data_ticket", tickets)
              .With("data_money[0]", 100'000));
    UpgradeTable& table = game.Data().DATA_UPGRADE_TABLE;
    for (int r = 0; r < DataCode::UPGRADE_MAX; ++r) {
      if (table.IntOr(r, "MapIndex", -1) == 0 && table.IntOr(r, "Level", -1) > 2) {
        // Moves the rows above level 2 to a stage index that the lookups for stage 0 do not ask
        // for, as if they were not in the table.
        table.Store(r, UpgradeTable::Cell("MapIndex").index, "50");
      }
    }
    // The last row must still have a price. Otherwise the refusal could come from the -1 of the
    // test above and not from the end of the rows.
    ASSERT_NE(game.Data().GetDataUpgrade_SpeedMoney(Play().MyselfRow(GameCode::MYSELF_SPEED)), -1);
    OpenUpgrades(1);
    TapTwice(row + (tickets ? "btn_ticket" : "btn_play"));
    game.Tap(row + "btn_money");
    game.RunFor(1s);
    EXPECT_FALSE(game.AdShowing());
    EXPECT_EQ(game.Main().data_ticket, tickets);
    EXPECT_EQ(Play().Money(), 100'000);
    EXPECT_EQ(game.Main().data_upgrade_myself_level[0][GameCode::MYSELF_SPEED], level);
    EXPECT_EQ(TextAt(row + "btn_money/num"), "MAX");
    EXPECT_EQ(TextAt(row + "btn_play/num"), "MAX");

    // A row below the top still sells.
    const int price =
        game.Data().GetDataUpgrade_SubMoney(Play().MyselfRow(GameCode::MYSELF_PROFIT));
    game.Tap("WindowUpgradeMyself/Profit/btn_money");
    EXPECT_EQ(Play().Money(), 100'000 - price);
    game.Quit();
  }
}

TEST_F(Offers, ADropWhoseTimeEndsAsItsWindowOpensIsGrantedOnce) {
  Enter(Shop());
  const Ref<DropCode> drop = AwaitDrop(DropCode::DROP_TYPE_MONEY, &MainCode::drop_money_time);
  const int prize = drop->param0;
  // Half a frame is left, so the time runs out in the very step in which the window opens. The
  // window must win, and its drop must stay payable.
  drop->show_timer = GameDriver::kFrame.count() / 2;
  drop->HitArea(true);
  game.Step();
  ASSERT_TRUE(Play().CheckWindowOpen());
  game.TapWhenReady("WindowDrop/base/mat_money/btn_play");
  WatchAd();
  EXPECT_EQ(Play().Money(), prize);
  EXPECT_FALSE(drop);

  // Late presses, with the window closed and the drop gone: they must neither start an ad nor pay
  // again.
  Play().PushedButtonDropPlay();
  Play().PushedButtonDropTicket();
  game.RunFor(1s);
  EXPECT_FALSE(game.AdShowing());
  EXPECT_EQ(Play().Money(), prize);
  EXPECT_TRUE(Steer());
}

TEST_F(Offers, AClientWhoseTimeEndsAsHisWindowOpensIsPaidOnceOrLeaves) {
  // Less than one frame, so the client's time ends during the step that opens his window. The last
  // row uses 0 instead: he is already late, and no window may open.
  constexpr float kLastFrame = GameDriver::kFrame.count() / 2;
  Enter(Shop());
  const struct {
    float left;
    const char* button;  // null when no window opens
    bool paid;
  } meetings[] = {{kLastFrame, "WindowDelivery/base/mat/btn_get", true},
                  {kLastFrame, "WindowDelivery/base/mat/btn_close", false},
                  {0, nullptr, false}};
  for (const auto& meeting : meetings) {
    SCOPED_TRACE(meeting.button ? meeting.button : "too late");
    // A copy of the Ref, so that it keeps to this client; it turns false when he is gone.
    const Ref<DeliveryAgentCode> client = AwaitClient();
    const int money = Play().Money();
    const int pay = client->GetMoney();
    Play().AddStock(client->stock_max);
    client->show_timer = meeting.left;
    client->HitAreaForMyself(true);
    game.Step();
    EXPECT_EQ(Play().CheckWindowOpen(), meeting.button != nullptr);
    if (meeting.button) TapTwice(meeting.button);
    game.RunFor(0.5s);
    // One more press after the window has closed. The money check below shows that it pays
    // nothing.
    Play().PushedButtonDeliveryGet();
    EXPECT_FALSE(Play().CheckWindowOpen());
    EXPECT_EQ(client->status, DeliveryAgentCode::STATUS_GOTO_HOME);
    EXPECT_EQ(Play().Money(), money + (meeting.paid ? pay : 0));
    // The client has to be gone before the next round, so that AwaitClient waits for a new one.
    // The stock that an unpaid meeting leaves over is cleared for the same reason.
    ASSERT_TRUE(game.RunUntil([&] { return !client; }, 1min));
    Play().RemoveStock(Play().myselfCode->stock.count);
  }
  EXPECT_TRUE(Steer());
}

TEST_F(Offers, ADeliveryIsPaidOnce) {
  Enter(Shop());
  game.Main().delivery_timer = 0;
  const Ref<DeliveryAgentCode>& client = Play().objectDeliveryAgent;
  ASSERT_TRUE(
      game.RunUntil([&] { return client && client->status == DeliveryAgentCode::STATUS_ON; }));
  const int pay = client->GetMoney();
  // Exactly enough stock for one order; the second tap on the button must not bring a second
  // payment.
  Play().AddStock(client->stock_max);
  StandOn(client->Owner());
  TapTwice("WindowDelivery/base/mat/btn_get");
  EXPECT_EQ(Play().Money(), pay);
  EXPECT_EQ(client->status, DeliveryAgentCode::STATUS_GOTO_HOME);
}

// The balance sets what each item of an order pays; the window shows the whole order's worth.
TEST_F(Offers, ADeliveryOrderPaysTheBalancesAmountForEachItem) {
  Enter(Shop());
  const DeliveryAgentCode& client = AwaitClient();
  const DataCode& data = game.Data();
  const int order = client.stock_max;
  // The range is half open: the minimum can be ordered, the maximum cannot.
  EXPECT_GE(order, data.GetDataDelivery_Min(0));
  EXPECT_LT(order, data.GetDataDelivery_Max(0));
  // An order of 3 items at 20 each is worth 60, and both the window and the purse must agree on
  // that.
  const int amount = order * data.GetDataDelivery_Money(0);
  Play().AddStock(order);
  StandOn(client.Owner());
  EXPECT_EQ(TextAt("WindowDelivery/base/mat/Money/tmp"), std::to_string(amount));
  const int money = Play().Money();
  TapTwice("WindowDelivery/base/mat/btn_get");
  EXPECT_EQ(Play().Money(), money + amount);
}

TEST_F(Offers, ATokenIsTakenForGood) {
  // Puts the first token back on the map, which Shop() has marked as taken; it then stands in slot
  // 0 of `objectDrop`.
  Enter(Shop().With("data_map_on_token[0][0]", 0));
  game.RunFrames(2);
  StandOn(Play().objectDrop[0]->Owner());
  TapTwice("WindowDrop/base/mat_token/btn_get");
  // Killed right after the double tap, so the token must have been saved as it was taken. It
  // counts once and does not come back.
  game.Kill();
  Enter({});
  game.RunFor(1s);
  EXPECT_EQ(game.Main().data_token, 1);
  EXPECT_EQ(Play().CheckStatusInDrop(DropCode::DROP_TYPE_TOKEN_0), 0);
}

}  // namespace
}  // namespace tide
