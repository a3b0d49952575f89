/*
 * Builds saves that put the game straight into a chosen state, and starts it on them. EmptyShop
 * opens a stage, BusyShop fills it in by writing save cells under their names, and StandingAt adds
 * the shopkeeper's position. ExpectStanding compares that position with where the game really put
 * him, so that a test does not run on from the wrong spot.
 */
#include "playtest/busy_shop.h"

#include <fmt/core.h>

#include "content/stages/stage_file.h"
#include "game/boot_data/data_code.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// Nearer than this to where the save put him, he stands there: a building on the place steps him
// aside by up to half its width.
constexpr float kStandingSlack = 2;

}  // namespace

PreparedSave EmptyShop(int stage) {
  return PreparedSave().With("data_map_index", stage).With(fmt::format("data_open[{}]", stage), 2);
}

PreparedSave BusyShop(int stage) {
  constexpr int kOpen = 3000;
  PreparedSave save = EmptyShop(stage).With("data_first_tap_complete", 1);
  const auto set = [&](std::string_view name, PreparedSave::Value value) {
    // The result of With has to be assigned back for the cell to be kept. On stage 2, "money"
    // becomes data_money[2].
    save = save.With(fmt::format("data_{}[{}]", name, stage), std::move(value));
  };
  // For cells with a second index: "table_status" on stage 2 fills data_table_status[2][0], then
  // [2][1], up to `count` cells.
  const auto set_each = [&](std::string_view name, int count, int value) {
    for (int i = 0; i < count; ++i) {
      save = save.With(fmt::format("data_{}[{}][{}]", name, stage, i), value);
    }
  };
  for (const char* name : {"entrance", "site", "counter", "drive_thru", "package"}) {
    set(fmt::format("{}_status", name), kOpen);
  }
  for (const char* name :
       {"continue", "stock_first_get", "stock_first_put", "dust_first_get", "dust_first_destroy",
        "counter_first_lvup", "site_first_lvup", "stock_first_get2", "stock_first_put2",
        "lot_first_get", "lot_first_put", "lot_first_sell", "focus_vip_customer", "focus_vip_car",
        "focus_drop_richman", "focus_delivery"}) {
    set(name, 1);
  }
  for (const char* name : {"stock_first_sell", "counter_level", "drive_thru_level", "package_level",
                           "drop_worker_add", "drop_staff_add"}) {
    set(name, 2);
  }
  set("bush_first_in", 4);
  set("site_level", 4);
  set("counter_stock", 12);
  set("entrance_output_money", 0);
  set("drive_thru_lot", 10);
  set("stock", 8);
  set("money", 1234);
  set("complete", 60);
  set_each("table_status", DataCode::MAP_ON_TABLE_MAX, kOpen);
  set_each("office_status", DataCode::MAP_ON_OFFICE_MAX, kOpen);
  set_each("product_status", DataCode::MAP_ON_PRODUCT_MAX, kOpen);
  set_each("product_bush", DataCode::MAP_ON_PRODUCT_MAX, 50);
  set_each("upgrade_staff_level", 3, 5);
  set_each("upgrade_myself_level", 3, 3);

  // Last, so that the position is added to the finished save; a caller can put him elsewhere by
  // passing the result to StandingAt again.
  return StandingAt(save, stage, ByTheCounter(stage));
}

Vec3 ByTheCounter(int stage) {
  const toml::table file = LoadStageFile(stage);
  // Measured from the head of the counter's queue in the stage file, so it follows the layout: a
  // queue that starts at (4, 0, 3) gives (1.5, 0, 2). The queue must have at least one point.
  return StageTable(file).Table("counter").Points("queue").front() + Vec3(-2.5f, 0, -1);
}

PreparedSave StandingAt(const PreparedSave& save, int stage, const Vec3& place) {
  // Only x and z are saved; the height of `place` is dropped, and ExpectStanding leaves it out as
  // well.
  return save.With(fmt::format("data_position_x[{}]", stage), place.x)
      .With(fmt::format("data_position_z[{}]", stage), place.z);
}

void ExpectStanding(GameDriver& driver, const Vec3& place) {
  const GameCode& play = driver.Get<GameCode>("GameCode");
  const Vec3 stands = play.myselfCode->Owner().Position();
  if (Distance(Flat(stands), Flat(place)) > kStandingSlack) {
    throw std::runtime_error(
        fmt::format("on stage {} the game refused to start the shopkeeper at ({:.1f}, "
                    "{:.1f}), and started him at ({:.1f}, {:.1f})",
                    play.map_index, place.x, place.z, stands.x, stands.z));
  }
}

void StartStanding(GameDriver& driver, const PreparedSave& save, const Vec3& place) {
  driver.Start(save);
  // Looked up after Start, because the GameCode belongs to the game that Start has just begun.
  const GameCode& play = driver.Get<GameCode>("GameCode");
  if (!driver.RunUntil([&] { return play.state == GameCode::STATE_PLAY; })) {
    throw std::runtime_error("the play never began");
  }
  // Compared as soon as play begins, before the caller has had a chance to move him.
  ExpectStanding(driver, place);
}

}  // namespace tide
