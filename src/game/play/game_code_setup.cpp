/*
 * Brings a stage into play in two phases and tracks the player's progress through the stages.
 * LoadStage reads the saves, picks the stage and instantiates its map; SetUpStage then finds the
 * facilities, hands them their saved values and refreshes them before moving on to STATE_IN.
 * CheckComplete compares a stage's points with two thresholds to clear it and to open the next,
 * while CheckKeepOut arranges the barriers of stage 0.
 */
#include "engine/core/log.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/renderer.h"
#include "game/play/game_code.h"
#include "game/play/stage_access.h"
#include "game/play/ui_paths.h"
#include "game/services/ga_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {
namespace {

constexpr int kFramesUntilFirstRebuild = 10;

// Hands a facility its saved values. One that was never saved starts locked, with nothing.
template <class Facility, class... Values>
void Bind(const Ref<Facility>& facility, int status, Values... values) {
  if (!facility) return;
  // STATUS_NULL marks a facility that was never saved, and the expansion below then replaces each
  // value with 0. Values go in by position, so a call must list them in the order of that
  // facility's Setup.
  const bool saved = status != FacilityCode::STATUS_NULL;
  facility->Setup(saved ? status : UnlockableFacility::STATUS_CLOSE, (saved ? values : 0)...);
}

// The same for one of a row of facilities, which is found by its name and number.
template <class Facility, class... Values>
void BindNumbered(World& world, Ref<Facility>& facility, const std::string& name, int index,
                  int status, Values... values) {
  // The name is the prefix plus the index, such as prefabTable2. A stage with fewer facilities
  // than the array holds leaves the other slots null, and loops over the row must skip them.
  facility = world.Find<Facility>(name + std::to_string(index));
  if (!facility) return;
  const bool saved = status != FacilityCode::STATUS_NULL;
  facility->Setup(index, saved ? status : UnlockableFacility::STATUS_CLOSE,
                  (saved ? values : 0)...);
}

template <class Facility, std::size_t kSize>
void RefreshEach(const std::array<Ref<Facility>, kSize>& facilities) {
  for (const Ref<Facility>& facility : facilities) {
    if (facility) facility->Refresh();
  }
}

}  // namespace

void GameCode::LoadStage() {
  LogInfo("***:entry");
  // Loads the other stages too, because the stage button and CheckComplete read values beyond the
  // current one.
  for (int stage = 0; stage < DataCode::MAP_MAX; ++stage) mainCode->LoadData(stage);
  // CheckComplete only ever opens the stage after the one it checks, so the first must be made
  // free here.
  mainCode->data_open[0] = kFree;
  mainCode->SaveData(true, 0);
  map_index = mainCode->data_map_index;
  // Run on loading too, so that points already saved can clear the stage or open the next.
  CheckComplete(map_index);
  SetText(*objectUIStageBase, "base/tmp", dataCode->GetDataMap_Name(map_index));
  objectMap = GetWorld().Instantiate(prefabMap.at(map_index));
  _surface = objectMap->Find<NavSurface>();
  Enter(STATE_SETUP);
}

void GameCode::SetUpStage() {
  HideMarkers();
  // Comes before anything that asks a facility for its state, such as the entrance test just
  // below.
  BindFacilities();
  // A reference into the save data: the player's Setup gets the value from before this visit, and
  // only then is it raised to 1. If the entrance is not open, Setup gets 0 whatever was saved.
  int& visited = mainCode->data_continue[map_index];
  myselfCode->Setup(objectEntrance->IsOpen() ? visited : 0);
  myselfCode->SetSkin(mainCode->data_selected_skin_index);
  if (visited == 0) {
    visited = 1;
    SaveNow();
    // Reported on the first visit only, and counted from 1: stage index 0 is sent as level 1.
    mainCode->gaCode->LevelStart(map_index + 1);
  }
  RefreshFacilities();
  Refresh();
  LateNavMeshRefresh(kFramesUntilFirstRebuild);
  if (mainCode->soundCode->bgm_index != 0) mainCode->soundCode->PlayBGM(0, true);
  // Makes RefreshHint hold back new hints until first_move is set again.
  first_move = false;
  Enter(STATE_IN);
}

void GameCode::HideMarkers() {
  // Only the renderer is switched off; the object stays active and keeps its position.
  const auto hide = [](Object& marker) { marker.Get<Renderer>().SetEnabled(false); };
  const auto hide_groups = [&](std::initializer_list<const char*> groups) {
    for (const char* group : groups) {
      for (const auto& marker : objectMap->Child(group).Children()) hide(*marker);
    }
  };
  try {
    hide_groups({"prefabCounter/CustomerAgentTarget", "CustomerAgentTarget", "CarAgentTarget",
                 "MobAgentTarget/Center"});
    hide(objectMap->Child("MyselfStartPosition"));
    hide_groups({"WorkerAgentTarget", "StaffAgentTarget", "DeliveryAgentTarget", "DropPosition"});
  } catch (const std::exception& failure) {
    // A marker that shows is no reason to keep the player out of the stage.
    LogWarning("the markers of stage {} are not all hidden: {}", map_index, failure.what());
  }
}

void GameCode::BindFacilities() {
  World& world = GetWorld();
  const MainCode& m = *mainCode;
  const int s = map_index;

  objectEntrance = world.Find<EntranceCode>("prefabEntrance");
  if (objectEntrance && m.data_entrance_status[s] == FacilityCode::STATUS_NULL) {
    // An entrance that was never saved starts with the stage's free money, which Bind would have
    // replaced with 0.
    objectEntrance->Setup(EntranceCode::STATUS_CLOSE, 0, dataCode->GetDataEntrance_FreeMoney(s));
  } else {
    Bind(objectEntrance, m.data_entrance_status[s], m.data_entrance_open_money[s],
         m.data_entrance_output_money[s]);
  }
  for (int i = 0; i < DataCode::MAP_ON_TABLE_MAX; ++i) {
    BindNumbered(world, objectTable[i], "prefabTable", i, m.data_table_status[s][i],
                 m.data_table_open_money[s][i], m.data_table_output_money[s][i],
                 m.data_table_stock[s][i], m.data_table_dust[s][i]);
  }
  // Reads the status of the tables, so it has to follow their binding.
  CheckKeepOut();
  for (int i = 0; i < DataCode::MAP_ON_PRODUCT_MAX; ++i) {
    BindNumbered(world, objectProduct[i], "prefabProduct", i, m.data_product_status[s][i],
                 m.data_product_open_money[s][i], m.data_product_level_money[s][i],
                 m.data_product_level[s][i], m.data_product_bush[s][i], m.data_product_stock[s][i]);
  }
  objectSite = world.Find<SiteCode>("prefabSite");
  Bind(objectSite, m.data_site_status[s], m.data_site_open_money[s], m.data_site_level_money[s],
       m.data_site_level[s]);
  objectCounter = world.Find<CounterCode>("prefabCounter");
  Bind(objectCounter, m.data_counter_status[s], m.data_counter_open_money[s],
       m.data_counter_level_money[s], m.data_counter_output_money[s], m.data_counter_level[s],
       m.data_counter_stock[s]);
  objectDustBox = world.Find<DustBoxCode>("prefabDustBox");
  Bind(objectDustBox, m.data_dust_box_status[s]);
  for (int i = 0; i < DataCode::MAP_ON_OFFICE_MAX; ++i) {
    BindNumbered(world, objectOffice[i], "prefabOffice", i, m.data_office_status[s][i],
                 m.data_office_open_money[s][i]);
  }
  objectDriveThru = world.Find<DriveThruCode>("prefabDriveThru");
  Bind(objectDriveThru, m.data_drive_thru_status[s], m.data_drive_thru_open_money[s],
       m.data_drive_thru_level_money[s], m.data_drive_thru_output_money[s],
       m.data_drive_thru_level[s], m.data_drive_thru_lot[s]);
  objectPackage = world.Find<PackageCode>("prefabPackage");
  Bind(objectPackage, m.data_package_status[s], m.data_package_open_money[s],
       m.data_package_level_money[s], m.data_package_level[s], m.data_package_stock[s],
       m.data_package_box_in_stock[s], m.data_package_lot[s]);
}

std::vector<FacilityCode*> GameCode::Facilities() const {
  std::vector<FacilityCode*> all{objectEntrance.Get()};
  const auto add = [&all](const auto& facilities) {
    for (const auto& facility : facilities) {
      // Slots that BindNumbered left empty are skipped, so a short row adds no nulls to the list.
      if (facility) all.push_back(facility.Get());
    }
  };
  add(objectTable);
  add(objectProduct);
  all.insert(all.end(), {objectSite.Get(), objectCounter.Get(), objectDustBox.Get()});
  add(objectOffice);
  all.insert(all.end(), {objectDriveThru.Get(), objectPackage.Get()});
  return all;
}

void GameCode::RefreshFacilities() {
  for (FacilityCode* facility : Facilities()) facility->Refresh();
}

void GameCode::RefreshProducts() { RefreshEach(objectProduct); }

void GameCode::CheckComplete(int _map_index) {
  const int clear = dataCode->GetDataMap_ClearComplete(_map_index);
  const int max = dataCode->GetDataMap_MaxComplete(_map_index);
  LogInfo("### clear:{} max:{}", clear, max);
  const int points = mainCode->data_complete[_map_index];
  if (points < clear) return;

  if (mainCode->data_clear[_map_index] == 0) {
    // This mark keeps the report and the fanfare to the first time the threshold is met, and the
    // save carries that over to later sessions.
    mainCode->data_clear[_map_index] = 1;
    mainCode->SaveData(true, _map_index);
    mainCode->gaCode->LevelComplete(_map_index + 1);
    if (_map_index == 0) {
      // Only the stage button leads on from here, so that every player finds the map.
      swipeAngleCode->SetActive(false);
      swipeAngleCode->SetPowerActive(false);
      objectUIBlackCover[0]->SetActive(true);
    }
    PlaySE(SoundCode::SE_FANFARE);
  }

  const int next = _map_index + 1;
  if (next >= DataCode::MAP_MAX) return;
  int& access = mainCode->data_open[next];
  // Both steps can run in one call. With thresholds of 60 and 100, 60 points turn a locked stage
  // into kByTicketOrAd, and 100 points take it straight on to kFree. A free stage matches neither
  // test, so the animation is not repeated.
  if (access == kLocked) access = kByTicketOrAd;
  if (access == kByTicketOrAd && points >= max) {
    access = kFree;
    UtilityCode::SetAnimatorPlay(*objectUIStageComplete, "STATE_SHOW");
  }
  mainCode->SaveData(true, next);
}

void GameCode::CheckKeepOut() {
  constexpr int kNoGroup = -1;
  if (map_index != 0) return;
  // With no table open the group stays 0. Otherwise the last open table in index order decides, as
  // each one overwrites the result before it.
  int group = 0;
  for (const Ref<TableCode>& table : objectTable) {
    if (table && table->status != TableCode::STATUS_CLOSE) {
      group = dataCode->GetDataTable_KeepOutStatus(table->Row());
    }
  }
  // Both groups are hidden first, so that at most one is left standing. A group of -1 leaves both
  // hidden, and a number without an object in the map is ignored.
  SetShown(*objectMap, "Stage/KeepOutGroup0", false);
  SetShown(*objectMap, "Stage/KeepOutGroup1", false);
  if (group == kNoGroup) return;
  if (Object* barriers = objectMap->FindChild("Stage/KeepOutGroup" + std::to_string(group))) {
    barriers->SetActive(true);
  }
}

}  // namespace tide
