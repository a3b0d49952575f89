/*
 * Binds the names and order of the balance document to the fields of DataCode, and finds rows in
 * the tables that mix several stages. Settings and Tables tell a reader where each value goes. The
 * row lookups then use the getters to turn a stage and slot, or a stage, type and level, into the
 * row index that the other getters take.
 */
#include "game/boot_data/data_code.h"

#include "game/boot_data/amounts.h"

namespace tide {
namespace {

// Each entry pairs a member name in the document with the field it fills. The field's type also
// picks the variant's alternative: the five base speeds are floats, the rest integers. Changing a
// field between int and float therefore changes how its number is to be read.
constexpr DataCode::Setting kSettings[] = {
    {"Android_break_time0", &DataCode::BREAK_TIME0},
    {"Android_break_time1", &DataCode::BREAK_TIME1},
    {"Android_break_time2", &DataCode::BREAK_TIME2},
    {"Android_break_time_refresh", &DataCode::BREAK_TIME_REFRESH},
    {"Android_use_app_open_ad", &DataCode::USE_APP_OPEN_AD},
    {"Android_use_zkad", &DataCode::USE_ZKAD},
    {"Android_use_odeeo_icon_ad", &DataCode::USE_ODEEO_ICON_AD},
    {"Android_use_odeeo_icon_ad_timer", &DataCode::USE_ODEEO_ICON_AD_TIMER},
    {"Android_speed_time", &DataCode::SPEED_TIME},
    {"mob_base_speed", &DataCode::MOB_BASE_SPEED},
    {"customer_base_speed", &DataCode::CUSTOMER_BASE_SPEED},
    {"worker_base_speed", &DataCode::WORKER_BASE_SPEED},
    {"car_base_speed", &DataCode::CAR_BASE_SPEED},
    {"delivery_base_speed", &DataCode::DELIVERY_BASE_SPEED},
    {"drop_speed_time", &DataCode::DROP_SPEED_TIME},
    {"drop_speed_show_time", &DataCode::DROP_SPEED_SHOW_TIME},
    {"drop_speed_multi", &DataCode::DROP_SPEED_MULTI},
    {"drop_speed_equipment_time", &DataCode::DROP_SPEED_EQUIPMENT_TIME},
    {"drop_capacity_time", &DataCode::DROP_CAPACITY_TIME},
    {"drop_capacity_show_time", &DataCode::DROP_CAPACITY_SHOW_TIME},
    {"drop_capacity_multi", &DataCode::DROP_CAPACITY_MULTI},
    {"drop_capacity_equipment_time", &DataCode::DROP_CAPACITY_EQUIPMENT_TIME},
    {"drop_money_time", &DataCode::DROP_MONEY_TIME},
    {"drop_money_show_time", &DataCode::DROP_MONEY_SHOW_TIME},
    {"drop_worker_time", &DataCode::DROP_WORKER_TIME},
    {"drop_worker_show_time", &DataCode::DROP_WORKER_SHOW_TIME},
    {"drop_staff_time", &DataCode::DROP_STAFF_TIME},
    {"drop_staff_show_time", &DataCode::DROP_STAFF_SHOW_TIME},
    {"drop_richman_time", &DataCode::DROP_RICHMAN_TIME},
    {"drop_richman_show_time", &DataCode::DROP_RICHMAN_SHOW_TIME},
    {"drop_x2_time", &DataCode::DROP_X2_TIME},
    {"drop_x2_show_time", &DataCode::DROP_X2_SHOW_TIME},
    {"drop_x2_equipment_time", &DataCode::DROP_X2_EQUIPMENT_TIME},
    {"time_out_money_time", &DataCode::TIME_OUT_MONEY_TIME},
    {"time_out_money_ignore_time", &DataCode::TIME_OUT_MONEY_IGNORE_TIME},
    {"time_out_money_show_percent", &DataCode::TIME_OUT_MONEY_SHOW_PERCENT},
    {"vip_customer_time", &DataCode::VIP_CUSTOMER_TIME},
    {"vip_car_time", &DataCode::VIP_CAR_TIME},
    {"delivery_time", &DataCode::DELIVERY_TIME},
    {"delivery_show_time", &DataCode::DELIVERY_SHOW_TIME},
    {"output_money_multi", &DataCode::OUTPUT_MONEY_MULTI},
    {"game_mode0", &DataCode::GAME_MODE0},
};

}  // namespace

int DataCode::BreakTimeAfter(int breaks) const {
  constexpr int kLastEarlyBreak = 5;
  if (breaks == 0) return BREAK_TIME0;
  // Counts 1 to 5 give BREAK_TIME1. From 6 on it is BREAK_TIME2, which a negative count would get
  // as well.
  return breaks >= 1 && breaks <= kLastEarlyBreak ? BREAK_TIME1 : BREAK_TIME2;
}

int DataCode::TableRow(int stage, int slot) const {
  return FirstRow(TABLE_MAX, [&](int row) {
    // The stage is compared first, so the slot cell is parsed only in rows of that stage. A slot
    // out of range in another stage's row does not make this lookup throw.
    return GetDataTable_MapIndex(row) == stage && GetDataTable_TableIndex(row) == slot;
  });
}

int DataCode::ProductRow(int stage, int slot) const {
  return FirstRow(PRODUCT_MAX, [&](int row) {
    return GetDataProduct_MapIndex(row) == stage && GetDataProduct_ProductIndex(row) == slot;
  });
}

int DataCode::OfficeRow(int stage, int slot) const {
  return FirstRow(OFFICE_MAX, [&](int row) {
    return GetDataOffice_MapIndex(row) == stage && GetDataOffice_OfficeIndex(row) == slot;
  });
}

int DataCode::UpgradeRow(int stage, std::string_view type, int level) const {
  return FirstRow(UPGRADE_MAX, [&](int row) {
    // The level is parsed only once stage and type match. The type must match exactly, including
    // its case.
    return GetDataUpgrade_MapIndex(row) == stage && GetDataUpgrade_Type(row) == type &&
           GetDataUpgrade_Level(row) == level;
  });
}

// The span views a constant array, so it stays valid for the whole run.
std::span<const DataCode::Setting> DataCode::Settings() { return kSettings; }

std::array<BalanceTable*, kTableLayouts.size()> DataCode::Tables() {
  // The order must follow kTableLayouts, since position is all that ties a pointer to its layout.
  // If a layout is added there without a pointer here, the last element is null and the code still
  // compiles. The pointers are to members, so they last only as long as this DataCode.
  return {&DATA_MAP_TABLE,     &DATA_ENTRANCE_TABLE, &DATA_TABLE_TABLE,   &DATA_PRODUCT_TABLE,
          &DATA_SITE_TABLE,    &DATA_COUNTER_TABLE,  &DATA_OFFICE_TABLE,  &DATA_DRIVE_THRU_TABLE,
          &DATA_PACKAGE_TABLE, &DATA_UPGRADE_TABLE,  &DATA_DELIVERY_TABLE};
}

}  // namespace tide
