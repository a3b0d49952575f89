/*
 * Builds the URL of the balance document, requests it, waits frame by frame for the reply, and has
 * the reply read into DataCode. The attempt runs as a sequence, so callers follow it through
 * `connection_status`.
 */
#include "game/boot_data/connection_code.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/boot_data/balance_document.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/url_add_time_stump.h"
#include "platform/app_config.h"
#include "platform/http_client.h"

namespace tide {

void ConnectionCode::connectionDataTable() {
  std::string& variant = mainCode->config_name;
  // `variant` is a reference, so an unknown name is replaced in MainCode itself: "test_3" becomes
  // "def" there and in the URL.
  if (variant != "test_1" && variant != "test_2") variant = "def";
  SEAT_VERSION_NAME = "v5_coral_keeper";
  API_OUT_DATA =
      fmt::format("https://{}/tide_mart/data_{}_{}.json",
                  GetWorld().Service<AppConfig>().hosts.data, SEAT_VERSION_NAME, variant);
  LogInfo("*** config_name:{}", variant);
  Start(HttpAccess(API_OUT_DATA));
}

Sequence ConnectionCode::HttpAccess(std::string api) {
  connection_status = CONNECTION_START;
  const CalendarTime now = GetWorld().Service<Clock>().LocalTime();
  const std::unique_ptr<HttpExchange> request =
      GetWorld().Service<HttpClient>().Send({.url = URLAddTimeStump::urlAddTimeStump(api, now)});
  // The wait borrows the request, which this sequence owns until TakeReply has returned. TakeReply
  // runs after a timeout too.
  co_await CheckTimeOut(request.get(), timeoutsec);
  TakeReply(*request);
}

Sequence ConnectionCode::CheckTimeOut(const HttpExchange* request, float timeout) {
  const double started = GetWorld().Time();
  while (!request->done) {
    if (GetWorld().Time() - started >= timeout) {
      LogWarning("TimeOut");
      co_return;
    }
    co_await NextFrame();
  }
}

void ConnectionCode::TakeReply(const HttpExchange& request) {
  // Error is set first, so each way out short of a complete read leaves it standing.
  connection_status = CONNECTION_ERROR;
  if (request.Failed()) {
    LogWarning("*** {}: {}", API_OUT_DATA, request.error);
    LogWarning("***** error:exception");
    return;
  }
  Log(LogLevel::kInfo, request.text);
  try {
    ReadBalanceDocument(request.text, *dataCode);
    connection_status = CONNECTION_SUCCESS;
    LogInfo("***** success");
  } catch (const DataError& error) {
    LogWarning("*** {}", error.what());
    LogWarning("***** error");
  }
}

}  // namespace tide
