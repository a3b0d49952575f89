/*
 * Decides whether a kind of request may be sent now and, if so, builds its URL and its base
 * fields. A table gives each kind its path and says whether it carries the client token, while
 * Refusal checks the credentials held. These are read afresh on each call, so a new token takes
 * effect without rebuilding the service.
 */
#include "game/_Quilmer/Scripts/Service/quilmer_api_endpoint_service.h"

#include "game/_Quilmer/Scripts/Debug/quilmer_logger.h"

namespace tide::Quilmer {
namespace {

struct Endpoint {
  const char* path;
  // Concerns only what is sent. The purchase item list, for one, is still refused without a client
  // token although it does not carry it.
  bool sends_client_token;
};

// In the order of kQuilmerApiType.
constexpr std::array<Endpoint, 14> _Endpoints{{
    {"/api/app/info", false},
    {"/api/user/register", false},
    {"/api/user/info", true},
    {"/api/purchase/items", false},
    {"/api/purchase/ios", true},
    {"/api/purchase/android", true},
    {"/api/coin/sub", true},
    {"/api/coin/history/sub", false},
    {"/api/coin/history/add", false},
    {"/api/mission/get", true},
    {"/api/mission/action", true},
    {"/api/mission/failed", true},
    {"/api/mission/complete", true},
    {"/api/mission/history", false},
}};

// The enum value is the row index, so a new kind needs its row at the matching position. A value
// past the table makes at() throw std::out_of_range.
const Endpoint& EndpointOf(kQuilmerApiType api) { return _Endpoints.at(static_cast<int>(api)); }

// Empty when there is no reason to refuse.
std::string Refusal(kQuilmerApiType api, const QuilmerAccessInfo& held) {
  // Needs no token, because its reply is what supplies the app token the other kinds depend on.
  if (api == kQuilmerApiType::AppInfo) return "";
  if (!held.HasAppToken()) return "最初にアプリ情報を取得してください";
  // Registration is the one kind refused because a client token is held, so that token must be
  // cleared before a user can be registered anew.
  if (api == kQuilmerApiType::UserRegister)
    return held.HasClientToken() ? "ユーザー登録済みです" : "";
  return held.HasClientToken() ? "" : "ユーザー登録をしてください";
}

}  // namespace

QuilmerApiEndpointService::QuilmerApiEndpointService(const Scriptable::QuilmerAppInfo& appInfo,
                                                     const QuilmerAccessInfo& accessInfo)
    : _appInfo(appInfo), _accessInfo(accessInfo) {
  // Only logs; the service is built all the same.
  if (!appInfo.VerifyCredentials()) QuilmerLogger::Error("AppInfoが不正です");
}

const char* QuilmerApiEndpointService::GetPath(kQuilmerApiType api) { return EndpointOf(api).path; }

bool QuilmerApiEndpointService::VerifyApiDataRequirements(kQuilmerApiType api,
                                                          std::string& errorMsg) const {
  errorMsg = Refusal(api, _accessInfo);
  return errorMsg.empty();
}

Json QuilmerApiEndpointService::GetParams(kQuilmerApiType api) const {
  if (api == kQuilmerApiType::AppInfo)
    return {{"app_key", _appInfo.AppKey}, {"app_secret", _appInfo.AppSecret}};
  Json fields{{"app_id", _accessInfo.AppId()}, {"app_token", _accessInfo.AppToken()}};
  if (EndpointOf(api).sends_client_token) fields["client_token"] = _accessInfo.ClientToken();
  return fields;
}

bool QuilmerApiEndpointService::TryGetEndpointData(kQuilmerApiType api,
                                                   QuilmerApiEndpointData& data,
                                                   std::string& errorMsg) const {
  const bool allowed = VerifyApiDataRequirements(api, errorMsg);
  // A refusal also resets data, so no fields from an earlier use remain in it.
  data = allowed ? QuilmerApiEndpointData{GetUrl(api), GetParams(api)} : QuilmerApiEndpointData{};
  return allowed;
}

}  // namespace tide::Quilmer
