/*
 * Runs the boot scene as a state machine that takes at most one step a frame. The path is
 * STATE_WAIT_CONFIG, STATE_CONNECT, STATE_DOWNLOAD, STATE_START_PLAY; a failed download goes to
 * STATE_ERROR, from where only the reconnect button leads back to STATE_CONNECT. The balance has
 * to be downloaded before StartPlay, because the timers, the income and the point log are read
 * from it. `state` is the only link between the steps, so each step sets it to choose what the
 * next frame runs.
 */
#include "game/boot_data/resource_code.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/boot_data/amounts.h"
#include "game/boot_data/connection_code.h"
#include "game/boot_data/main_code.h"
#include "game/services/ad_mob_app_open_ad_code.h"
#include "game/services/ga_code.h"
#include "game/services/mobile_notifications_code.h"
#include "platform/app_config.h"

namespace tide {
namespace {

// A table in which facilities have complete points. Without `map_index` its row is the stage.
struct PointSource {
  // Reads the points of one row.
  int (DataCode::*points)(int) const;
  // Gives the stage that a row belongs to, for tables with several rows a stage.
  int (DataCode::*map_index)(int) const = nullptr;
  // Read only together with `map_index`, so entries without one leave it at 0.
  int rows = 0;
};

// CheckData adds up these tables; a new kind of facility counts in its log only once it has an
// entry here.
constexpr PointSource kPointSources[] = {
    {&DataCode::GetDataEntrance_CompletePoint},
    {&DataCode::GetDataTable_CompletePoint, &DataCode::GetDataTable_MapIndex, DataCode::TABLE_MAX},
    {&DataCode::GetDataProduct_CompletePoint, &DataCode::GetDataProduct_MapIndex,
     DataCode::PRODUCT_MAX},
    {&DataCode::GetDataSite_CompletePoint},
    {&DataCode::GetDataCounter_CompletePoint},
    {&DataCode::GetDataOffice_CompletePoint, &DataCode::GetDataOffice_MapIndex,
     DataCode::OFFICE_MAX},
    {&DataCode::GetDataDriveThru_CompletePoint},
    {&DataCode::GetDataPackage_CompletePoint},
};

// Adds the points that one table gives one stage. With `map_index`, all rows are scanned and those
// of the stage are summed: if rows 0 and 3 belong to stage 1 with 2 and 5 points, stage 1 gets 7.
// A DataError keeps what was summed so far, which is 0 for a table whose row is the stage.
std::int64_t SumPoints(const DataCode& data, const PointSource& source, int stage) {
  std::int64_t sum = 0;
  try {
    if (!source.map_index) return (data.*source.points)(stage);
    for (int row = 0; row < source.rows; ++row) {
      if ((data.*source.map_index)(row) == stage) sum += (data.*source.points)(row);
    }
  } catch (const DataError&) {
    // The first row that cannot be read ends the table.
  }
  return sum;
}

}  // namespace

// Only changes the state; Connect swaps the views and starts the attempt on the next frame.
void ResourceCode::PushedButtonReConnect() {
  // A second tap before the view is gone must not start a second attempt.
  if (state == STATE_ERROR) state = STATE_CONNECT;
}

void ResourceCode::CheckData() const {
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    std::int64_t sum = 0;
    for (const PointSource& source : kPointSources) sum += SumPoints(*dataCode, source, stage);
    LogInfo("========> StageIndex:{} / {}< ========", stage, sum);
  }
}

// The later steps use all three components without a check, so when one is missing this one
// switches itself off and goes to "main" instead.
void ResourceCode::OnCreate() {
  mainCode = GetWorld().Find<MainCode>("MainCode");
  dataCode = GetWorld().Find<DataCode>("DataCode");
  connectionCode = GetWorld().Find<ConnectionCode>("ConnectionCode");
  if (mainCode && dataCode && connectionCode) return;
  SetEnabled(false);
  GetWorld().LoadScene("main");
}

void ResourceCode::OnFirstFrame() {
  objectUIConnectError->SetActive(false);
  objectUIConnectNow->SetActive(false);
  mainCode->adMobAppOpenAdCode->Init();
}

void ResourceCode::OnFrame() {
  // STATE_ERROR has no case: nothing happens until the button is pushed.
  switch (state) {
    case STATE_WAIT_CONFIG:
      return WaitForConfig();
    case STATE_CONNECT:
      return Connect();
    case STATE_DOWNLOAD:
      return WatchDownload();
    case STATE_START_PLAY:
      return StartPlay();
  }
}

void ResourceCode::WaitForConfig() {
  // Asked before the timer is looked at, so a name that arrives in the last frame of the wait
  // still wins over "def".
  mainCode->config_name = mainCode->gaCode->CheckIsRemoteConfigsReary();
  if (!mainCode->config_name.empty()) {
    mainCode->gaCode->CallSetCustomDimension01(mainCode->config_name);
    state = STATE_CONNECT;
    return;
  }
  // Stops at 0: with 0.01 seconds left and a frame of 0.016, the wait ends in this frame.
  timer = std::max(timer - DeltaTime(), 0.0f);
  if (timer > 0) return;
  mainCode->config_name = "def";
  state = STATE_CONNECT;
}

void ResourceCode::Connect() {
  objectUIConnectError->SetActive(false);
  objectUIConnectNow->SetActive(true);
  // Set before the call, so that the next frame watches this attempt and does not start another.
  state = STATE_DOWNLOAD;
  connectionCode->connectionDataTable();
}

// Does nothing while the status is neither success nor error. The state changes with the first
// result seen, so each attempt is handled once.
void ResourceCode::WatchDownload() {
  if (connectionCode->connection_status == ConnectionCode::CONNECTION_SUCCESS) {
    state = STATE_START_PLAY;
    connectionCode->connectionNull();
  } else if (connectionCode->connection_status == ConnectionCode::CONNECTION_ERROR) {
    objectUIConnectError->SetActive(true);
    objectUIConnectNow->SetActive(false);
    state = STATE_ERROR;
    connectionCode->connectionNull();
  }
}

void ResourceCode::StartPlay() {
  SetEnabled(false);  // once only, even if a step throws
  // Comes before the steps that use the balance, so the start is already counted and saved if one
  // of them throws.
  RecordStart();
  WindTimers();
  mainCode->IncomeAdd();  // the absence that this start ends, now that the balance can price it
  mainCode->gaCode->TestName(mainCode->config_name);
  mainCode->mobileNotificationsCode->CallRequestAuthorization_Android();
  CheckData();
  GetWorld().LoadScene("game");
}

// The first start is the one that finds the count at 0. GameStart gets the number of earlier
// starts and TenjinEventStart the number with this one: with 4 saved, they get 4 and 5, and 5 is
// saved.
void ResourceCode::RecordStart() {
  MainCode& main = *mainCode;
  if (main.data_play_count == 0) main.gaCode->DLVersion(GetWorld().Service<AppConfig>().version);
  main.gaCode->GameStart(main.data_play_count);
  main.data_play_count = SaturatingSum(main.data_play_count, 1);
  // Saved after the count is raised; otherwise the next run would find the old count and a first
  // start would be reported again.
  main.SaveSuperData();
  main.TenjinEventStart(main.data_play_count);
}

void ResourceCode::WindTimers() {
  MainCode& main = *mainCode;
  const DataCode& data = *dataCode;
  // The only timer here that depends on the player's saved values; the others start at fixed
  // values of the balance.
  main.break_time = data.BreakTimeAfter(main.data_break_time_count);
  main.drop_speed_time = data.DROP_SPEED_TIME;
  main.drop_capacity_time = data.DROP_CAPACITY_TIME;
  main.drop_money_time = data.DROP_MONEY_TIME;
  main.drop_worker_time = data.DROP_WORKER_TIME;
  main.drop_staff_time = data.DROP_STAFF_TIME;
  main.drop_richman_time = data.DROP_RICHMAN_TIME;
  main.drop_x2_time = data.DROP_X2_TIME;
  main.vip_customer_timer = data.VIP_CUSTOMER_TIME;
  main.vip_car_timer = data.VIP_CAR_TIME;
  main.delivery_timer = data.DELIVERY_TIME;
  main.speed_time = data.SPEED_TIME;
}

}  // namespace tide
