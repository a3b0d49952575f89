/*
 * Describes the tables of the balance document as compile-time data. The reader builds the member
 * names from a layout, looks each cell up by its name, and stores the text under its row and cell
 * number. The position in a cell list is therefore the cell number, while the name only serves to
 * find the text. Renaming a cell needs a matching document, and moving one shifts the numbers of
 * others.
 */
#pragma once

// The shape of the balance document, which both its reader and the data host follow.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tide {

// Name and cells only view text and arrays stored elsewhere, which must outlive the layout; the
// constants below last for the whole program.
struct TableLayout {
  std::string_view name;
  int rows;
  // The row member that each cell is read from.
  std::span<const std::string_view> cells;

  constexpr int Width() const { return static_cast<int>(cells.size()); }
  // The table drive_thru, for example, is found under dataPac_drive_thru.
  std::string DocumentMember() const { return "dataPac_" + std::string(name); }
  // Rows are members of an object, not items of an array, and count from 0 without padding: row 12
  // is element12.
  static std::string RowMember(int row) { return "element" + std::to_string(row); }
};

// Per10Sec is cell 12 here. The four Dummy cells share one name, so a row needs just one such
// member, and each of the four gets its text.
inline constexpr std::string_view kMapCells[] = {"Index",
                                                 "Name",
                                                 "ClearComplete",
                                                 "MaxComplete",
                                                 "TutorialArrow",
                                                 "TutorialMessage",
                                                 "TutorialFocus",
                                                 "TutorialZoom",
                                                 "BonusMoney",
                                                 "HaveType",
                                                 "IncomeUpgradeMoneys",
                                                 "IncomeMax",
                                                 "Per10Sec",
                                                 "FundNormalTypes",
                                                 "FundNormalParams",
                                                 "FundManagerTypes",
                                                 "FundManagerParams",
                                                 "FundCEOTypes",
                                                 "FundCEOParams",
                                                 "MapOnToken",
                                                 "Dummy",
                                                 "Dummy",
                                                 "Dummy",
                                                 "Dummy"};
inline constexpr TableLayout kMapLayout{"map", 64, kMapCells};

// OpenRule is cell 2 here, after FreeMoney, but cell 1 or 3 in other tables, so a cell number
// holds for one table only.
inline constexpr std::string_view kEntranceCells[] = {
    "Index", "FreeMoney", "OpenRule", "UnlockMoney", "CompletePoint", "Dummy", "Dummy", "Dummy"};
inline constexpr TableLayout kEntranceLayout{"entrance", 64, kEntranceCells};

inline constexpr std::string_view kTableCells[] = {"Index",    "MapIndex",     "TableIndex",
                                                   "OpenRule", "UnlockMoney",  "CompletePoint",
                                                   "Chair",    "KeepOutStatus"};
// The layout of the table that is itself named table; kTableLayouts, with an s, is the list of
// them all.
inline constexpr TableLayout kTableLayout{"table", 256, kTableCells};

inline constexpr std::string_view kProductCells[] = {
    "Index",           "MapIndex",      "ProductIndex",  "OpenRule",
    "UnlockMoney",     "CompletePoint", "LevelUpMoneys", "LevelUpTypes",
    "LevelWorkSpeeds", "LevelStocks",   "Dummy",         "Dummy"};
inline constexpr TableLayout kProductLayout{"product", 128, kProductCells};

inline constexpr std::string_view kSiteCells[] = {
    "Index",         "OpenRule",     "UnlockMoney",     "CompletePoint",
    "LevelUpMoneys", "LevelUpTypes", "LevelWorkerNums", "WorkerHaveMobMax"};
inline constexpr TableLayout kSiteLayout{"site", 64, kSiteCells};

// Cell for cell the same as kDriveThruCells, but a separate list, so a change to one does not
// reach the other.
inline constexpr std::string_view kCounterCells[] = {
    "Index",         "OpenRule",     "UnlockMoney",     "CompletePoint",
    "LevelUpMoneys", "LevelUpTypes", "LevelWorkSpeeds", "KeepStock"};
inline constexpr TableLayout kCounterLayout{"counter", 64, kCounterCells};

inline constexpr std::string_view kOfficeCells[] = {"Index",    "MapIndex",    "OfficeIndex",
                                                    "OpenRule", "UnlockMoney", "CompletePoint",
                                                    "Dummy",    "Dummy"};
inline constexpr TableLayout kOfficeLayout{"office", 128, kOfficeCells};

inline constexpr std::string_view kDriveThruCells[] = {
    "Index",         "OpenRule",     "UnlockMoney",     "CompletePoint",
    "LevelUpMoneys", "LevelUpTypes", "LevelWorkSpeeds", "KeepStock"};
inline constexpr TableLayout kDriveThruLayout{"drive_thru", 64, kDriveThruCells};

// LevelStocks takes cell 7 and so moves KeepStock to 8; counter and drive_thru have it at 7.
inline constexpr std::string_view kPackageCells[] = {
    "Index",         "OpenRule",     "UnlockMoney",     "CompletePoint",
    "LevelUpMoneys", "LevelUpTypes", "LevelWorkSpeeds", "LevelStocks",
    "KeepStock",     "Dummy",        "Dummy",           "Dummy"};
inline constexpr TableLayout kPackageLayout{"package", 64, kPackageCells};

// Three groups with one pattern: speed in cells 4 to 6, capacity in 7 to 9, and sub in 10 to 14,
// with three parameters instead of one.
inline constexpr std::string_view kUpgradeCells[] = {
    "Index",      "MapIndex",     "Type",          "Level",         "SpeedPlay", "SpeedMoney",
    "SpeedParam", "CapacityPlay", "CapacityMoney", "CapacityParam", "SubPlay",   "SubMoney",
    "SubParam0",  "SubParam1",    "SubParam2",     "Dummy"};
inline constexpr TableLayout kUpgradeLayout{"upgrade", 256, kUpgradeCells};

inline constexpr std::string_view kDeliveryCells[] = {"Index", "Min",   "Max",   "Money",
                                                      "Dummy", "Dummy", "Dummy", "Dummy"};
inline constexpr TableLayout kDeliveryLayout{"delivery", 64, kDeliveryCells};

// Points to the layouts above, which as inline constants have one address in the whole program. A
// new layout does not join this list by itself.
inline constexpr std::array kTableLayouts = {&kMapLayout,     &kEntranceLayout,  &kTableLayout,
                                             &kProductLayout, &kSiteLayout,      &kCounterLayout,
                                             &kOfficeLayout,  &kDriveThruLayout, &kPackageLayout,
                                             &kUpgradeLayout, &kDeliveryLayout};

}  // namespace tide
