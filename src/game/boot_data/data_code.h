/*
 * Holds the balance values that the game reads: single settings as plain fields, and eleven tables
 * of text cells behind typed getters. A reader of the document fills both through Settings and
 * Tables, and `loaded` marks that a whole document is in. For a table whose rows name their own
 * stage, callers first get a row from TableRow, ProductRow, OfficeRow or UpgradeRow and then pass
 * that row to the getters. Until a document is read, the settings have the defaults given here and
 * the cells are empty.
 */
#pragma once

#include <algorithm>
#include <string_view>
#include <variant>

#include "engine/scene/component.h"
#include "game/boot_data/balance_table.h"

namespace tide {

// The balance of the game, as downloaded at this start. A getter's `index` is the stage, except
// in the tables whose rows name their own. Getters parse their cell on every call, and throw a
// DataError for one that does not hold what they need.
class DataCode : public Component {
 public:
  // --- Limits

  static constexpr int USE_MAP_MAX = 9;
  // Slots count from zero, so a table's TableIndex may be 0 to 15. GetDataTable_TableIndex
  // enforces this, and raising the limit makes it accept more slots.
  static constexpr int MAP_ON_TABLE_MAX = 16;
  static constexpr int MAP_ON_PRODUCT_MAX = 2;
  static constexpr int MAP_ON_OFFICE_MAX = 2;
  static constexpr int MOB_AGENT_MAX = 12;
  static constexpr int CUSTOMER_AGENT_MAX = 24;
  static constexpr int WORKER_AGENT_MAX = 6;
  static constexpr int STAFF_AGENT_MAX = 7;
  static constexpr int CAR_AGENT_MAX = 6;
  static constexpr int DROP_MAX = 6;
  // Fits a 32-bit int with room for one addition: twice this is 1,999,980,000, below the limit of
  // 2,147,483,647. A sum of three such amounts, or a product with a factor in thousandths, needs a
  // wider type.
  static constexpr int MONEY_MAX = 999'990'000;
  static constexpr int TICKET_MAX = 99'999;
  static constexpr int QUILMER_TICKET_MAX = 99'999;
  static constexpr int TOKEN_MAX = 99'999;
  // HaveType is checked against this, so the kinds run from 0 to 8.
  static constexpr int FISH_KIND_MAX = 9;
  static constexpr int TABLE_CHAIR_MAX = 4;
  // The most characters of a stage's name: what its banner holds.
  static constexpr int STAGE_NAME_LENGTH_MAX = 24;

  // The kinds of upgrade rows: the shopkeeper's and the staff's.
  static constexpr std::string_view UPGRADE_TYPE_MYSELF = "MYSELF";
  // UpgradeRow compares these with the Type cell as plain text, so the spelling here has to be the
  // document's.
  static constexpr std::string_view UPGRADE_TYPE_STAFF = "STAFF";

  // --- Rows of each table, and cells of each row

  static constexpr int MAP_MAX = kMapLayout.rows;
  // Row counts and widths come from the layouts, so a change to a layout carries over to these
  // constants and to the size of its table.
  static constexpr int MAP_TABLE_ROW = kMapLayout.Width();
  static constexpr int ENTRANCE_MAX = kEntranceLayout.rows;
  static constexpr int ENTRANCE_TABLE_ROW = kEntranceLayout.Width();
  // Counts the rows of all stages together, and bounds the search in TableRow. The slots of one
  // stage are limited by MAP_ON_TABLE_MAX instead.
  static constexpr int TABLE_MAX = kTableLayout.rows;
  static constexpr int TABLE_TABLE_ROW = kTableLayout.Width();
  static constexpr int PRODUCT_MAX = kProductLayout.rows;
  static constexpr int PRODUCT_TABLE_ROW = kProductLayout.Width();
  static constexpr int SITE_MAX = kSiteLayout.rows;
  static constexpr int SITE_TABLE_ROW = kSiteLayout.Width();
  static constexpr int COUNTER_MAX = kCounterLayout.rows;
  static constexpr int COUNTER_TABLE_ROW = kCounterLayout.Width();
  static constexpr int OFFICE_MAX = kOfficeLayout.rows;
  static constexpr int OFFICE_TABLE_ROW = kOfficeLayout.Width();
  static constexpr int DRIVE_THRU_MAX = kDriveThruLayout.rows;
  static constexpr int DRIVE_THRU_TABLE_ROW = kDriveThruLayout.Width();
  static constexpr int PACKAGE_MAX = kPackageLayout.rows;
  static constexpr int PACKAGE_TABLE_ROW = kPackageLayout.Width();
  // Each row is one level of one type on one stage, so UpgradeRow needs all three to pick a row
  // out of this range.
  static constexpr int UPGRADE_MAX = kUpgradeLayout.rows;
  static constexpr int UPGRADE_TABLE_ROW = kUpgradeLayout.Width();
  static constexpr int DELIVERY_MAX = kDeliveryLayout.rows;
  static constexpr int DELIVERY_TABLE_ROW = kDeliveryLayout.Width();

  // --- The packs on sale

  static constexpr const char* PRODUCT_NOADS = "com.zu.korvane.noads";
  // The PRODUCT names in this group are packs; PRODUCT_MAX and PRODUCT_TABLE_ROW above belong to
  // the table of product machines.
  static constexpr const char* PRODUCT_VIP_PACK = "com.zu.korvane.vip_pack";
  static constexpr const char* PRODUCT_ADS_FREE_PACK = "com.zu.korvane.ads_free_pack";
  static constexpr const char* PRODUCT_FUND_MANAGER = "com.zu.korvane.fund.manager";
  static constexpr const char* PRODUCT_FUND_CEO = "com.zu.korvane.fund.ceo";
  static constexpr const char* PRODUCT_SUBSCRIPTION_VIP = "com.zu.korvane.vip";
  static constexpr const char* PRODUCT_TICKET10 = "com.zu.korvane.ticket10";
  static constexpr const char* PRODUCT_TICKET20 = "com.zu.korvane.ticket20";
  static constexpr const char* PRODUCT_TICKET35 = "com.zu.korvane.ticket35";
  static constexpr const char* PRODUCT_TICKET60 = "com.zu.korvane.ticket60";
  static constexpr const char* PRODUCT_TICKET90 = "com.zu.korvane.ticket90";
  static constexpr const char* PRODUCT_TICKET260 = "com.zu.korvane.ticket260";

  // --- Settings. Times are seconds, and the MULTI factors thousandths.

  int BREAK_TIME0 = 30;
  // With the three defaults equal, BreakTimeAfter gives 30 for any count until a document sets
  // them apart.
  int BREAK_TIME1 = 30;
  int BREAK_TIME2 = 30;
  int BREAK_TIME_REFRESH = 30;
  int USE_APP_OPEN_AD = 0;
  int USE_ZKAD = 0;
  int USE_ODEEO_ICON_AD = 0;
  int USE_ODEEO_ICON_AD_TIMER = 0;
  int SPEED_TIME = 0;
  // The defaults of the float settings are already in the final unit: 5 here is what 5000 in the
  // document stands for.
  float MOB_BASE_SPEED = 5;
  float CUSTOMER_BASE_SPEED = 5;
  float WORKER_BASE_SPEED = 5;
  float CAR_BASE_SPEED = 5;
  float DELIVERY_BASE_SPEED = 5;
  int DROP_SPEED_TIME = 0;
  int DROP_SPEED_SHOW_TIME = 0;
  // Stays in thousandths because the field is an int, unlike the float speeds above: a factor of
  // 1.5 is held as 1500, and whoever applies it has to divide by 1000.
  int DROP_SPEED_MULTI = 0;
  int DROP_SPEED_EQUIPMENT_TIME = 0;
  int DROP_CAPACITY_TIME = 0;
  int DROP_CAPACITY_SHOW_TIME = 0;
  int DROP_CAPACITY_MULTI = 0;
  int DROP_CAPACITY_EQUIPMENT_TIME = 0;
  int DROP_MONEY_TIME = 0;
  int DROP_MONEY_SHOW_TIME = 0;
  int DROP_WORKER_TIME = 0;
  int DROP_WORKER_SHOW_TIME = 0;
  int DROP_STAFF_TIME = 0;
  int DROP_STAFF_SHOW_TIME = 0;
  int DROP_RICHMAN_TIME = 0;
  int DROP_RICHMAN_SHOW_TIME = 0;
  int DROP_X2_TIME = 0;
  int DROP_X2_SHOW_TIME = 0;
  int DROP_X2_EQUIPMENT_TIME = 0;
  int TIME_OUT_MONEY_TIME = 0;
  int TIME_OUT_MONEY_IGNORE_TIME = 0;
  int TIME_OUT_MONEY_SHOW_PERCENT = 0;
  int VIP_CUSTOMER_TIME = 0;
  int VIP_CAR_TIME = 0;
  int DELIVERY_TIME = 0;
  int DELIVERY_SHOW_TIME = 0;
  // Also an int in thousandths, so 1000 leaves an amount unchanged, while the default of 0 would
  // turn it into nothing.
  int OUTPUT_MONEY_MULTI = 0;
  int GAME_MODE0 = 0;

  // The seconds to the next interstitial, once the player has had that many.
  int BreakTimeAfter(int breaks) const;
  // The most seconds that any boost is sold for, by a drop or by the speed offer.
  int LongestBoost() const {
    return std::max(
        {DROP_SPEED_EQUIPMENT_TIME, DROP_CAPACITY_EQUIPMENT_TIME, DROP_X2_EQUIPMENT_TIME});
  }

  // --- Stages

  int GetDataMap_Index(int index) const { return DATA_MAP_TABLE.Int(index, "Index"); }
  // Returns a reference to the stored cell, which a later Store to that cell changes. A name of 24
  // characters passes and one of 25 throws.
  const std::string& GetDataMap_Name(int index) const {
    return DATA_MAP_TABLE.TextWithin(index, "Name", STAGE_NAME_LENGTH_MAX);
  }
  int GetDataMap_ClearComplete(int index) const {
    return DATA_MAP_TABLE.Int(index, "ClearComplete");
  }
  int GetDataMap_MaxComplete(int index) const { return DATA_MAP_TABLE.Int(index, "MaxComplete"); }
  int GetDataMap_TutorialArrow(int index) const {
    return DATA_MAP_TABLE.Int(index, "TutorialArrow");
  }
  int GetDataMap_TutorialMessage(int index) const {
    return DATA_MAP_TABLE.Int(index, "TutorialMessage");
  }
  int GetDataMap_TutorialFocus(int index) const {
    return DATA_MAP_TABLE.Int(index, "TutorialFocus");
  }
  int GetDataMap_TutorialZoom(int index) const {
    // Text that is not an integer gives -1, so the caller cannot tell it from a cell that holds
    // -1. A stage without a row still throws.
    return DATA_MAP_TABLE.IntOr(index, "TutorialZoom", -1);
  }
  int GetDataMap_BonusMoney(int index) const { return DATA_MAP_TABLE.Int(index, "BonusMoney"); }
  int GetDataMap_HaveType(int index) const {
    // Both ends are allowed, hence the minus one: 8 passes, and 9 throws before it can be used as
    // an index.
    return DATA_MAP_TABLE.IntWithin(index, "HaveType", 0, FISH_KIND_MAX - 1);
  }
  // `level` is a position in the list, counted from zero. With "100,250,600", level 2 gives 600,
  // and level 3 or -1 throws a DataError.
  int GetDataMap_IncomeUpgradeMoneys(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "IncomeUpgradeMoneys", level);
  }
  // The same level picks an entry here, in IncomeUpgradeMoneys and in Per10Sec. Keep it below
  // IncomeLevelCount to stay inside all three lists.
  int GetDataMap_IncomeMax(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "IncomeMax", level);
  }
  int GetDataMap_Per10Sec(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "Per10Sec", level);
  }
  // The idle-income levels of a stage: as many as all three of their lists give.
  int IncomeLevelCount(int index) const {
    // Taking the shortest list keeps a level from running past the end of any: lists of 10, 10 and
    // 8 entries give 8, so levels 0 to 7 are usable. The result is at least 1, because Count gives
    // 1 for a text without commas, even an empty one.
    return std::min({DATA_MAP_TABLE.Count(index, "IncomeUpgradeMoneys"),
                     DATA_MAP_TABLE.Count(index, "IncomeMax"),
                     DATA_MAP_TABLE.Count(index, "Per10Sec")});
  }
  // Types and Params are separate lists read at the same position. Neither getter compares their
  // lengths, so a level that one accepts can still throw in the other.
  int GetDataMap_FundNormalTypes(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "FundNormalTypes", level);
  }
  int GetDataMap_FundNormalParams(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "FundNormalParams", level);
  }
  int GetDataMap_FundManagerTypes(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "FundManagerTypes", level);
  }
  int GetDataMap_FundManagerParams(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "FundManagerParams", level);
  }
  int GetDataMap_FundCEOTypes(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "FundCEOTypes", level);
  }
  int GetDataMap_FundCEOParams(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "FundCEOParams", level);
  }
  int GetDataMap_MapOnToken(int index, int level) const {
    return DATA_MAP_TABLE.Entry(index, "MapOnToken", level);
  }

  // --- Entrances

  int GetDataEntrance_Index(int index) const { return DATA_ENTRANCE_TABLE.Int(index, "Index"); }
  int GetDataEntrance_FreeMoney(int index) const {
    return DATA_ENTRANCE_TABLE.Int(index, "FreeMoney");
  }
  // Only the row is checked. The rule comes back as raw text, and making sense of it is left to
  // the caller.
  const std::string& GetDataEntrance_OpenRule(int index) const {
    return DATA_ENTRANCE_TABLE.Text(index, "OpenRule");
  }
  int GetDataEntrance_UnlockMoney(int index) const {
    return DATA_ENTRANCE_TABLE.Int(index, "UnlockMoney");
  }
  int GetDataEntrance_CompletePoint(int index) const {
    return DATA_ENTRANCE_TABLE.Int(index, "CompletePoint");
  }

  // --- Tables; a row names its own stage

  int GetDataTable_Index(int index) const { return DATA_TABLE_TABLE.Int(index, "Index"); }
  // Any integer passes. A row with a stage number that nobody asks for is just never matched by
  // TableRow.
  int GetDataTable_MapIndex(int index) const { return DATA_TABLE_TABLE.Int(index, "MapIndex"); }
  // This is the table's slot within its stage, not a row. To read a table, get its row first, as
  // in TableRow(2, 5), and pass that result as `index`. The lookup calls this getter for rows of
  // the stage, so a slot outside 0 to 15 makes the lookup throw.
  int GetDataTable_TableIndex(int index) const {
    return DATA_TABLE_TABLE.IntWithin(index, "TableIndex", 0, MAP_ON_TABLE_MAX - 1);
  }
  const std::string& GetDataTable_OpenRule(int index) const {
    return DATA_TABLE_TABLE.Text(index, "OpenRule");
  }
  int GetDataTable_UnlockMoney(int index) const {
    return DATA_TABLE_TABLE.Int(index, "UnlockMoney");
  }
  int GetDataTable_CompletePoint(int index) const {
    return DATA_TABLE_TABLE.Int(index, "CompletePoint");
  }
  // The lower bound is 1, so a table without chairs is rejected as bad data, as is one with five.
  int GetDataTable_Chair(int index) const {
    return DATA_TABLE_TABLE.IntWithin(index, "Chair", 1, TABLE_CHAIR_MAX);
  }
  int GetDataTable_KeepOutStatus(int index) const {
    return DATA_TABLE_TABLE.Int(index, "KeepOutStatus");
  }

  // --- Product machines; a row names its own stage

  int GetDataProduct_Index(int index) const { return DATA_PRODUCT_TABLE.Int(index, "Index"); }
  int GetDataProduct_MapIndex(int index) const { return DATA_PRODUCT_TABLE.Int(index, "MapIndex"); }
  // Only slots 0 and 1 pass, and ProductRow relies on them to tell the machines of one stage
  // apart.
  int GetDataProduct_ProductIndex(int index) const {
    return DATA_PRODUCT_TABLE.IntWithin(index, "ProductIndex", 0, MAP_ON_PRODUCT_MAX - 1);
  }
  const std::string& GetDataProduct_OpenRule(int index) const {
    return DATA_PRODUCT_TABLE.Text(index, "OpenRule");
  }
  int GetDataProduct_UnlockMoney(int index) const {
    return DATA_PRODUCT_TABLE.Int(index, "UnlockMoney");
  }
  int GetDataProduct_CompletePoint(int index) const {
    return DATA_PRODUCT_TABLE.Int(index, "CompletePoint");
  }
  int GetDataProduct_LevelUpMoneys(int index, int level) const {
    return DATA_PRODUCT_TABLE.Entry(index, "LevelUpMoneys", level);
  }
  // Counts the prices, so it is one more than the last level that LevelUpMoneys accepts:
  // "100,200,400" gives 3, while level 3 there throws. The other level lists are not counted, so
  // their lengths have to be right in the document.
  int GetDataProduct_MaxLevelIndex(int index) const {
    return DATA_PRODUCT_TABLE.Count(index, "LevelUpMoneys");
  }
  int GetDataProduct_LevelUpTypes(int index, int level) const {
    return DATA_PRODUCT_TABLE.Entry(index, "LevelUpTypes", level);
  }
  // The list holds whole thousandths, and the division is done in float to keep the fraction: with
  // "2500,1800", level 1 gives 1.8.
  float GetDataProduct_LevelWorkSpeeds(int index, int level) const {
    return DATA_PRODUCT_TABLE.Thousandths(index, "LevelWorkSpeeds", level);
  }
  // Stocks are whole numbers and are not scaled, unlike the speeds in the same row.
  int GetDataProduct_LevelStocks(int index, int level) const {
    return DATA_PRODUCT_TABLE.Entry(index, "LevelStocks", level);
  }

  // --- Worker sites

  int GetDataSite_Index(int index) const { return DATA_SITE_TABLE.Int(index, "Index"); }
  const std::string& GetDataSite_OpenRule(int index) const {
    return DATA_SITE_TABLE.Text(index, "OpenRule");
  }
  int GetDataSite_UnlockMoney(int index) const { return DATA_SITE_TABLE.Int(index, "UnlockMoney"); }
  int GetDataSite_CompletePoint(int index) const {
    return DATA_SITE_TABLE.Int(index, "CompletePoint");
  }
  // There is one row per stage here, so `index` is the stage itself and needs no row lookup.
  int GetDataSite_LevelUpMoneys(int index, int level) const {
    return DATA_SITE_TABLE.Entry(index, "LevelUpMoneys", level);
  }
  // As with the product machines, this is the number of prices and not the last valid position.
  int GetDataSite_MaxLevelIndex(int index) const {
    return DATA_SITE_TABLE.Count(index, "LevelUpMoneys");
  }
  int GetDataSite_LevelUpTypes(int index, int level) const {
    return DATA_SITE_TABLE.Entry(index, "LevelUpTypes", level);
  }
  // Bounded by its own list alone. A level that has a price can still throw here if this list is
  // shorter.
  int GetDataSite_LevelWorkerNums(int index, int level) const {
    return DATA_SITE_TABLE.Entry(index, "LevelWorkerNums", level);
  }
  int GetDataCounter_WorkerHaveMobMax(int index) const {
    return DATA_SITE_TABLE.Int(index, "WorkerHaveMobMax");
  }

  // --- Counters

  int GetDataCounter_Index(int index) const { return DATA_COUNTER_TABLE.Int(index, "Index"); }
  const std::string& GetDataCounter_OpenRule(int index) const {
    return DATA_COUNTER_TABLE.Text(index, "OpenRule");
  }
  int GetDataCounter_UnlockMoney(int index) const {
    return DATA_COUNTER_TABLE.Int(index, "UnlockMoney");
  }
  int GetDataCounter_CompletePoint(int index) const {
    return DATA_COUNTER_TABLE.Int(index, "CompletePoint");
  }
  // The price list also sets GetDataCounter_MaxLevelIndex, so adding a price to the document
  // raises that count with no change to the code.
  int GetDataCounter_LevelUpMoneys(int index, int level) const {
    return DATA_COUNTER_TABLE.Entry(index, "LevelUpMoneys", level);
  }
  int GetDataCounter_MaxLevelIndex(int index) const {
    return DATA_COUNTER_TABLE.Count(index, "LevelUpMoneys");
  }
  int GetDataCounter_LevelUpTypes(int index, int level) const {
    return DATA_COUNTER_TABLE.Entry(index, "LevelUpTypes", level);
  }
  // Scaled from thousandths to float, so an entry of 750 gives 0.75.
  float GetDataCounter_LevelWorkSpeeds(int index, int level) const {
    return DATA_COUNTER_TABLE.Thousandths(index, "LevelWorkSpeeds", level);
  }
  int GetDataCounter_KeepStock(int index) const {
    return DATA_COUNTER_TABLE.Int(index, "KeepStock");
  }

  // --- Offices; a row names its own stage

  int GetDataOffice_Index(int index) const { return DATA_OFFICE_TABLE.Int(index, "Index"); }
  int GetDataOffice_MapIndex(int index) const { return DATA_OFFICE_TABLE.Int(index, "MapIndex"); }
  // Offices have two slots, 0 and 1. OfficeRow reads this for rows of the wanted stage until one
  // matches, so a bad slot in an earlier row of that stage throws there.
  int GetDataOffice_OfficeIndex(int index) const {
    return DATA_OFFICE_TABLE.IntWithin(index, "OfficeIndex", 0, MAP_ON_OFFICE_MAX - 1);
  }
  const std::string& GetDataOffice_OpenRule(int index) const {
    return DATA_OFFICE_TABLE.Text(index, "OpenRule");
  }
  int GetDataOffice_UnlockMoney(int index) const {
    return DATA_OFFICE_TABLE.Int(index, "UnlockMoney");
  }
  int GetDataOffice_CompletePoint(int index) const {
    return DATA_OFFICE_TABLE.Int(index, "CompletePoint");
  }

  // --- Drive-thrus

  int GetDataDriveThru_Index(int index) const { return DATA_DRIVE_THRU_TABLE.Int(index, "Index"); }
  const std::string& GetDataDriveThru_OpenRule(int index) const {
    return DATA_DRIVE_THRU_TABLE.Text(index, "OpenRule");
  }
  int GetDataDriveThru_UnlockMoney(int index) const {
    return DATA_DRIVE_THRU_TABLE.Int(index, "UnlockMoney");
  }
  int GetDataDriveThru_CompletePoint(int index) const {
    return DATA_DRIVE_THRU_TABLE.Int(index, "CompletePoint");
  }
  int GetDataDriveThru_LevelUpMoneys(int index, int level) const {
    return DATA_DRIVE_THRU_TABLE.Entry(index, "LevelUpMoneys", level);
  }
  // Count looks only at commas and does not parse the entries, so a price that is not an integer
  // shows up when LevelUpMoneys reads it, not here.
  int GetDataDriveThru_MaxLevelIndex(int index) const {
    return DATA_DRIVE_THRU_TABLE.Count(index, "LevelUpMoneys");
  }
  int GetDataDriveThru_LevelUpTypes(int index, int level) const {
    return DATA_DRIVE_THRU_TABLE.Entry(index, "LevelUpTypes", level);
  }
  float GetDataDriveThru_LevelWorkSpeeds(int index, int level) const {
    return DATA_DRIVE_THRU_TABLE.Thousandths(index, "LevelWorkSpeeds", level);
  }
  // The cell name is looked up in this table's own layout while compiling. A name that the layout
  // lacks runs off the end of its list, which stops the build, so a misspelling cannot reach a
  // running game.
  int GetDataDriveThru_KeepStock(int index) const {
    return DATA_DRIVE_THRU_TABLE.Int(index, "KeepStock");
  }

  // --- Packing stations

  int GetDataPackage_Index(int index) const { return DATA_PACKAGE_TABLE.Int(index, "Index"); }
  const std::string& GetDataPackage_OpenRule(int index) const {
    return DATA_PACKAGE_TABLE.Text(index, "OpenRule");
  }
  int GetDataPackage_UnlockMoney(int index) const {
    return DATA_PACKAGE_TABLE.Int(index, "UnlockMoney");
  }
  int GetDataPackage_CompletePoint(int index) const {
    return DATA_PACKAGE_TABLE.Int(index, "CompletePoint");
  }
  int GetDataPackage_LevelUpMoneys(int index, int level) const {
    return DATA_PACKAGE_TABLE.Entry(index, "LevelUpMoneys", level);
  }
  // A single price without a comma gives 1, and so does an empty cell; 0 is never returned.
  int GetDataPackage_MaxLevelIndex(int index) const {
    return DATA_PACKAGE_TABLE.Count(index, "LevelUpMoneys");
  }
  int GetDataPackage_LevelUpTypes(int index, int level) const {
    return DATA_PACKAGE_TABLE.Entry(index, "LevelUpTypes", level);
  }
  float GetDataPackage_LevelWorkSpeeds(int index, int level) const {
    return DATA_PACKAGE_TABLE.Thousandths(index, "LevelWorkSpeeds", level);
  }
  // Whole units, while LevelWorkSpeeds just above goes through Thousandths. A new list getter has
  // to pick Entry or Thousandths by how the document writes its numbers.
  int GetDataPackage_LevelStocks(int index, int level) const {
    return DATA_PACKAGE_TABLE.Entry(index, "LevelStocks", level);
  }
  int GetDataPackage_KeepStock(int index) const {
    return DATA_PACKAGE_TABLE.Int(index, "KeepStock");
  }

  // --- Upgrades; a row names its own stage, kind and level

  int GetDataUpgrade_Index(int index) const { return DATA_UPGRADE_TABLE.Int(index, "Index"); }
  int GetDataUpgrade_MapIndex(int index) const { return DATA_UPGRADE_TABLE.Int(index, "MapIndex"); }
  // Any text passes here. A type other than the two UPGRADE_TYPE constants is not reported, and a
  // search for either of them skips the row.
  const std::string& GetDataUpgrade_Type(int index) const {
    return DATA_UPGRADE_TABLE.Text(index, "Type");
  }
  // UpgradeRow matches this number itself, not the position of the row, so the levels of one type
  // need not be in order or next to each other.
  int GetDataUpgrade_Level(int index) const { return DATA_UPGRADE_TABLE.Int(index, "Level"); }
  int GetDataUpgrade_SpeedPlay(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "SpeedPlay");
  }
  int GetDataUpgrade_SpeedMoney(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "SpeedMoney");
  }
  int GetDataUpgrade_SpeedParam(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "SpeedParam");
  }
  int GetDataUpgrade_CapacityPlay(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "CapacityPlay");
  }
  int GetDataUpgrade_CapacityMoney(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "CapacityMoney");
  }
  int GetDataUpgrade_CapacityParam(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "CapacityParam");
  }
  int GetDataUpgrade_SubPlay(int index) const { return DATA_UPGRADE_TABLE.Int(index, "SubPlay"); }
  int GetDataUpgrade_SubMoney(int index) const { return DATA_UPGRADE_TABLE.Int(index, "SubMoney"); }
  int GetDataUpgrade_SubParam0(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "SubParam0");
  }
  // SubParam1 is a list, while SubParam0 and SubParam2 are single integers. `level` is a position
  // in that list from zero, and has nothing to do with the Level cell that was used to find the
  // row.
  int GetDataUpgrade_SubParam1(int index, int level) const {
    return DATA_UPGRADE_TABLE.Entry(index, "SubParam1", level);
  }
  // Gives the bound for the `level` of GetDataUpgrade_SubParam1: with "5,10,15" the result is 3,
  // and positions 0 to 2 can be read.
  int GetDataUpgrade_MaxSubParam1Length(int index) const {
    return DATA_UPGRADE_TABLE.Count(index, "SubParam1");
  }
  int GetDataUpgrade_SubParam2(int index) const {
    return DATA_UPGRADE_TABLE.Int(index, "SubParam2");
  }

  // --- Deliveries

  int GetDataDelivery_Index(int index) const { return DATA_DELIVERY_TABLE.Int(index, "Index"); }
  int GetDataDelivery_Min(int index) const { return DATA_DELIVERY_TABLE.Int(index, "Min"); }
  // Min and Max are parsed each on its own, and neither getter checks that Min is the smaller.
  // Code that draws a number between them has to allow for that.
  int GetDataDelivery_Max(int index) const { return DATA_DELIVERY_TABLE.Int(index, "Max"); }
  int GetDataDelivery_Money(int index) const { return DATA_DELIVERY_TABLE.Int(index, "Money"); }

  // --- The row of a stage's facility or upgrade, in the tables whose rows name their stage. The
  // rows before the first that matches are read as far as it takes to tell. A slot that has no
  // row goes by the first row.

  int TableRow(int stage, int slot) const;
  // Since a missing slot gives the first row, the result can belong to another stage. A caller
  // that must know compares the stage and slot of the returned row with what it asked for. Each
  // call searches and parses again, so keep the row when reading several cells.
  int ProductRow(int stage, int slot) const;
  int OfficeRow(int stage, int slot) const;
  // `type` is only compared during the call, so a view of a temporary string is fine.
  int UpgradeRow(int stage, std::string_view type, int level) const;

  // --- For the reader of the document

  // A float setting is given in thousandths.
  struct Setting {
    // A view that does not own its text; the entries in use point at string literals, which last
    // for the whole run.
    std::string_view member;
    // A pointer to a member, not to a value: it needs a DataCode to reach the field. The
    // alternative it holds also tells the reader whether to store the number as it is or to divide
    // it by 1000.
    std::variant<int DataCode::*, float DataCode::*> field;
  };

  // Both in the order of the document.
  static std::span<const Setting> Settings();
  // The pointers are to the base class, whose public part is just Layout and Store. A reader can
  // thus size and fill any table in one loop, but cannot read cells through them.
  std::array<BalanceTable*, kTableLayouts.size()> Tables();
  // Reads every cell that play can come to read on the stages in use, as play reads it, and
  // throws the DataError of the first that does not hold what its getter needs. So a document
  // that play could not use fails as a download, and never in the middle of a stage.
  void CheckPlayReads() const;

  // Set once a whole document has been read.
  bool loaded = false;

  // Each table is built at its full size with empty cells, and its row count never changes. It
  // holds a reference to its layout, so it cannot be assigned to, and neither can a DataCode: new
  // data has to go in cell by cell through Store.
  BalanceTableOf<kMapLayout> DATA_MAP_TABLE;
  BalanceTableOf<kEntranceLayout> DATA_ENTRANCE_TABLE;
  // The layout is part of the type, so each of these tables is a class of its own and accepts only
  // the cell names of its own layout.
  BalanceTableOf<kTableLayout> DATA_TABLE_TABLE;
  BalanceTableOf<kProductLayout> DATA_PRODUCT_TABLE;
  BalanceTableOf<kSiteLayout> DATA_SITE_TABLE;
  BalanceTableOf<kCounterLayout> DATA_COUNTER_TABLE;
  BalanceTableOf<kOfficeLayout> DATA_OFFICE_TABLE;
  BalanceTableOf<kDriveThruLayout> DATA_DRIVE_THRU_TABLE;
  BalanceTableOf<kPackageLayout> DATA_PACKAGE_TABLE;
  BalanceTableOf<kUpgradeLayout> DATA_UPGRADE_TABLE;
  // A new table needs a member here, its pointer in Tables at the position of its layout, and
  // getters that name its cells.
  BalanceTableOf<kDeliveryLayout> DATA_DELIVERY_TABLE;
};

}  // namespace tide
