// DataCode: one walk through what play reads of the balance, cell by cell through the getters, so
// that a document that a stage could not use is refused while it is downloaded. It reads no more
// than play: unused rows, cells that no one reads, and those that cannot fail (the texts that are
// compared rather than drawn, and the zoom switch) go unread.

#include <algorithm>
#include <span>
#include <string_view>

#include "game/boot_data/data_code.h"
#include "game/boot_data/saved_values.h"

namespace tide {
namespace {

using Cell = int (DataCode::*)(int index) const;
using Entry = int (DataCode::*)(int index, int level) const;
using Seconds = float (DataCode::*)(int index, int level) const;

// The cells of a stage's own rows that play reads, whatever the player has done there.
constexpr Cell kStageCells[] = {
    &DataCode::GetDataMap_ClearComplete,     &DataCode::GetDataMap_MaxComplete,
    &DataCode::GetDataMap_TutorialArrow,     &DataCode::GetDataMap_TutorialMessage,
    &DataCode::GetDataMap_TutorialFocus,     &DataCode::GetDataMap_BonusMoney,
    &DataCode::GetDataMap_HaveType,          &DataCode::GetDataEntrance_FreeMoney,
    &DataCode::GetDataEntrance_UnlockMoney,  &DataCode::GetDataEntrance_CompletePoint,
    &DataCode::GetDataSite_UnlockMoney,      &DataCode::GetDataSite_CompletePoint,
    &DataCode::GetDataCounter_UnlockMoney,   &DataCode::GetDataCounter_CompletePoint,
    &DataCode::GetDataDriveThru_UnlockMoney, &DataCode::GetDataDriveThru_CompletePoint,
    &DataCode::GetDataPackage_UnlockMoney,   &DataCode::GetDataPackage_CompletePoint,
    &DataCode::GetDataDelivery_Min,          &DataCode::GetDataDelivery_Max,
    &DataCode::GetDataDelivery_Money,
};

// Lists of a stage's map row that play reads so many entries of.
struct StageList {
  Entry entry;
  int entries;
};

constexpr StageList kStageLists[] = {
    {&DataCode::GetDataMap_FundNormalTypes, StageValues::kFundLevels},
    {&DataCode::GetDataMap_FundNormalParams, StageValues::kFundLevels},
    {&DataCode::GetDataMap_FundManagerTypes, StageValues::kFundLevels},
    {&DataCode::GetDataMap_FundManagerParams, StageValues::kFundLevels},
    {&DataCode::GetDataMap_FundCEOTypes, StageValues::kFundLevels},
    {&DataCode::GetDataMap_FundCEOParams, StageValues::kFundLevels},
    {&DataCode::GetDataMap_MapOnToken, StageValues::kMapTokens},
};

// A facility with levels, from 0 to one below `count`; a saved level above them is read at the
// top. The price of the next level is read below the top; the other lists at every level, but the
// work speed of a facility with a hired hand only at the levels that have one.
struct Levels {
  Cell count;
  Entry price;
  Entry each_level = nullptr;
  Entry hired = nullptr;
  Seconds speed = nullptr;
};

constexpr Levels kSiteLevels{&DataCode::GetDataSite_MaxLevelIndex,
                             &DataCode::GetDataSite_LevelUpMoneys,
                             &DataCode::GetDataSite_LevelWorkerNums};
constexpr Levels kProductLevels{
    &DataCode::GetDataProduct_MaxLevelIndex, &DataCode::GetDataProduct_LevelUpMoneys,
    &DataCode::GetDataProduct_LevelStocks, nullptr, &DataCode::GetDataProduct_LevelWorkSpeeds};
constexpr Levels kStaffedLevels[] = {
    {&DataCode::GetDataCounter_MaxLevelIndex, &DataCode::GetDataCounter_LevelUpMoneys, nullptr,
     &DataCode::GetDataCounter_LevelUpTypes, &DataCode::GetDataCounter_LevelWorkSpeeds},
    {&DataCode::GetDataDriveThru_MaxLevelIndex, &DataCode::GetDataDriveThru_LevelUpMoneys, nullptr,
     &DataCode::GetDataDriveThru_LevelUpTypes, &DataCode::GetDataDriveThru_LevelWorkSpeeds},
    {&DataCode::GetDataPackage_MaxLevelIndex, &DataCode::GetDataPackage_LevelUpMoneys, nullptr,
     &DataCode::GetDataPackage_LevelUpTypes, &DataCode::GetDataPackage_LevelWorkSpeeds},
};

// The cells of a found row that play reads.
constexpr Cell kTableCells[] = {&DataCode::GetDataTable_UnlockMoney,
                                &DataCode::GetDataTable_CompletePoint,
                                &DataCode::GetDataTable_Chair};
constexpr Cell kProductCells[] = {&DataCode::GetDataProduct_UnlockMoney,
                                  &DataCode::GetDataProduct_CompletePoint};
constexpr Cell kOfficeCells[] = {&DataCode::GetDataOffice_UnlockMoney,
                                 &DataCode::GetDataOffice_CompletePoint};
constexpr Cell kUpgradeCells[] = {
    &DataCode::GetDataUpgrade_SpeedMoney,    &DataCode::GetDataUpgrade_SpeedParam,
    &DataCode::GetDataUpgrade_CapacityMoney, &DataCode::GetDataUpgrade_CapacityParam,
    &DataCode::GetDataUpgrade_SubMoney,      &DataCode::GetDataUpgrade_SubParam0,
};

void ReadCells(const DataCode& data, std::span<const Cell> cells, int index) {
  for (const Cell cell : cells) (data.*cell)(index);
}

void ReadLevels(const DataCode& data, const Levels& levels, int index) {
  const int count = (data.*levels.count)(index);
  for (int level = 0; level < count; ++level) {
    if (level < count - 1) (data.*levels.price)(index, level);
    if (levels.each_level) (data.*levels.each_level)(index, level);
    const bool works = !levels.hired || (data.*levels.hired)(index, level) != 0;
    if (levels.speed && works) (data.*levels.speed)(index, level);
  }
}

// Idle income is read at each of its levels; a saved level above them is read at the top.
void ReadIncome(const DataCode& data, int stage) {
  for (int level = 0; level < data.IncomeLevelCount(stage); ++level) {
    data.GetDataMap_IncomeUpgradeMoneys(stage, level);
    data.GetDataMap_IncomeMax(stage, level);
    data.GetDataMap_Per10Sec(stage, level);
  }
}

// A stage's map has its tables in the slots from 0 up to the highest that its rows name.
int TableSlots(const DataCode& data, int stage) {
  int slots = 0;
  for (int row = 0; row < DataCode::TABLE_MAX; ++row) {
    if (data.DATA_TABLE_TABLE.IntOr(row, "MapIndex", -1) != stage) continue;
    slots = std::max(slots, data.GetDataTable_TableIndex(row) + 1);
  }
  return slots;
}

void ReadRows(const DataCode& data, int stage) {
  const int tables = TableSlots(data, stage);
  for (int slot = 0; slot < tables; ++slot) {
    const int row = data.TableRow(stage, slot);
    ReadCells(data, kTableCells, row);
    if (stage == 0) data.GetDataTable_KeepOutStatus(row);  // only the first stage has barriers
  }
  for (int slot = 0; slot < DataCode::MAP_ON_PRODUCT_MAX; ++slot) {
    const int row = data.ProductRow(stage, slot);
    ReadCells(data, kProductCells, row);
    ReadLevels(data, kProductLevels, row);
  }
  for (int slot = 0; slot < DataCode::MAP_ON_OFFICE_MAX; ++slot) {
    ReadCells(data, kOfficeCells, data.OfficeRow(stage, slot));
  }
}

// Only the shopkeeper's rows price the goods.
void ReadUpgrades(const DataCode& data, int stage) {
  for (const std::string_view type :
       {DataCode::UPGRADE_TYPE_MYSELF, DataCode::UPGRADE_TYPE_STAFF}) {
    for (int level = 0; level <= StageValues::kTopUpgradeLevel; ++level) {
      const int row = data.UpgradeRow(stage, type, level);
      ReadCells(data, kUpgradeCells, row);
      if (type != DataCode::UPGRADE_TYPE_MYSELF) continue;
      data.GetDataUpgrade_SubParam2(row);
      const int meals = data.GetDataUpgrade_MaxSubParam1Length(row);
      for (int meal = 0; meal < meals; ++meal) data.GetDataUpgrade_SubParam1(row, meal);
    }
  }
}

}  // namespace

void DataCode::CheckPlayReads() const {
  for (int stage = 0; stage < USE_MAP_MAX; ++stage) {
    GetDataMap_Name(stage);  // drawn on the banner and the stage map
    ReadCells(*this, kStageCells, stage);
    for (const StageList& list : kStageLists) {
      for (int entry = 0; entry < list.entries; ++entry) (this->*list.entry)(stage, entry);
    }
    ReadIncome(*this, stage);
    ReadLevels(*this, kSiteLevels, stage);
    for (const Levels& levels : kStaffedLevels) ReadLevels(*this, levels, stage);
    ReadRows(*this, stage);
    ReadUpgrades(*this, stage);
  }
}

}  // namespace tide
