/*
 * Clamps loaded values to what play can reach and warns once for each key. Values are corrected in
 * place on every call, while `told_` remembers the keys already reported for as long as the mender
 * lives, so the same object has to be kept across loads for the warnings to stay single.
 * TellNotNumbers shares that memory with the range checks. Nothing here writes to the store; a
 * corrected value reaches it only with the next save.
 */
#include "game/boot_data/saved_value_mender.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace tide {
namespace {

// As an upper bound it lets every int pass, so only negative values are changed.
constexpr int kUnbounded = std::numeric_limits<int>::max();
constexpr int kMoneyMax = DataCode::MONEY_MAX;

}  // namespace

// Both bounds are valid values themselves, so an index needs its count less one as `high`.
void SavedValueMender::Mend(int& value, int low, int high, const std::string& key) {
  const int valid = std::clamp(value, low, high);
  // The key is inserted only when the value is out of range, as the second test is skipped
  // otherwise. The value is corrected below whether or not the warning was given before.
  if (valid != value && told_.insert(key).second) {
    LogWarning("the saved {} is {}, out of range; using {}", key, value, valid);
  }
  value = valid;
}

// Each column has a key of its own, so a row with two bad columns gives two warnings, such as for
// data_table_stock[1][0] and data_table_stock[1][3].
template <std::size_t kColumns>
void SavedValueMender::Mend(std::array<int, kColumns>& row, int low, int high,
                            const std::string& key) {
  for (std::size_t column = 0; column < kColumns; ++column) {
    Mend(row[column], low, high, fmt::format("{}[{}]", key, column));
  }
}

void SavedValueMender::TellNotNumbers(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // A key told of here is not told of again when its value is out of range, and the other way
    // round.
    if (told_.insert(key).second) LogWarning("the saved {} is no number; using 0", key);
  }
}

void SavedValueMender::MendGlobals(GlobalValues& values) {
  Mend(values.data_map_index, 0, DataCode::USE_MAP_MAX - 1, "data_map_index");
  Mend(values.data_selected_skin_index, 0, GlobalValues::kSkins - 1, "data_selected_skin_index");
  // One past the last stamp means that all are taken.
  Mend(values.data_shop_daily_current, 0, GlobalValues::kDailyStamps, "data_shop_daily_current");
  // A flag: any negative number becomes 0 and any number above 1 becomes 1.
  Mend(values.data_quit_utc, 0, 1, "data_quit_utc");
  Mend(values.data_ticket, 0, DataCode::TICKET_MAX, "data_ticket");
  Mend(values.data_quilmer_ticket, 0, DataCode::QUILMER_TICKET_MAX, "data_quilmer_ticket");
  Mend(values.data_token, 0, DataCode::TOKEN_MAX, "data_token");
  Mend(values.data_skin_token, 0, DataCode::TOKEN_MAX, "data_skin_token");
}

void SavedValueMender::MendStage(StageValues& values, int stage, int longest_boost) {
  using Stage = StageValues;
  // Builds the key in the form under which the value is stored, such as data_site_level[2].
  const auto key = [stage](const char* family) { return fmt::format("{}[{}]", family, stage); };
// The field's name serves both as the member and as the text of the key, so the two cannot differ.
// The type of the field picks the Mend for one int or the one for a row. A stage that is no slot
// throws at the first field, before anything is changed.
#define RANGE(field, low, high) Mend(values.field.at(stage), low, high, key(#field))
  RANGE(data_money, 0, kMoneyMax);
  RANGE(data_bush, 0, Stage::kCarriedMax);
  RANGE(data_stock, 0, kUnbounded);  // the most depends on the balance
  RANGE(data_dust, 0, Stage::kCarriedMax);
  RANGE(data_lot, 0, kUnbounded);
  RANGE(data_upgrade_staff_level, 0, Stage::kTopUpgradeLevel);
  RANGE(data_upgrade_myself_level, 0, Stage::kTopUpgradeLevel);
  RANGE(data_drop_worker_add, 0, kUnbounded);
  RANGE(data_drop_staff_add, 0, kUnbounded);
  RANGE(data_complete, 0, kUnbounded);
  RANGE(data_income, 0, kMoneyMax);
  // Levels that depend on the balance have no upper bound here, so a level above today's top is
  // kept as it was saved.
  RANGE(data_income_level, 0, kUnbounded);
  RANGE(data_entrance_open_money, 0, kMoneyMax);
  RANGE(data_entrance_output_money, 0, kUnbounded);
  RANGE(data_table_open_money, 0, kMoneyMax);
  RANGE(data_table_output_money, 0, kUnbounded);
  RANGE(data_table_stock, 0, kUnbounded);
  RANGE(data_table_dust, 0, kUnbounded);
  RANGE(data_product_open_money, 0, kMoneyMax);
  RANGE(data_product_level_money, 0, kMoneyMax);
  RANGE(data_product_output_money, 0, kUnbounded);
  RANGE(data_product_level, 0, kUnbounded);
  RANGE(data_product_bush, 0, kUnbounded);
  RANGE(data_product_stock, 0, kUnbounded);
  RANGE(data_site_open_money, 0, kMoneyMax);
  RANGE(data_site_level_money, 0, kMoneyMax);
  RANGE(data_site_level, 0, kUnbounded);
  RANGE(data_counter_open_money, 0, kMoneyMax);
  RANGE(data_counter_level_money, 0, kMoneyMax);
  RANGE(data_counter_output_money, 0, kUnbounded);
  RANGE(data_counter_level, 0, kUnbounded);
  RANGE(data_counter_stock, 0, Stage::kStationMax);
  RANGE(data_office_open_money, 0, kMoneyMax);
  RANGE(data_drive_thru_open_money, 0, kMoneyMax);
  RANGE(data_drive_thru_level_money, 0, kMoneyMax);
  RANGE(data_drive_thru_output_money, 0, kUnbounded);
  RANGE(data_drive_thru_level, 0, kUnbounded);
  RANGE(data_drive_thru_lot, 0, Stage::kStationMax);
  RANGE(data_package_open_money, 0, kMoneyMax);
  RANGE(data_package_level_money, 0, kMoneyMax);
  RANGE(data_package_level, 0, kUnbounded);
  RANGE(data_package_stock, 0, Stage::kStationMax);
  RANGE(data_package_box_in_stock, 0, Stage::kBoxesPerLot);
  RANGE(data_package_lot, 0, Stage::kStationMax);
  // The longest boost comes from the caller and holds for all three kinds; it must not be
  // negative, or the range would be empty.
  RANGE(data_boost_speed_sec, 0, longest_boost);
  RANGE(data_boost_capacity_sec, 0, longest_boost);
  RANGE(data_boost_x2_sec, 0, longest_boost);
#undef RANGE
}

}  // namespace tide
