/*
 * Runs a form post as a coroutine that waits frame by frame and reports through one signal.
 * TryRequest refuses while an exchange is running; otherwise Exchange marks the runner busy,
 * awaits Post, reads the error code and emits the result.
 */
#include "game/_Quilmer/Scripts/Manager/quilmer_request_data_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/_Quilmer/Scripts/Constants/response_data_key.h"
#include "platform/http_client.h"

namespace tide::Quilmer {
namespace {

HttpRequest FormPost(const std::string& url, const Json& fields) {
  HttpForm form;
  for (const auto& field : fields.items()) {
    // Thrown while Exchange awaits Post, so a null field ends as a failed result and nothing is
    // sent.
    if (field.value().is_null()) throw UnreadableValue(field.key() + " has no value");
    form.emplace_back(field.key(), TextOf(fields, field.key()));
  }
  return {.url = url, .form = std::move(form)};
}

}  // namespace

bool QuilmerRequestDataManager::TryRequest(const std::string& url, const Json& parameter,
                                           std::string& error, kQuilmerApiType option) {
  error = CanRequest() ? "" : "Duplicate connection Error";
  if (error.empty()) Start(Exchange(url, parameter, option));
  return error.empty();
}

Sequence QuilmerRequestDataManager::Exchange(std::string url, Json parameter,
                                             kQuilmerApiType option) {
  _status = kStatus::Connecting;
  // Starts out as a failure. A timeout, a transport error or an unreadable error code leaves it
  // so, and listeners still get a result.
  RequestResultData result{kNoUsableReply, "", option};
  try {
    std::string reply = co_await Post(url, parameter);
    result.ErrorCode = IntOf(ParseJson(reply), ResponseDataKey::ErrorCode);
    if (!result.WithError()) result.Response = std::move(reply);
  } catch (const std::exception& failure) {
    LogWarning("### quilmer:no usable reply from {}: {}", url, failure.what());
  }
  _status = kStatus::None;
  ObservableOnResult.emit(result);
}

Task<std::string> QuilmerRequestDataManager::Post(std::string url, Json parameter) {
  const auto request = GetWorld().Service<HttpClient>().Send(FormPost(url, parameter));
  // In game time, so that a reply which comes while the game is suspended is still taken.
  const double deadline = GetWorld().Time() + kTimeOutSeconds;
  // done is tested before the deadline on each frame. With a start at 100 the deadline is 130, yet
  // a reply first seen at 130.2 is still taken.
  while (!request->done) {
    if (GetWorld().Time() >= deadline) throw std::runtime_error("it timed out");
    co_await NextFrame();
  }
  if (request->Failed()) throw std::runtime_error(request->error);
  co_return std::move(request->text);
}

}  // namespace tide::Quilmer
