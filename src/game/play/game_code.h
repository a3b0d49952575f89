#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/sprite.h"
#include "game/boot_data/amounts.h"
#include "game/boot_data/data_code.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/play_scene.h"
#include "game/boot_data/sound_code.h"
#include "game/boot_data/utility_code.h"
#include "game/shop_floor/area.h"
#include "game/shop_floor/item_pile.h"

namespace tide {

class AirCode;
class CarAgentCode;
class CounterCode;
class CustomerAgentCode;
class DeliveryAgentCode;
class DriveThruCode;
class DropCode;
class DustBoxCode;
class EntranceCode;
class FacilityCode;
class MaxCode;
class MobAgentCode;
class MyselfCode;
class NavSurface;
class OfficeCode;
class PackageCode;
struct PayPad;
class ProductCode;
class SiteCode;
class StaffAgentCode;
class SwipeAngleCode;
class TableCode;
class Toggle;
class WorkerAgentCode;

// The controller of the scene "game", in which one stage is played. It keeps nothing that outlives
// the scene: that is written into MainCode. Each duty below has a source file of its own.
class GameCode : public Component, public PlayScene {
 public:
  template <class T>
  using PerHaveType = std::array<T, DataCode::FISH_KIND_MAX>;
  // The two looks of a button: usable and not.
  using SpritePair = std::array<Sprite, 2>;
  static constexpr int kNoSlot = -1;
  // The tables whose opening brings the rich man's drop and the delivery client.
  static constexpr int kTableForRichMan = 2;
  static constexpr int kTableForDeliveries = 3;

  // ==== The main loop (game_code.cpp) and the stage's set-up (game_code_setup.cpp)
  static constexpr int STATE_NULL = 0;
  static constexpr int STATE_SETUP = 1000;
  static constexpr int STATE_IN = 2000;
  static constexpr int STATE_PLAY = 3000;
  static constexpr int STATE_OUT = 4000;

  Ref<MainCode> mainCode;
  Ref<DataCode> dataCode;
  Ref<UtilityCode> utilityCode;
  Ref<MaxCode> maxCode;
  SwipeAngleCode* swipeAngleCode = nullptr;
  MyselfCode* myselfCode = nullptr;
  AirCode* airCode = nullptr;

  std::array<Template, DataCode::MAP_MAX> prefabMap;
  PerHaveType<Template> prefabBush;
  PerHaveType<Template> prefabStock;
  PerHaveType<Template> prefabDust;
  PerHaveType<Template> prefabLot;
  Template prefabMoney;
  std::array<Object*, 2> prefabUpEffect{};

  Ref<NavSurface> _surface;
  Ref<Object> objectMap;
  Ref<EntranceCode> objectEntrance;
  Ref<SiteCode> objectSite;
  Ref<CounterCode> objectCounter;
  Ref<DustBoxCode> objectDustBox;
  Ref<DriveThruCode> objectDriveThru;
  Ref<PackageCode> objectPackage;
  // A slot is empty when the map has no such facility.
  std::array<Ref<TableCode>, DataCode::MAP_ON_TABLE_MAX> objectTable;
  std::array<Ref<ProductCode>, DataCode::MAP_ON_PRODUCT_MAX> objectProduct;
  std::array<Ref<OfficeCode>, DataCode::MAP_ON_OFFICE_MAX> objectOffice;
  // All of the above that the map has, in the order in which their arrows are weighed.
  std::vector<FacilityCode*> Facilities() const;

  Object* objectUICartain = nullptr;
  Object* objectUIStageBase = nullptr;      // the banner with the stage's name
  Object* objectUIStageComplete = nullptr;  // the banner for full points
  Object* objectUIMugen = nullptr;          // shows how to steer, until the first touch
  Object* objectUITokenInfo = nullptr;
  Object* objectUIButtonVideo = nullptr;
  std::array<Object*, 1> objectUIBlackCover{};

  int state = STATE_NULL;
  int sub = 0;
  bool first_move = false;  // the player has steered since the stage's banner
  int map_index = 0;
  int nav_mesh_refresh_count = 0;  // frames until the walkable surface is rebuilt

  void LateNavMeshRefresh(int _count) { nav_mesh_refresh_count = _count; }
  // Clears the stage and unlocks the next, as far as its points have come.
  void CheckComplete(int _map_index);
  // Moves the barriers of the first stage as its tables come on sale.
  void CheckKeepOut();
  void RefreshProducts();

  // ==== Money, items and progress (game_code_economy.cpp). Callers save afterwards.
  static constexpr int BUILD_NULL = 0;
  static constexpr int BUILD_ENTRANCE = 1000;
  static constexpr int BUILD_TABLE = 2000;
  static constexpr int BUILD_PRODUCT = 3000;
  static constexpr int BUILD_SITE = 4000;
  static constexpr int BUILD_COUNTER = 5000;
  static constexpr int BUILD_OFFICE = 6000;
  static constexpr int BUILD_DRIVE_THRU = 7000;
  static constexpr int BUILD_PACKAGE = 8000;

  // Each has the child "Particle Image"; all but the first, which is for points, also "Target".
  Object* objectCoinAttraction = nullptr;
  Object* objectCoinAttraction2 = nullptr;  // money
  Object* objectCoinAttraction3 = nullptr;  // tickets
  Object* objectCoinAttraction4 = nullptr;  // tokens

  int Money() const { return mainCode->data_money[map_index]; }
  void AddMoney(int _num);
  void RemoveMoney(int _num);
  bool CheckRemoveMoney(int _num) const { return Money() >= _num; }
  // Adds money with the flight to its bar, and saves.
  void GrantMoney(int amount);
  // One step towards the price `_max`, of which `_now` is paid.
  int CheckDeployMoney(int _max, int _now) const;
  // One of about `_bunbo` steps off a pile of `_max`, of which `_now` is taken.
  static int CheckGetMoney(int _max, float _bunbo, int _now);

  void AddBush(int _num) { AddToCart(Item::kBush, _num); }
  void AddStock(int _num) { AddToCart(Item::kStock, _num); }
  void AddDust(int _num) { AddToCart(Item::kDust, _num); }
  void AddLot(int _num) { AddToCart(Item::kLot, _num); }
  void RemoveBush(int _num) { RemoveFromCart(Item::kBush, _num); }
  void RemoveStock(int _num) { RemoveFromCart(Item::kStock, _num); }
  void RemoveDust(int _num) { RemoveFromCart(Item::kDust, _num); }
  void RemoveLot(int _num) { RemoveFromCart(Item::kLot, _num); }

  void AddComplete(int _num);
  bool CheckOpenRule(int _build, std::string_view _str) const;
  bool TableOpen(int table_index) const;
  // The only pad that the shopkeeper pays into. Of those that his feet are on, he chooses the one
  // whose square holds his middle, or else the nearest, when he comes to stand still; and he keeps
  // it until he moves, though it be paid up, levelled up or gone, so that no neighbour takes over.
  // Where the game has put him back, or where a pad comes up under him as he stands, none until he
  // steers.
  const PayPad* PadUnderfoot();

  // Flights to the bars of the HUD; with `_use_vec` they start at that screen pixel.
  void MoneyAddEffect(bool _use_vec, const Vec2& _vec = Vec2(0));
  void TicketAddEffect(bool _use_vec, const Vec2& _vec = Vec2(0));
  void TokenAddEffect(bool _use_vec, const Vec2& _vec = Vec2(0));
  void CompletePointAddEffect();

  void PlaySE(int effect) const { mainCode->soundCode->PlaySE(effect, false); }
  // These two drop a call that comes too soon after the last.
  void CheckAndPlaySE(int _index, bool _flag);
  void CheckAndPlayVib();

  // ==== Agents (game_code_agents.cpp). A new one takes the lowest empty slot.
  Template prefabMobAgent;
  Template prefabCustomerAgent;
  Template prefabWorkerAgent;
  Template prefabStaffAgent;
  Template prefabCarAgent;
  Template prefabDeliveryAgent;
  std::array<Ref<MobAgentCode>, DataCode::MOB_AGENT_MAX> objectMobAgent;
  std::array<Ref<CustomerAgentCode>, DataCode::CUSTOMER_AGENT_MAX> objectCustomerAgent;
  std::array<Ref<WorkerAgentCode>, DataCode::WORKER_AGENT_MAX> objectWorkerAgent;
  std::array<Ref<StaffAgentCode>, DataCode::STAFF_AGENT_MAX> objectStaffAgent;
  std::array<Ref<CarAgentCode>, DataCode::CAR_AGENT_MAX> objectCarAgent;
  Ref<DeliveryAgentCode> objectDeliveryAgent;
  StepTimer create_worker_agent_timer;

  int CheckMobAgentNum() const;
  int CheckWorkerAgentNum() const;
  int CheckStaffAgentNum() const;
  int CheckOnCounterInCustomerAgent() const;
  bool CheckVIPInCustomerAgent() const;
  bool CheckVIPInCarAgent() const;
  bool CheckStatusInCustomerAgent(int _status) const;
  bool CheckStatusInCarAgent(int _status) const;
  // The slot of the buyer who waits at the front of the queue, or kNoSlot.
  int CheckFirstWaitCustomerAgent() const;
  int CheckFirstWaitCarAgent() const;
  bool CheckStatusAndTableAndChairInCustomerAgent(int _status, int _table_index,
                                                  int _table_chair_index) const;
  int CheckStatusAndTableInCustomerAgent(int _status, int _table_index) const;

  // ==== Bonus drops and their timers on the HUD (game_code_drops.cpp)
  static constexpr int kSpeedTimer = 0;
  static constexpr int kCapacityTimer = 1;
  static constexpr int kX2Timer = 2;
  static constexpr int kRichManSubTimer = 0;
  static constexpr int kDeliverySubTimer = 1;

  Template prefabDrop;
  std::array<Ref<DropCode>, DataCode::DROP_MAX> objectDrop;
  std::array<Object*, 3> objectUIDropTimer{};
  std::array<Object*, 2> objectUIDropSubTimer{};

  int CheckStatusInDrop(int _type) const;
  int CheckPosInDrop(int _pos) const;
  // The marker for a new drop of that kind, or kNoSlot.
  int GetDropPosition(int _type) const;
  // A little more than the dearest table still lacks.
  int GetDropMoney();
  void ShowDropTimer(int _index, bool _flag);
  void ShowDropSubTimer(int _index, bool _flag);
  // Such as "1:05".
  static std::string GetShowTimer(float _timer);

  // ==== The HUD (game_code_hud.cpp)
  static constexpr int ARROW_LOOKING_WITH_MESSAGE_MAX = 200;

  // The x of the money, ticket and token bars, and of the ends of the flights to them.
  struct BarLayout {
    std::array<float, 3> bars;
    std::array<float, 3> targets;
  };
  static constexpr BarLayout kBarLayouts[] = {
      {{5, -70, -145}, {-43, -116, -192}},
      {{-115, -190, -265}, {-163, -236, -312}},  // beside the icon ad
  };

  // The currency bars, each with the text "base/tmp".
  Object* objectUIMoneyBase = nullptr;
  Object* objectUITicketBase = nullptr;
  Object* objectUITokenBase = nullptr;
  Object* objectUIMoneyBaseInShop = nullptr;
  Object* objectUITicketBaseInShop = nullptr;
  Object* objectUITokenBaseInShop = nullptr;
  Object* objectUIMoneyBaseInFund = nullptr;
  Object* objectUITicketBaseInFund = nullptr;
  Object* objectUITokenBaseInFund = nullptr;
  Object* objectUICompleteGauge = nullptr;
  Object* objectUIButtonStage = nullptr;
  Object* objectUIButtonShop = nullptr;
  Object* objectUIButtonSubShop = nullptr;
  Object* objectUIButtonFund = nullptr;
  Object* objectUIButtonSkin = nullptr;
  Object* objectUIArrowLookingWithMessage = nullptr;
  PerHaveType<Sprite> spriteStockIcon;
  PerHaveType<Sprite> spriteLotIcon;

  void Refresh() override;
  void SetArrowLookingWithMessagePowerShow(bool _flag);
  void ResetSomeUI(int _type) override;
  void TimeOutMoneyRefresh() {}
  // The picture of this stage's lots for Item::kLot, else that of its goods.
  const Sprite& ItemIcon(Item item) const;

  // ==== Windows (game_code_windows.cpp). One is open at a time, and the stick is off meanwhile.
  Object* objectUIWindowConfig = nullptr;
  std::array<Object*, 2> objectUIWindowUpgrade{};  // staff, shopkeeper
  Object* objectUIWindowDrop = nullptr;
  Object* objectUIWindowSpeedTime = nullptr;
  Object* objectUIWindowDelivery = nullptr;
  Object* objectUIWindowIncome = nullptr;
  Object* objectUIWindowWifiError = nullptr;
  Object* objectUIWindowShop = nullptr;
  Object* objectUIWindowSubShopVipPack = nullptr;
  Object* objectUIWindowSubShopAdsFreePack = nullptr;
  Object* objectUIWindowFund = nullptr;
  Object* objectUIWindowSkin = nullptr;
  Object* objectSkin3D = nullptr;

  bool CheckWindowOpen() const;
  void OpenWindowConfig(bool _flag);
  void OpenWindowUpgrade0(bool _flag) { OpenWindowUpgrade(0, _flag); }
  void OpenWindowUpgrade1(bool _flag) { OpenWindowUpgrade(1, _flag); }
  void OpenWindowDrop(bool _flag, int _index);
  void OpenWindowSpeedTime(bool _flag);
  void OpenWindowDelivery(bool _flag);
  void OpenWindowIncome(bool _flag);
  // With `_isPlus` the shop opens at the ticket packs.
  void OpenWindowShop(bool _flag, bool _isPlus);
  void OpenWindowSubShopVipPack(bool _flag);
  void OpenWindowSubShopAdsFreePack(bool _flag);
  void OpenWindowFund(bool _flag);
  void OpenWindowSkin(bool _flag);
  void OpenWindowWifiError(bool _flag);

  // ==== The buttons that open and close them (game_code_buttons.cpp)
  Object* objectUIDebugTmp = nullptr;

  void PushedButtonAddTicketPlus();
  void PushedButtonConfig();
  void PushedButtonConfigClose();
  void PushedButtonConfigInfo();
  void PushedButtonConfigTerms();
  void PushedButtonConfigRespawn();
  void PushedButtonStage();
  void PushedButtonShop();
  void PushedButtonShopClose();
  void PushedButtonSubShop();
  void PushedButtonSubShopVipPackClose();
  void PushedButtonSubShopAdsFreePackClose();
  void PushedButtonFund();
  void PushedButtonFundClose();
  void PushedButtonSkin();
  void PushedButtonSkinClose();
  void PushedButtonUpgradeClose();
  void PushedButtonDeliveryGet();
  void PushedButtonDeliveryClose();
  void PushedButtonWifiErrorRestart();
  void ChangedToggleSound(Toggle& toggle);
  void ChangedToggleVib(Toggle& toggle);
  // The developer's panel, which the configuration window hides.
  void PushedButtonDebug(int num);

  // ==== Rewards, paid for with a ticket or an ad (game_code_rewards.cpp)
  static constexpr int REWARD_TYPE_UPGRADE_STAFF_SPEED = 0;
  static constexpr int REWARD_TYPE_UPGRADE_STAFF_CAPACITY = 1;
  static constexpr int REWARD_TYPE_UPGRADE_STAFF_ADD = 2;
  static constexpr int REWARD_TYPE_UPGRADE_MYSELF_SPEED = 3;
  static constexpr int REWARD_TYPE_UPGRADE_MYSELF_CAPACITY = 4;
  static constexpr int REWARD_TYPE_UPGRADE_MYSELF_PROFIT = 5;
  static constexpr int REWARD_TYPE_DROP_SPEED = 10;
  static constexpr int REWARD_TYPE_DROP_CAPACITY = 11;
  static constexpr int REWARD_TYPE_DROP_MONEY = 12;
  static constexpr int REWARD_TYPE_DROP_WORKER = 13;
  static constexpr int REWARD_TYPE_DROP_STAFF = 14;
  static constexpr int REWARD_TYPE_DROP_RICHMAN = 15;
  static constexpr int REWARD_TYPE_DROP_X2 = 16;
  static constexpr int REWARD_TYPE_TIME_OUT_MONEY = 100;
  static constexpr int REWARD_TYPE_INCOME_MONEY = 200;
  static constexpr int REWARD_TYPE_SHOP_DAILY = 300;
  static constexpr int REWARD_TYPE_SPEED_TIME = 500;

  int reward_type = 0;  // of the ad in progress
  int reward_param = 0;
  int drop_index = 0;  // the slot of the drop whose window is open

  // Shows a rewarded ad, if one is ready. The main loop grants the reward when it returns.
  void CallReward(int _type, int _param, const std::string& _str);
  // Grants and saves the reward, in the same commit as the ticket that paid for it.
  void FinishReward(int _reward_type, bool _break_time_refresh);

  // ==== The windows that offer them (game_code_offers.cpp)
  void DropRefresh(int _index);
  void WindowSpeedTimeRefresh();
  void IncomeRefresh();
  void DeliveryRefresh();

  void PushedButtonDropClose();
  void PushedButtonDropPlay();
  void PushedButtonDropTicket();
  void PushedButtonDropGet();
  void PushedButtonSpeedTimeClose();
  void PushedButtonSpeedTimePlay();
  void PushedButtonSpeedTimeTicket();
  void PushedButtonIncomeGet();
  void PushedButtonIncomePlay();
  void PushedButtonIncomeTicket();
  void PushedButtonTimeOutMoney();

  // ==== Upgrades (game_code_upgrades.cpp)
  static constexpr int STAFF_SPEED = 0;
  static constexpr int STAFF_CAPACITY = 1;
  static constexpr int STAFF_ADD = 2;
  static constexpr int MYSELF_SPEED = 0;
  static constexpr int MYSELF_CAPACITY = 1;
  static constexpr int MYSELF_PROFIT = 2;
  static constexpr int kTopUpgradeLevel = StageValues::kTopUpgradeLevel;

  SpritePair spriteBtnPlay;
  SpritePair spriteBtnTicket;
  SpritePair spriteBtnMoney;

  // The row of the upgrade table; 0 when it has none.
  int GetUpgradeDataIndex(int _map_index, std::string_view _type_index, int _level_index) const;
  // The rows for the levels that this stage has reached in that column.
  int StaffRow(int column) const;
  int MyselfRow(int column) const;
  // Raise that column by one level, for `_money`.
  void UpgradeStaff(int _level_index, int _money);
  void UpgradeMyself(int _level_index, int _money);
  void UpgradeRefresh();
  // `row` is such as "Staff,Add" or "Myself,Profit".
  void PushedButtonUpgradeMoney(std::string_view row);
  void PushedButtonUpgradePlay(std::string_view row);

  // ==== The shop and its daily stamps (game_code_shop.cpp)
  struct Stamp {
    int money;
    int tickets;
    int wait_after;  // seconds until the next stamp
  };
  static constexpr Stamp kStamps[MainCode::kDailyStamps] = {
      {50, 0, 1200}, {500, 0, 1800}, {700, 0, 3600}, {0, 1, 0}};

  SpritePair spriteBtnPurchase;

  void ShopRefresh() override;
  void ShopDailyRefresh();
  void SubShopVipPackRefresh() override;
  void SubShopAdsFreePackRefresh() override;
  void PushedButtonShopDailyGet(int num);
  void PushedButtonShopDailyPlay();

  // ==== Skins (game_code_skins.cpp)
  // The panels stand a hair closer than the steps by which the list is moved; both agree on a look.
  static constexpr float kSkinPanelPitch = 979.0f / 7;
  static constexpr float kSkinScrollStep = 140;

  SpritePair spriteBtnToken;
  int skin_focus = 0;  // the look in the middle of the list; kNoSlot until that is worked out
  float skin_auto_scroll_target = 0;

  void SkinRefresh();
  void SkinSelectRefresh();
  void SetSkinModel(int index);
  void PushedButtonSkinAddTokenButton(int index);
  void PushedButtonSkinSelect(int index);

  // ==== The fund (game_code_fund.cpp)
  static constexpr int kPointsPerFundLevel = 10;

  std::array<Sprite, 24> spriteImageTypes;
  std::array<Sprite, 2> spriteLamp;  // dark, lit

  void FundRefresh() override;
  void PopupFundManagerRefresh() override;
  void PopupFundCEORefresh() override;
  static int GetMoneySpriteIndex(int param);
  static int GetTicketSpriteIndex(int param);
  void PushedButtonFundNormalGet(int num);
  void PushedButtonFundManagerGet(int num);
  void PushedButtonFundCEOGet(int num);
  void PushedButtonFundManager();
  void PushedButtonFundManagerClose();
  void PushedButtonFundCEO();
  void PushedButtonFundCEOClose();

  // ==== Breaks and other timed things (game_code_timers.cpp)
  Object* objectUIBreakTimeCountBase = nullptr;
  Object* objectUIButtonTimeOutMoney = nullptr;

  void FinishInterstitial(int _type);
  void ResetBreakTimeCountBase() override;
  // Brings out the button that offers what a table still lacks, unless it came lately.
  void OfferMissingMoney(int amount);

 private:
  // --- The main loop and the set-up
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnSuspend() override;
  void OnQuit() override;
  void HideInterface();
  void Enter(int next_state);
  // True when an ad has the frame to itself.
  bool PollAds();
  void LoadStage();
  void SetUpStage();
  void HideMarkers();
  void BindFacilities();
  void RefreshFacilities();
  void UpdateIn();
  void UpdatePlay();
  void UpdateFirstTouch();
  void ApplyPerks();
  void RunTicks();
  void UpdateOut();
  void SaveNow() const { mainCode->SaveData(true, map_index); }
  void SaveLater() const { mainCode->SaveData(false, map_index); }
  // Writes the stage and the global values together, so that no crash lets a prize be taken twice
  // or loses one that was paid for.
  void SaveClaim() const;
  bool AdsWanted() const { return !mainCode->CheckEveryTimeNoAds(); }
  bool CameraBusy() const;

  float half_sec_timer = 0;
  bool half_sec = false;
  float full_sec_timer = 0;
  bool full_sec = false;

  // --- Economy
  void AddToCart(Item item, int amount);
  void RemoveFromCart(Item item, int amount);
  void FlyToBar(Object& attraction, bool from_pixel, const Vec2& pixel);

  float se_timer = 0;
  float vib_timer = 0;

  // --- Agents and drops
  void StartSpawnTimers();
  void UpdateAgents();
  void CreateMobAgent();
  void DestroyMobAgent();
  void CreateCustomerAgent();
  void DestroyCustomerAgent();
  void CreateWorkerAgent();
  void DestroyWorkerAgent();
  void CreateStaffAgent();
  void DestroyStaffAgent();
  void CreateCarAgent();
  void DestroyCarAgent();
  void CreateDeliveryAgent();
  void DestroyDeliveryAgent();
  // Without those won from drops.
  int HiredWorkers() const;
  int HiredStaff() const;

  void UpdateDrops();
  bool DropDue(int type) const;
  void CreateDrop(int _type);
  void DestroyDrop();
  void RunDropCoolDowns();
  void UpdateDropTimer();
  void UpdateDropSubTimer();

  StepTimer create_mob_agent_timer;
  StepTimer create_customer_agent_timer;
  StepTimer create_staff_agent_timer;
  StepTimer create_car_agent_timer;

  // --- The HUD and the windows
  void ShowWallet(Object& money_bar, Object& ticket_bar, Object& token_bar) const;
  void RefreshStageButton();
  void RefreshSkinButton();
  void RefreshHint();
  void RefreshSubShopButton();

  enum class During { kAnything, kCalmCamera };
  // Sets the window's flag and switches the stick. False when the opening is refused.
  bool SwitchWindow(bool& window, bool open, During during = During::kAnything);
  void OpenWindowUpgrade(int index, bool open);
  void SlidePackOffer(Object& window, bool open);
  void OpenPackOffer();
  bool OwnsAPack() const;

  bool window_config = false;
  bool window_upgrade = false;
  bool window_drop = false;
  bool window_speed_time = false;
  bool window_delivery = false;
  bool window_income = false;
  bool window_shop = false;
  bool window_sub_shop_vip_pack = false;
  bool window_sub_shop_ads_free_pack = false;
  bool window_fund = false;
  bool window_skin = false;
  bool window_wifi_error = false;

  // --- Rewards and offers
  static constexpr int kIncomeRewardFactor = 2;
  static std::string PlacementOf(int type);
  // Grants the reward that a rewarded ad has earned, if it has not been. False when there is none.
  bool PayEarnedReward();
  // From the request for a rewarded ad until its reward is granted, no offer can be taken.
  bool AdUnderWay() const;
  bool HasTicket() const { return mainCode->CheckRemoveTicket(1); }
  void TakeByAd(int type);
  void TakeByTicket(int type);
  void TakeByTicketOrAd(int type);
  void GrantReward(int type);
  void GrantDrop(int type);
  void GrantIncome(int factor);
  void CloseSpeedTime();
  void GrantDailyStamp();
  void StartBoost(float& timer, int hud_timer, int seconds);
  void WearSpeedBoots(int seconds);
  // Null unless a drop's window is open.
  DropCode* OfferedDrop() const;
  void RemoveOfferedDrop();

  // --- Upgrades, shop, skins and fund
  struct UpgradeLine;
  // The row of that level, or of the highest below it that the balance has.
  int UpgradeRowAtOrBelow(std::string_view type, int level) const;
  // None when the balance has no row of that level.
  std::optional<int> UpgradeRowOf(std::string_view type, int level) const;
  void RefreshUpgradeLine(const UpgradeLine& line);
  // False when the level is already at the top, and nothing was paid.
  bool RaiseLevel(int& level, int price);

  using enum GlobalValues::StampStatus;
  void RunDailyClock();
  void ShowPackButton(Object& button, const std::string& price, bool owned) const;

  enum SkinStatus { kSkinLocked, kSkinNew, kSkinOwned };
  void ScrollToSkin(int index);
  void ShowSkinUnlock(int index);
  void InvokeSkinOpen();

  struct FundTrack;
  bool FundLevelReached(const FundTrack& track, int level) const;
  bool FundClaimable(const FundTrack& track, int level) const;
  bool AnyFundClaimable() const;
  void RefreshFundLevel(const FundTrack& track, int level);
  void ClaimFund(const FundTrack& track, int level);
  void SwitchFundPopup(std::string_view popup, bool open);

  // --- Timed things. The statuses are those of `time_out_money_status`.
  enum TimeOutMoney { kIdle, kAsked, kComing, kOffered, kLeaving, kResting };
  static constexpr float kNetworkCheckSeconds = 10;
  bool MissingMoneyOffered() const;
  void WithdrawMissingMoney();
  void RunBreakTime();
  void RunSpeedTime();
  void RunTimeOutMoney();
  void RunNetworkCheck();
  void RunIconAd();
  void ShowIconAd();

  StepTimer wifi_error_timer;
  bool count_down_start = false;
  int interstitial_type = 0;  // 0, the break, is the only kind
};

}  // namespace tide
