/*
 * Sells the upgrades of the staff and the shopkeeper from one table of lines. A button's text
 * finds its line, which reads the level from MainCode and the price from DataCode for the present
 * map. A purchase with money ends in RaiseLevel, which takes the price, raises the saved level and
 * asks for a save; the other button hands the line's reward type to TakeByTicketOrAd.
 * UpgradeRefresh then draws the lines from the saved levels.
 */
#include <fmt/core.h>

#include "engine/particles/particle_system.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// A price that marks a row from which no further level can be bought.
constexpr int kNoPrice = -1;
constexpr Color kEmptyCell = Color::FromBytes(188, 183, 168);
constexpr Color kFullCell = Color::FromBytes(251, 117, 0);

}  // namespace

// One row of an upgrade window.
struct GameCode::UpgradeLine {
  bool staff;  // or the shopkeeper
  const char* name;
  // An index into the staff levels or the shopkeeper's levels, depending on the flag above, so the
  // same number can mean two different upgrades.
  int column;
  int (DataCode::*price)(int row) const;
  int reward;

  static std::span<const UpgradeLine> All();
  // From a text such as "Staff,Add"; null for any other.
  static const UpgradeLine* Find(std::string_view text);

  int Level(const GameCode& game) const {
    const MainCode& saved = *game.mainCode;
    return (staff ? saved.data_upgrade_staff_level
                  : saved.data_upgrade_myself_level)[game.map_index][column];
  }
  int Price(const GameCode& game) const {
    // The row of the level now held gives the price of the step to the next one.
    return ((*game.dataCode).*price)(staff ? game.StaffRow(column) : game.MyselfRow(column));
  }
  // A smaller balance may end on a row with no price, or lack the rows above its top.
  bool AtTop(const GameCode& game) const {
    const int level = Level(game);
    const std::string_view type =
        staff ? DataCode::UPGRADE_TYPE_STAFF : DataCode::UPGRADE_TYPE_MYSELF;
    // Any one of the three is enough. With rows only up to level 3, a line at 3 looks for level 4,
    // finds none and counts as finished, even if kTopUpgradeLevel is higher.
    return level >= kTopUpgradeLevel || Price(game) == kNoPrice ||
           !game.UpgradeRowOf(type, level + 1);
  }
  // Staff cannot be trained before there are any.
  bool Blocked(const GameCode& game) const {
    const bool no_staff = game.mainCode->data_upgrade_staff_level[game.map_index][STAFF_ADD] == 0;
    // The line that adds staff is exempt, or the first of them could never be hired.
    return AtTop(game) || (staff && column != STAFF_ADD && no_staff);
  }
};

std::span<const GameCode::UpgradeLine> GameCode::UpgradeLine::All() {
  constexpr auto kSpeed = &DataCode::GetDataUpgrade_SpeedMoney;
  constexpr auto kCapacity = &DataCode::GetDataUpgrade_CapacityMoney;
  // One getter serves both the staff's Add and the shopkeeper's Profit; the row that Price passes
  // tells them apart.
  constexpr auto kSub = &DataCode::GetDataUpgrade_SubMoney;
  // Static, because the returned span and the pointers from Find refer to these lines after the
  // call has ended.
  static constexpr UpgradeLine kLines[] = {
      {true, "Speed", STAFF_SPEED, kSpeed, REWARD_TYPE_UPGRADE_STAFF_SPEED},
      {true, "Capacity", STAFF_CAPACITY, kCapacity, REWARD_TYPE_UPGRADE_STAFF_CAPACITY},
      {true, "Add", STAFF_ADD, kSub, REWARD_TYPE_UPGRADE_STAFF_ADD},
      {false, "Speed", MYSELF_SPEED, kSpeed, REWARD_TYPE_UPGRADE_MYSELF_SPEED},
      {false, "Capacity", MYSELF_CAPACITY, kCapacity, REWARD_TYPE_UPGRADE_MYSELF_CAPACITY},
      {false, "Profit", MYSELF_PROFIT, kSub, REWARD_TYPE_UPGRADE_MYSELF_PROFIT},
  };
  return kLines;
}

const GameCode::UpgradeLine* GameCode::UpgradeLine::Find(std::string_view text) {
  for (const UpgradeLine& line : All()) {
    // The name is used twice, here and for the child object in RefreshUpgradeLine, so renaming a
    // line means changing the button's text and the scene object too.
    if (text == fmt::format("{},{}", line.staff ? "Staff" : "Myself", line.name)) return &line;
  }
  return nullptr;
}

int GameCode::GetUpgradeDataIndex(int _map_index, std::string_view _type_index,
                                  int _level_index) const {
  return dataCode->UpgradeRow(_map_index, _type_index, _level_index);
}

int GameCode::StaffRow(int column) const {
  return UpgradeRowAtOrBelow(DataCode::UPGRADE_TYPE_STAFF,
                             mainCode->data_upgrade_staff_level[map_index].at(column));
}

int GameCode::MyselfRow(int column) const {
  return UpgradeRowAtOrBelow(DataCode::UPGRADE_TYPE_MYSELF,
                             mainCode->data_upgrade_myself_level[map_index].at(column));
}

// A balance with fewer levels is read at its top, not at the first row of all.
int GameCode::UpgradeRowAtOrBelow(std::string_view type, int level) const {
  // With level 5 saved and rows only up to 3, this tries 5, 4 and 3 and returns the row of 3.
  // Level 0 is left to the plain lookup below.
  for (; level > 0; --level) {
    if (const std::optional<int> row = UpgradeRowOf(type, level)) return *row;
  }
  return GetUpgradeDataIndex(map_index, type, 0);
}

// The lookup gives the first row of all when it finds none.
std::optional<int> GameCode::UpgradeRowOf(std::string_view type, int level) const {
  const DataCode& data = *dataCode;
  const int row = GetUpgradeDataIndex(map_index, type, level);
  // Comparing the level, the type and the map tells a real hit from the row that the lookup falls
  // back on.
  const bool found = data.GetDataUpgrade_Level(row) == level &&
                     data.GetDataUpgrade_Type(row) == type &&
                     data.GetDataUpgrade_MapIndex(row) == map_index;
  return found ? std::optional(row) : std::nullopt;
}

void GameCode::UpgradeStaff(int _level_index, int _money) {
  // The level goes in by reference, so RaiseLevel changes the saved array itself.
  RaiseLevel(mainCode->data_upgrade_staff_level[map_index].at(_level_index), _money);
}

void GameCode::UpgradeMyself(int _level_index, int _money) {
  // The refresh and the confetti follow a real rise and are left out at the top level.
  if (!RaiseLevel(mainCode->data_upgrade_myself_level[map_index].at(_level_index), _money)) return;
  myselfCode->Refresh();
  myselfCode->effectConfettiDirectionalRainbowForMyself->Play();
}

bool GameCode::RaiseLevel(int& level, int price) {
  // Refused before any money is taken. The balance is not tested here, so a caller that passes a
  // price has to check it first, as PushedButtonUpgradeMoney does.
  if (level >= kTopUpgradeLevel) return false;
  RemoveMoney(price);
  ++level;
  SaveLater();
  // A raise with price 0 makes no sound here.
  if (price != 0) PlaySE(SoundCode::SE_GAIN);
  return true;
}

void GameCode::UpgradeRefresh() {
  for (const UpgradeLine& line : UpgradeLine::All()) RefreshUpgradeLine(line);
}

void GameCode::RefreshUpgradeLine(const UpgradeLine& line) {
  // Window 0 belongs to the staff and window 1 to the shopkeeper.
  Object& row = objectUIWindowUpgrade[line.staff ? 0 : 1]->Child(line.name);
  const int level = line.Level(*this);
  for (int cell = 0; cell < kTopUpgradeLevel; ++cell) {
    // Level 2 fills cells 0 and 1 and leaves the rest empty.
    row.Get<Image>("Gauge/" + std::to_string(cell)).color = cell < level ? kFullCell : kEmptyCell;
  }
  const bool at_top = line.AtTop(*this);
  const bool blocked = line.Blocked(*this);
  SetText(row, "btn_play/num", at_top ? "MAX" : "FREE");
  SetUsable(row.Child("btn_play"), !blocked, spriteBtnPlay);
  SetUsable(row.Child("btn_ticket"), !blocked, spriteBtnTicket);
  SetShown(row, "btn_play", !HasTicket());
  SetShown(row, "btn_ticket", HasTicket());

  const int price = line.Price(*this);
  // The top is tested first, because the price there may be kNoPrice, which would otherwise be
  // printed as a number.
  SetText(row, "btn_money/num", at_top ? "MAX" : price == 0 ? "FREE" : UtilityCode::Num2Str(price));
  SetUsable(row.Child("btn_money"), !blocked && CheckRemoveMoney(price), spriteBtnMoney);
}

void GameCode::PushedButtonUpgradeMoney(std::string_view row) {
  PlaySE(SoundCode::SE_CONFIRM);
  const UpgradeLine* line = UpgradeLine::Find(row);
  if (!line || line->AtTop(*this) || AdUnderWay()) return;
  // Read once, before the level rises, so that the sum checked is the sum taken.
  const int price = line->Price(*this);
  if (!CheckRemoveMoney(price)) return;
  line->staff ? UpgradeStaff(line->column, price) : UpgradeMyself(line->column, price);
  UpgradeRefresh();
}

void GameCode::PushedButtonUpgradePlay(std::string_view row) {
  const UpgradeLine* line = UpgradeLine::Find(row);
  if (line && !line->AtTop(*this)) TakeByTicketOrAd(line->reward);
}

}  // namespace tide
