/*
 * Forces saved indexes into the range of what they index, so that later lookups need no check of
 * their own. MendIndexes does this for the global values and MendLevels for one stage; both end in
 * Mend, which works with a count of valid values. Many level counts come from the balance in
 * DataCode, so it must be filled before MendLevels runs.
 */
#include "game/boot_data/saved_indexes.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tide {
namespace {

// Valid values are 0 to count - 1, so `count` must be at least 1 for the clamp to have a range.
// With a count of 6, a saved 9 becomes 5 and a saved -2 becomes 0.
void Mend(int& index, int count, std::string_view name) {
  const int valid = std::clamp(index, 0, count - 1);
  if (valid != index) LogWarning("the saved {} is {}, out of range; using {}", name, index, valid);
  index = valid;
}

// A machine that the stage has no row for goes by the first row, as it does in play.
int ProductLevels(const DataCode& data, int stage, int machine) {
  const auto& table = data.DATA_PRODUCT_TABLE;
  for (int row = 0; row < DataCode::PRODUCT_MAX; ++row) {
    // The -1 for a missing cell matches no stage or machine, as both count from 0.
    if (table.IntOr(row, "MapIndex", -1) == stage &&
        table.IntOr(row, "ProductIndex", -1) == machine) {
      return data.GetDataProduct_MaxLevelIndex(row);
    }
  }
  return data.GetDataProduct_MaxLevelIndex(0);
}

// A level needs an entry in all three columns, so the shortest decides: counts of 10, 10 and 8
// leave levels 0 to 7.
int IncomeLevels(const DataCode& data, int stage) {
  const auto& table = data.DATA_MAP_TABLE;
  return std::min({table.Count(stage, "IncomeUpgradeMoneys"), table.Count(stage, "IncomeMax"),
                   table.Count(stage, "Per10Sec")});
}

}  // namespace

void MendIndexes(GlobalValues& values) {
  Mend(values.data_map_index, DataCode::USE_MAP_MAX, "data_map_index");
  Mend(values.data_selected_skin_index, GlobalValues::kSkins, "data_selected_skin_index");
  // One past the last stamp means that all are taken.
  Mend(values.data_shop_daily_current, GlobalValues::kDailyStamps + 1, "data_shop_daily_current");
}

void MendLevels(StageValues& values, int stage, const DataCode& data) {
  // Adds the stage to the name in the warning; the machine or upgrade kind is not told.
  const auto mend = [stage](int& level, int count, std::string_view family) {
    Mend(level, count, fmt::format("{}[{}]", family, stage));
  };
  for (int& level : values.data_upgrade_staff_level[stage]) {
    // One more than the top level, because Mend takes a count: levels 0 to 5 are six values.
    mend(level, StageValues::kTopUpgradeLevel + 1, "data_upgrade_staff_level");
  }
  for (int& level : values.data_upgrade_myself_level[stage]) {
    mend(level, StageValues::kTopUpgradeLevel + 1, "data_upgrade_myself_level");
  }
  for (int i = 0; i < DataCode::MAP_ON_PRODUCT_MAX; ++i) {
    mend(values.data_product_level[stage][i], ProductLevels(data, stage, i), "data_product_level");
  }
  mend(values.data_income_level[stage], IncomeLevels(data, stage), "data_income_level");
  mend(values.data_site_level[stage], data.GetDataSite_MaxLevelIndex(stage), "data_site_level");
  mend(values.data_counter_level[stage], data.GetDataCounter_MaxLevelIndex(stage),
       "data_counter_level");
  mend(values.data_drive_thru_level[stage], data.GetDataDriveThru_MaxLevelIndex(stage),
       "data_drive_thru_level");
  mend(values.data_package_level[stage], data.GetDataPackage_MaxLevelIndex(stage),
       "data_package_level");
}

}  // namespace tide
