#pragma once

// What the player keeps between runs. Each field is stored under its own name, followed by its
// indexes in square brackets; saved_values.cpp lists them for loading, saving and resetting.

#include <array>
#include <string>
#include <vector>

#include "game/boot_data/data_code.h"

namespace tide {

class Preferences;

// The values that belong to no stage, as they are on a first run.
struct GlobalValues {
  static constexpr int kDailyStamps = 4;
  static constexpr int kSkins = 16;
  enum StampStatus { kStampWaiting, kStampClaimable, kStampClaimed };

  int data_play_count = 0;
  float data_volume = 1;
  int data_vib = 1;
  int data_map_index = 0;
  int data_interstitial_count = 0;
  int data_reward_count = 0;
  int data_break_time_count = 0;
  int data_sub_shop_show = 0;
  int data_purchase_noads = 0;
  int data_purchase_vip_pack = 0;
  int data_purchase_ads_free_pack = 0;
  int data_purchase_fund_manager = 0;
  int data_purchase_fund_ceo = 0;
  int data_purchase_subscription_vip = 0;
  // What the store charged and the back-end has yet to answer for, and what it granted.
  std::string data_purchase_unfinished_pack;
  std::string data_purchase_unfinished_token;  // protected, as the next
  std::string data_purchase_granted_tokens;
  int data_ticket = 0;
  int data_quilmer_ticket = 0;
  int data_token = 0;
  std::string data_quit_unixtime;
  int data_quit_utc = 0;  // 1: the quit time counts UTC seconds; earlier builds counted local ones
  std::string data_shop_daily_day;
  int data_shop_daily_current = 0;
  int data_shop_daily_sec = 0;
  std::array<int, kDailyStamps> data_shop_daily_status{};  // 0 waiting, 1 claimable, 2 claimed
  std::array<int, kSkins> data_skin_status{};  // 0 locked, 1 owned and new, 2 owned and seen
  std::array<int, kSkins> data_skin_token{};   // tokens paid toward each
  int data_selected_skin_index = 0;
  int data_first_tap_complete = 0;
  int data_first_tap_skin = 0;
};

// The values of every stage slot.
struct StageValues {
  static constexpr int kUpgradeKinds = 3;
  // Every upgrade goes from level 0 to this one.
  static constexpr int kTopUpgradeLevel = 5;
  // The most fish or dirt that the cart carries.
  static constexpr int kCarriedMax = 32;
  // The most goods or lots that the counter, the drive-thru and the packing station hold.
  static constexpr int kStationMax = 50;
  // The boxes that the packing station makes into one lot.
  static constexpr int kBoxesPerLot = 4;
  static constexpr int kFundLevels = 11;
  static constexpr int kMapTokens = 4;

  template <class T>
  using PerStage = std::array<T, DataCode::MAP_MAX>;
  template <int kColumns>
  using Grid = PerStage<std::array<int, kColumns>>;

  // The shopkeeper: money, the load in the cart, and the place to continue from.
  PerStage<int> data_money{};
  PerStage<int> data_bush{};
  PerStage<int> data_stock{};
  PerStage<int> data_dust{};
  PerStage<int> data_lot{};
  PerStage<float> data_position_x{};
  PerStage<float> data_position_z{};

  // Upgrades and extra hands.
  Grid<kUpgradeKinds> data_upgrade_staff_level{};
  Grid<kUpgradeKinds> data_upgrade_myself_level{};
  PerStage<int> data_drop_worker_add{};
  PerStage<int> data_drop_staff_add{};

  // What has happened for the first time.
  PerStage<int> data_focus_vip_customer{};
  PerStage<int> data_focus_vip_car{};
  PerStage<int> data_focus_drop_richman{};
  PerStage<int> data_focus_delivery{};
  PerStage<int> data_bush_first_in{};
  PerStage<int> data_stock_first_get{};
  PerStage<int> data_stock_first_put{};
  PerStage<int> data_stock_first_sell{};
  PerStage<int> data_dust_first_get{};
  PerStage<int> data_dust_first_destroy{};
  PerStage<int> data_counter_first_lvup{};
  PerStage<int> data_site_first_lvup{};
  PerStage<int> data_stock_first_get2{};
  PerStage<int> data_stock_first_put2{};
  PerStage<int> data_lot_first_get{};
  PerStage<int> data_lot_first_put{};
  PerStage<int> data_lot_first_sell{};

  // Progress. `data_open` is 0 locked, 1 unlockable, 2 open.
  PerStage<int> data_open{};
  PerStage<int> data_clear{};
  PerStage<int> data_continue{};
  PerStage<int> data_complete{};
  PerStage<int> data_stage_notice{};
  PerStage<int> data_map_transaction{};
  PerStage<int> data_income{};
  PerStage<int> data_income_level{};

  // Facilities. `open_money` and `level_money` are paid in so far; `output_money` is the pile.
  PerStage<int> data_entrance_status{};
  PerStage<int> data_entrance_open_money{};
  PerStage<int> data_entrance_output_money{};
  Grid<DataCode::MAP_ON_TABLE_MAX> data_table_status{};
  Grid<DataCode::MAP_ON_TABLE_MAX> data_table_open_money{};
  Grid<DataCode::MAP_ON_TABLE_MAX> data_table_output_money{};
  Grid<DataCode::MAP_ON_TABLE_MAX> data_table_stock{};
  Grid<DataCode::MAP_ON_TABLE_MAX> data_table_dust{};
  Grid<DataCode::MAP_ON_PRODUCT_MAX> data_product_status{};
  Grid<DataCode::MAP_ON_PRODUCT_MAX> data_product_open_money{};
  Grid<DataCode::MAP_ON_PRODUCT_MAX> data_product_level_money{};
  Grid<DataCode::MAP_ON_PRODUCT_MAX> data_product_output_money{};
  Grid<DataCode::MAP_ON_PRODUCT_MAX> data_product_level{};
  Grid<DataCode::MAP_ON_PRODUCT_MAX> data_product_bush{};
  Grid<DataCode::MAP_ON_PRODUCT_MAX> data_product_stock{};
  PerStage<int> data_site_status{};
  PerStage<int> data_site_open_money{};
  PerStage<int> data_site_level_money{};
  PerStage<int> data_site_level{};
  PerStage<int> data_counter_status{};
  PerStage<int> data_counter_open_money{};
  PerStage<int> data_counter_level_money{};
  PerStage<int> data_counter_output_money{};
  PerStage<int> data_counter_level{};
  PerStage<int> data_counter_stock{};
  PerStage<int> data_dust_box_status{};
  Grid<DataCode::MAP_ON_OFFICE_MAX> data_office_status{};
  Grid<DataCode::MAP_ON_OFFICE_MAX> data_office_open_money{};
  PerStage<int> data_drive_thru_status{};
  PerStage<int> data_drive_thru_open_money{};
  PerStage<int> data_drive_thru_level_money{};
  PerStage<int> data_drive_thru_output_money{};
  PerStage<int> data_drive_thru_level{};
  PerStage<int> data_drive_thru_lot{};
  PerStage<int> data_package_status{};
  PerStage<int> data_package_open_money{};
  PerStage<int> data_package_level_money{};
  PerStage<int> data_package_level{};
  PerStage<int> data_package_stock{};
  PerStage<int> data_package_box_in_stock{};
  PerStage<int> data_package_lot{};

  // Rewards taken.
  Grid<kFundLevels> data_fund_normal_get{};
  Grid<kFundLevels> data_fund_manager_get{};
  Grid<kFundLevels> data_fund_ceo_get{};
  Grid<kMapTokens> data_map_on_token{};

  // The whole seconds left of each boost, rounded up; they run on when the stage is played again.
  PerStage<int> data_boost_speed_sec{};
  PerStage<int> data_boost_capacity_sec{};
  PerStage<int> data_boost_x2_sec{};
};

// Both loads give the keys of numbers that held no number at all: they read as 0, as a missing
// key does.
std::vector<std::string> LoadGlobals(GlobalValues& values, const Preferences& store);
void SaveGlobals(const GlobalValues& values, Preferences& store);

// These throw for a stage that is not a slot.
std::vector<std::string> LoadStage(StageValues& values, int stage, const Preferences& store);
void SaveStage(const StageValues& values, int stage, Preferences& store);
void ResetStage(StageValues& values, int stage);

}  // namespace tide
