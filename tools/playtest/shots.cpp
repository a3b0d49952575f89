/*
 * Tours the play scene and saves a picture of each window, notice and floor drop. Every group of
 * pictures gets its game into the right state through a prepared save, then by taps, walking or
 * waiting, and shoots once the thing is in sight. Some groups carry on in the game that the one
 * before left running, so their order in Run matters. The shared steps, and the count of pictures
 * that is returned, come from ShotTour.
 */
#include "playtest/shots.h"

#include "driver/walker.h"
#include "game/play/game_code.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/facilities/office_code.h"
#include "game/shop_floor/facilities/table_code.h"
#include "playtest/busy_shop.h"
#include "playtest/shot_tour.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// The longest that a drop is waited for, in game time.
constexpr auto kLongestCoolDown = 10min;
// How far from a drop he stands for its picture, in world units.
constexpr float kBeside = 3;

// A visit to every window of the play scene, with a picture of each.
class WindowTour : public ShotTour {
 public:
  using ShotTour::ShotTour;

  // TimedOffers plays on in the game that Menus entered, and PlacesToStand reads its first place
  // from the game that is still running. Moving either of them, or quitting in between, would
  // leave them without the game they need.
  int Run() {
    NewFolder();
    FirstSteps();
    Menus();
    TimedOffers();
    PlacesToStand();
    Interruptions();
    Drops();
    game_.Quit();
    return Taken();
  }

 private:
  // The banner is taken before the first touch and the hint after it, so the nudge has to stay
  // between the two.
  void FirstSteps() {
    Enter({});
    Shoot("hud_stage_banner");
    Nudge();
    Shoot("hud_hint");
  }

  // All these windows are shot in one game. Each is closed before the next button outside it is
  // tapped.
  void Menus() {
    Enter(GrownShop()
              .With("data_money[0]", 1280)
              .With("data_complete[0]", 35)
              .With("data_fund_normal_get[0][0]", 1)
              .With("data_ticket", 3)
              .With("data_token", 2)
              .With("data_income[0]", 480));
    // No tap opens this window. The save has 480 of income waiting, which is collected before the
    // menus are visited.
    Shoot("window_income");
    game_.TapWhenReady("WindowIncome/base/mat/btn_get");
    Visit("ButtonConfig", "window_config", "WindowConfig/mat");
    Visit("ButtonShop", "window_shop", "WindowShop/card");
    Visit("Hud/TicketSlot/TicketBase/btn_plus", "window_shop_tickets", "WindowShop/card");

    const std::string tracks = "WindowFund/Scroll View/Viewport/Content/";
    // No card is named, so the window stays open for the two popups that are reached from inside
    // it, and is closed after them.
    Visit("ButtonFund", "window_fund");
    Visit(tracks + "BtnManager", "window_fund_manager", "PopupFundManagerBase/mat");
    Visit(tracks + "BtnCEO", "window_fund_ceo", "PopupFundCEOBase/mat");
    Close("WindowFund/card");

    const std::string looks = "WindowSkin/Scroll View/Viewport/Content/";
    Visit("ButtonSkin", "window_skin");
    game_.TapWhenReady(looks + "Panel_Skin1");
    Visit(looks + "Panel_Skin2", "window_skin_locked");
    Visit(looks + "Panel_Skin3/Button", "window_skin_unlocked", "WindowSkin/card");
  }

  void TimedOffers() {
    game_.RunFor(1s);
    Nudge();
    WaitFor(Play().objectUIBreakTimeCountBase->Child("BreaktimeCount"));
    Shoot("hud_break_warning");
    // The break ends in an ad, which stays up until FinishAd is called. The pack's window is shot
    // after that.
    game_.RunUntil([this] { return game_.AdShowing(); });
    game_.FinishAd();
    Shoot("window_vip_pack");
    Close("WindowSubShopVipPack/mat");
    WaitFor(*Play().objectUIWindowSpeedTime);
    Shoot("window_speed_time");
    Visit("WindowSpeedTime/base/mat_speed/btn_ticket", "hud_boost");

    // This variant of the balance offers the other pack.
    std::string& variant = game_.options.settings.stand_ins.config_name;
    // Set before Enter, so that the new game starts with it, and put back afterwards for the games
    // that follow.
    const std::string usual = std::exchange(variant, "test_1");
    Enter({});
    Visit("ButtonSubShop", "window_ads_free_pack");
    variant = usual;
  }

  void PlacesToStand() {
    // Standing at the desk is enough to open an office's window: office 0 has the staff's upgrades
    // and office 1 the shopkeeper's.
    for (const int office : {0, 1}) {
      StartAt(Play().objectOffice[office]->objectBody->Child("UpgradeArea"));
      Shoot(office == 0 ? "window_upgrade_staff" : "window_upgrade_myself");
    }
    StartAt(Play().objectMap->Child("DeliveryAgentTarget/Target_Spot"));
    Nudge();
    WaitFor(*Play().objectUIWindowDelivery);
    Shoot("window_delivery");
    MissingMoney();
  }

  // The second table, nearly paid for, with nothing left in the wallet.
  void MissingMoney() {
    constexpr float kNearlyPaid = 0.8f;
    // This belongs to the running game, which Enter will quit, so the pad's place and the price
    // are copied out first.
    const TableCode& table = *Play().objectTable[1];
    const Vec3 pad = table.objectDeplay.object->Position();
    // For a price of 500 this is 400, so 100 is still owed while the save's wallet holds 0.
    const int paid = static_cast<int>(table.UnlockTerms().unlock_money * kNearlyPaid);
    Enter(PreparedSave()
              .With("data_table_status[0][1]", TableCode::STATUS_UNLOCK)
              .With("data_table_open_money[0][1]", paid)
              .With("data_money[0]", 0)
              .With("data_position_x[0]", pad.x)
              .With("data_position_z[0]", pad.z)
              .With("data_purchase_noads", 1));
    ExpectStanding(game_, pad);
    Nudge();  // a pad takes money only from one who has steered onto it
    WaitFor(*Play().objectUIButtonTimeOutMoney);
    Shoot("hud_missing_money");
  }

  // Both saves start with exactly the points at which the stage counts as clear, or as complete.
  // The limits are read from the game's data as each save is made.
  void Interruptions() {
    Enter(PreparedSave().With("data_complete[0]", game_.Data().GetDataMap_ClearComplete(0)));
    Shoot("hud_first_clear");
    Enter(PreparedSave().With("data_complete[0]", game_.Data().GetDataMap_MaxComplete(0)));
    Nudge();
    Shoot("hud_stage_complete");
    game_.device.network_reachable = false;
    WaitFor(*Play().objectUIWindowWifiError);
    Shoot("window_network_error");
    // Put back so that the games of Drops start with a network.
    game_.device.network_reachable = true;
  }

  // Each kind of drop on the floor, and then its window, each in a shop of its own.
  void Drops() {
    const std::pair<int, const char*> kinds[] = {
        {DropCode::DROP_TYPE_SPEED, "speed"}, {DropCode::DROP_TYPE_CAPACITY, "capacity"},
        {DropCode::DROP_TYPE_MONEY, "money"}, {DropCode::DROP_TYPE_WORKER, "worker"},
        {DropCode::DROP_TYPE_STAFF, "staff"}, {DropCode::DROP_TYPE_RICHMAN, "rich_man"},
        {DropCode::DROP_TYPE_X2, "x2"},       {DropCode::DROP_TYPE_TOKEN_0, "token"}};
    for (const auto& [type, name] : kinds) {
      // Each kind starts from an empty folder, so nothing that an earlier kind's game saved is
      // carried over.
      NewFolder();
      PreparedSave shop = GrownShop().With("data_purchase_noads", 1);
      // The tokens lie about from the start, and would take the other kinds' places.
      for (int token = 0; !DropCode::IsToken(type) && token < 4; ++token) {
        shop = shop.With(fmt::format("data_map_on_token[0][{}]", token), 1);
      }
      Enter(shop);
      Nudge();  // the drops' clocks start with the first touch
      const Ref<DropCode> drop = AwaitDrop(type);
      // Copied, as the place is needed again for the second walk.
      const Vec3 place = drop->Owner().Position();
      Walker walker(game_);
      // Beside it, so that the shopkeeper does not stand in front of it.
      for (const Vec3& side : {kRight, -kRight, -kForward}) {
        if (walker.WalkTo(place + side * kBeside)) break;
      }
      Shoot(fmt::format("floor_drop_{}", name));
      // Here the walk must succeed, since the window opens only for one who steps onto the drop.
      if (!walker.WalkTo(place))
        throw std::runtime_error(fmt::format("no way to the {} drop", name));
      WaitFor(*Play().objectUIWindowDrop);
      Shoot(fmt::format("window_drop_{}", name));
    }
  }

  // Runs the game until a drop of this type lies on the floor, and throws if none has come within
  // ten minutes. If several lie there at once, the last in the list is returned.
  Ref<DropCode> AwaitDrop(int type) {
    Ref<DropCode> found;
    const auto lies_there = [&] {
      for (const Ref<DropCode>& drop : Play().objectDrop) {
        if (drop && drop->type == type && drop->status == DropCode::DROP_STATUS_ON) found = drop;
      }
      return static_cast<bool>(found);
    };
    if (!game_.RunUntil(lies_there, kLongestCoolDown)) {
      throw std::runtime_error(fmt::format("no drop of type {} came", type));
    }
    return found;
  }

  // With no breaks to get in the way. The place is read before the game that has it quits.
  void StartAt(const Object& place) {
    const Vec3 there = place.Position();
    Enter(StandingAt(PreparedSave().With("data_purchase_noads", 1), 0, there));
    ExpectStanding(game_, there);
  }
};

}  // namespace

// Returns how many pictures were saved.
int TakeWindowShots(GameDriver& game, const std::string& folder) {
  return WindowTour(game, folder).Run();
}

}  // namespace tide
