#include "playtest/shots.h"

#include <filesystem>

#include "driver/game_driver.h"
#include "engine/ui/ui_group.h"
#include "game/play/game_code.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/facilities/office_code.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// A visit to every window, with a picture of each.
class WindowTour {
 public:
  WindowTour(GameDriver& game, std::filesystem::path folder)
      : game_(game), folder_(std::move(folder)) {}

  int Run() {
    std::filesystem::create_directories(folder_);
    FirstSteps();
    Menus();
    TimedOffers();
    PlacesToStand();
    Interruptions();
    game_.Quit();
    return taken_;
  }

 private:
  void FirstSteps() {
    Enter({});
    Shoot("hud_stage_banner");
    Nudge();
    Shoot("hud_hint");
  }

  void Menus() {
    Enter(GrownShop()
              .With("data_money[0]", 1280)
              .With("data_complete[0]", 35)
              .With("data_fund_normal_get[0][0]", 1)
              .With("data_ticket", 3)
              .With("data_token", 2)
              .With("data_income[0]", 480));
    Shoot("window_income");
    game_.TapWhenReady("WindowIncome/base/mat/btn_get");
    Visit("ButtonConfig", "window_config", "WindowConfig/mat");
    Visit("ButtonShop", "window_shop", "WindowShop/card");
    Visit("Hud/TicketSlot/TicketBase/btn_plus", "window_shop_tickets", "WindowShop/card");

    const std::string tracks = "WindowFund/Scroll View/Viewport/Content/";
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
    game_.RunUntil([this] { return game_.AdShowing(); });
    game_.FinishAd();
    Shoot("window_vip_pack");
    Close("WindowSubShopVipPack/mat");
    WaitFor(*Play().objectUIWindowSpeedTime);
    Shoot("window_speed_time");
    Visit("WindowSpeedTime/base/mat_speed/btn_ticket", "hud_boost");

    // This variant of the balance offers the other pack.
    std::string& variant = game_.options.settings.stand_ins.config_name;
    const std::string usual = std::exchange(variant, "test_1");
    Enter({});
    Visit("ButtonSubShop", "window_ads_free_pack");
    variant = usual;
  }

  void PlacesToStand() {
    for (const int office : {0, 1}) {
      StartAt(Play().objectOffice[office]->objectBody->Child("UpgradeArea"));
      Shoot(office == 0 ? "window_upgrade_staff" : "window_upgrade_myself");
    }
    const auto await = [this](const std::string& marker, Object* GameCode::*window,
                              const char* name) {
      StartAt(Play().objectMap->Child(marker));
      Nudge();
      WaitFor(*(Play().*window));
      Shoot(name);
    };
    await(DropCode::MarkerPath(DropCode::DROP_TYPE_TOKEN_0, 0), &GameCode::objectUIWindowDrop,
          "window_drop_token");
    await(DropCode::MarkerPath(DropCode::DROP_TYPE_RICHMAN, 0), &GameCode::objectUIWindowDrop,
          "window_drop_rich_man");
    await("DeliveryAgentTarget/Target_Spot", &GameCode::objectUIWindowDelivery, "window_delivery");
  }

  void Interruptions() {
    Enter(PreparedSave().With("data_complete[0]", game_.Data().GetDataMap_ClearComplete(0)));
    Shoot("hud_first_clear");
    Enter(PreparedSave().With("data_complete[0]", game_.Data().GetDataMap_MaxComplete(0)));
    Nudge();
    Shoot("hud_stage_complete");
    game_.device.network_reachable = false;
    WaitFor(*Play().objectUIWindowWifiError);
    Shoot("window_network_error");
    game_.device.network_reachable = true;
  }

  GameCode& Play() { return game_.Get<GameCode>("GameCode"); }

  void Enter(const PreparedSave& save) {
    if (game_.Running()) game_.Quit();
    game_.Start(save);
    game_.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; });
    game_.RunFor(0.5s);
  }

  // With no breaks to get in the way.
  void StartAt(const Object& place) {
    Enter(PreparedSave()
              .With("data_position_x[0]", place.Position().x)
              .With("data_position_z[0]", place.Position().z)
              .With("data_purchase_noads", 1));
  }

  // The first touch of the stick, which starts the clocks of the offers.
  void Nudge() {
    const Vec2 size = game_.GetWorld().screen.size;
    game_.Drag(size * Vec2(0.5f, 0.6f), size * Vec2(0.5f, 0.615f), 0.05s);
  }

  void WaitFor(const Object& group) {
    const auto showing = [&] { return group.Active() && group.Get<UiGroup>().color.a == 1; };
    if (!game_.RunUntil(showing, 10min)) throw std::runtime_error(group.Path() + " never showed");
  }

  void Shoot(const std::string& name) {
    game_.RunFor(1.2s);
    game_.Screenshot(folder_ / (name + ".png"));
    ++taken_;
  }

  // Taps `button`, takes a picture, and closes `card` if one is named.
  void Visit(const std::string& button, const std::string& name, const std::string& card = "") {
    game_.TapWhenReady(button);
    Shoot(name);
    if (!card.empty()) Close(card);
  }

  void Close(const std::string& card) { game_.TapWhenReady(card + "/btn_close"); }

  GameDriver& game_;
  std::filesystem::path folder_;
  int taken_ = 0;
};

}  // namespace

int TakeWindowShots(GameDriver& game, const std::string& folder) {
  return WindowTour(game, folder).Run();
}

}  // namespace tide
