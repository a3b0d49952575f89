/*
 * Turns each operation into one request and each reply into updated state and a signal. Outgoing
 * calls meet in Send, which takes the address and base fields from the endpoint service, adds the
 * call's own fields and hands the result to the request runner. Replies come back through
 * OnRequestResult, which picks a handler by the request's kind; the handler converts the text,
 * updates the user data or credentials and then emits its record. Setup must come before any other
 * call, since the pointers and the endpoint service are empty until then.
 */
#include "game/_Quilmer/Scripts/Manager/quilmer_api_manager.h"

#include "engine/core/log.h"
#include "game/_Quilmer/Scripts/Debug/quilmer_logger.h"
#include "game/_Quilmer/Scripts/Service/quilmer_store_service.h"

namespace tide::Quilmer {
namespace {

using Store::QuilmerStoreService;

bool Refuse(const std::string& message) {
  QuilmerLogger::Error(message);
  return false;
}

}  // namespace

void QuilmerApiManager::Setup(const Scriptable::QuilmerAppInfo& appInfo, QuilmerUserData& userData,
                              QuilmerAccessInfo& accessInfo) {
  _appInfo = &appInfo;
  _userData = &userData;
  _accessInfo = &accessInfo;
  // Goes through the setter, so listeners on the client token hear of a restored one. With nothing
  // stored the fallback is an empty string, which counts as not registered.
  accessInfo.SetClientToken(QuilmerStoreService::LoadClientToken(GetWorld(), ""));
  // The service keeps references to these two objects, so it is built anew on each set-up and
  // never points at those of an earlier one.
  _endpointService.emplace(appInfo, accessInfo);
  results_.disconnect();  // or a second set-up would have every reply handled twice
  results_ = _requestDataManager->ObservableOnResult.connect(
      sigc::mem_fun(*this, &QuilmerApiManager::OnRequestResult));
}

// Drops the token from both the preferences and memory, so a later Setup cannot bring it back. The
// user id and coins in _userData are left as they are.
void QuilmerApiManager::EraseUser() {
  QuilmerStoreService::EraseClientToken(GetWorld());
  _accessInfo->SetClientToken("");
}

// --- Requests

bool QuilmerApiManager::Request(kQuilmerApiType api, std::string& message) {
  return Send(
      api, [](QuilmerApiEndpointData&) {}, message);
}

// productId is the pack key from the app info table. The back-end is sent the row's numeric Id
// instead: a row {7, "pack_a"} requested as "pack_a" goes out with purchase_item_id 7, and
// transactionId travels as purchase_token.
bool QuilmerApiManager::RequestPurchaseApi(const std::string& productId,
                                           const std::string& transactionId,
                                           bool immediateConsumption, std::string& message) {
  const Scriptable::QuilmerPurchaseProduct* product = _appInfo->GetProduct(productId);
  // The assignment fills the caller's message and passes the same text on to be logged.
  if (!product) return Refuse(message = "There is no product " + productId);
  const auto add_fields = [&](QuilmerApiEndpointData& request) {
    request.AddPurchaseParam(product->Id, productId, transactionId);
    // The field is left out altogether when consumption is not immediate; no 0 is sent.
    if (immediateConsumption) request.AddParam("immediate_consumption", 1);
  };
  return Send(kQuilmerApiTypeUtils::GetPurchaseApiType(), add_fields, message);
}

bool QuilmerApiManager::RequestSubtractCoinApi(int coin, const std::string& description,
                                               std::string& message) {
  const auto add_fields = [&](QuilmerApiEndpointData& request) {
    request.AddParam("coin", coin);
    request.AddParam("description", description);
  };
  return Send(kQuilmerApiType::CoinSub, add_fields, message);
}

bool QuilmerApiManager::RequestMissionApi(kQuilmerApiType api, int missionId,
                                          const std::string& option, std::string& message) {
  const auto add_fields = [&](QuilmerApiEndpointData& request) {
    request.AddParam("mission_id", missionId);
    request.AddParam("option_data", option);
  };
  return Send(api, add_fields, message);
}

// add_fields runs only once the endpoint service has accepted the request, because a refusal
// leaves the request empty. It runs after the base fields are in place, so a field added under the
// same key would replace the base one.
bool QuilmerApiManager::Send(kQuilmerApiType api, const AddFields& add_fields,
                             std::string& message) {
  QuilmerApiEndpointData request;
  if (!_endpointService->TryGetEndpointData(api, request, message)) return Refuse(message);
  add_fields(request);
  if (!_requestDataManager->TryRequest(request.Url, request.Params, message, api))
    return Refuse(message);
  // request.Params still holds the real credentials here, so the text must be masked before it
  // reaches the caller.
  message = QuilmerLogger::Masked(request.GetParamJson());
  return true;
}

// --- Replies

void QuilmerApiManager::OnRequestResult(const RequestResultData& result) {
  // A failure carries only its kind and code. No handler runs, so the held state and the mailbox
  // stay untouched.
  if (result.WithError()) return ObservableOnFailedRequest.emit({result.Option, result.ErrorCode});
  try {
    // The typed record is emitted in here, so its listeners run before those of
    // ObservableOnSuccessRequest. Handlers convert the reply before they store anything, so an
    // unreadable one changes no held state.
    Dispatch(result.Option, result.Response);
  } catch (const UnreadableValue& failure) {
    return LogWarning("### quilmer:dropped the reply to {}: {}",
                      QuilmerApiEndpointService::GetPath(result.Option), failure.what());
  }
  ObservableOnSuccessRequest.emit({result.Option, result.Response});
}

void QuilmerApiManager::Dispatch(kQuilmerApiType api, const std::string& reply) {
  using enum kQuilmerApiType;
  switch (api) {
    case AppInfo:
      return HandleAndPost("OnAppInfo", &QuilmerApiManager::OnAppInfo, reply);
    case UserRegister:
      return HandleAndPost("OnUserRegister", &QuilmerApiManager::OnUserRegister, reply);
    case UserInfo:
      return HandleAndPost("OnUserInfo", &QuilmerApiManager::OnUserInfo, reply);
    case PurchaseItems:
      return HandleAndPost("OnPurchaseItems", &QuilmerApiManager::OnPurchaseItems, reply);
    case PurchaseIOS:
    case PurchaseAndroid:
      return HandleAndPost("OnPurchase", &QuilmerApiManager::OnPurchase, reply);
    case CoinSub:
      return OnCoinSubtract(reply);
    case MissionGet:
      return OnMissionGet(reply);
    case MissionAction:
    case MissionFailed:
    case MissionComplete:
      return OnMissionProgress(reply);
    // These kinds have no record of their own. Their text still reaches listeners through
    // ObservableOnSuccessRequest, which is emitted after this returns.
    case CoinHistorySub:
    case CoinHistoryAdd:
    case MissionHistory:
      return;
  }
}

// Wraps a handler with logging and the mailbox. The reply may carry tokens, so only the masked
// copy is logged while the handler gets the full text.
void QuilmerApiManager::HandleAndPost(const char* name, Handler handler, const std::string& reply) {
  const std::string masked = QuilmerLogger::Masked(reply);
  LogInfo("### quilmer:response:({}){}", name, masked);
  (this->*handler)(reply);
  Log(LogLevel::kInfo, masked);
  // Reached only when the handler returns. If it throws on an unreadable reply, finish and type
  // keep their earlier values.
  finish = true;
  type = name;
}

void QuilmerApiManager::OnAppInfo(const std::string& reply) {
  const auto app = AppInfoResponseData::Convert(reply);
  _accessInfo->SetAppId(app.AppId);
  _accessInfo->SetAppToken(app.AppToken);
  ObservableOnAppInfo.emit(app);
}

void QuilmerApiManager::OnUserRegister(const std::string& reply) {
  const auto user = UserResponseData::Convert(reply);
  // A token that cannot be stored is only logged by the store service, so registration goes on and
  // the token serves for this run. State is complete before the emit below, so a listener can
  // start a request that needs the token.
  QuilmerStoreService::SaveClientToken(GetWorld(), user.ClientToken);
  _userData->SetUserId(user.UserId);
  _accessInfo->SetClientToken(user.ClientToken);
  ObservableOnUserRegister.emit(user);
}

void QuilmerApiManager::OnUserInfo(const std::string& reply) {
  const auto user = UserResponseData::Convert(reply);
  // Only the id and the coins are taken over; the record's ClientToken is not written to the
  // credentials here.
  _userData->SetUserId(user.UserId);
  _userData->SetCoin(user.PaidCoin, user.FreeCoin);
  ObservableOnUserInfo.emit(user);
}

void QuilmerApiManager::OnPurchaseItems(const std::string& reply) {
  ObservableOnPurchaseItems.emit(PurchaseItemsResponseData::Convert(reply));
}

void QuilmerApiManager::OnPurchase(const std::string& reply) {
  const auto balance = PurchaseResponseData::Convert(reply);
  _userData->SetCoin(balance.PaidCoin, balance.FreeCoin);
  ObservableOnPurchase.emit(balance);
}

void QuilmerApiManager::OnCoinSubtract(const std::string& reply) {
  const auto balance = CoinSubtractResponseData::Convert(reply);
  _userData->SetCoin(balance.PaidCoin, balance.FreeCoin);
  ObservableOnCoinSubtract.emit(balance);
}

void QuilmerApiManager::OnMissionGet(const std::string& reply) {
  ObservableOnMissionGet.emit(MissionItemsResponseData::Convert(reply));
}

void QuilmerApiManager::OnMissionProgress(const std::string& reply) {
  const auto mission = MissionProgressResponseData::Convert(reply);
  // Convert reports 0 for both coin counts unless the mission is completed. Without this test, an
  // action reply would turn a balance of 300 paid and 50 free into 0 and 0.
  if (mission.Status == MissionProgressResponseData::kStatus::Completed) {
    _userData->SetCoin(mission.PaidCoin, mission.FreeCoin);
  }
  ObservableOnMissionProgress.emit(mission);
}

}  // namespace tide::Quilmer
