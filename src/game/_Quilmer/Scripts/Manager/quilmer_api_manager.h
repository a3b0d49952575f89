#pragma once

#include <optional>

#include "game/_Quilmer/Scripts/Manager/quilmer_request_data_manager.h"
#include "game/_Quilmer/Scripts/Service/quilmer_api_endpoint_service.h"
#include "game/_Quilmer/Scripts/Service/quilmer_user_data.h"
#include "game/_Quilmer/Scripts/Service/response_data.h"

namespace tide::Quilmer {

// The back-end's operations. It starts requests, keeps what their replies say of the credentials
// and the user, and publishes each reply as its record.
class QuilmerApiManager : public Component {
 public:
  template <class Record>
  using Stream = sigc::signal<void(const Record&)>;

  Ref<QuilmerRequestDataManager> _requestDataManager;

  // The mailbox: set by a successful start-up or purchase request, and cleared by whoever takes it.
  bool finish = false;
  std::string type;  // the handler that set it

  Stream<AppInfoResponseData> ObservableOnAppInfo;
  Stream<UserResponseData> ObservableOnUserRegister;
  Stream<UserResponseData> ObservableOnUserInfo;
  Stream<PurchaseItemsResponseData> ObservableOnPurchaseItems;
  Stream<PurchaseResponseData> ObservableOnPurchase;
  Stream<CoinSubtractResponseData> ObservableOnCoinSubtract;
  Stream<MissionItemsResponseData> ObservableOnMissionGet;
  Stream<MissionProgressResponseData> ObservableOnMissionProgress;
  // A success whose record cannot be read is dropped, and reaches neither of these.
  Stream<SuccessResponseData> ObservableOnSuccessRequest;
  Stream<FailedResponseData> ObservableOnFailedRequest;

  // The three must last until the next call.
  void Setup(const Scriptable::QuilmerAppInfo& appInfo, QuilmerUserData& userData,
             QuilmerAccessInfo& accessInfo);
  void EraseUser();
  // Lets a new user be registered in place of one whom the back-end does not know. The stored
  // token stays until the registration replaces it, in case the back-end knows it again later.
  void ForgetHeldClientToken() { _accessInfo->SetClientToken(""); }

  // True when the request was started; `message` is then its fields with the secrets masked.
  // Otherwise it is the reason for the refusal, which is logged as an error too.
  bool Request(kQuilmerApiType api, std::string& message);
  bool RequestPurchaseApi(const std::string& productId, const std::string& transactionId,
                          bool immediateConsumption, std::string& message);
  bool RequestSubtractCoinApi(int coin, const std::string& description, std::string& message);
  bool RequestMissionApi(kQuilmerApiType api, int missionId, const std::string& option,
                         std::string& message);
  bool RequestMissionActionApi(int missionId, const std::string& option, std::string& message) {
    return RequestMissionApi(kQuilmerApiType::MissionAction, missionId, option, message);
  }
  bool RequestMissionFailedApi(int missionId, const std::string& option, std::string& message) {
    return RequestMissionApi(kQuilmerApiType::MissionFailed, missionId, option, message);
  }
  bool RequestMissionCompleteApi(int missionId, const std::string& option, std::string& message) {
    return RequestMissionApi(kQuilmerApiType::MissionComplete, missionId, option, message);
  }

 private:
  using AddFields = std::function<void(QuilmerApiEndpointData&)>;
  using Handler = void (QuilmerApiManager::*)(const std::string& reply);

  bool Send(kQuilmerApiType api, const AddFields& add_fields, std::string& message);
  void OnRequestResult(const RequestResultData& result);
  void Dispatch(kQuilmerApiType api, const std::string& reply);
  void HandleAndPost(const char* name, Handler handler, const std::string& reply);

  void OnAppInfo(const std::string& reply);
  void OnUserRegister(const std::string& reply);
  void OnUserInfo(const std::string& reply);
  void OnPurchaseItems(const std::string& reply);
  void OnPurchase(const std::string& reply);
  void OnCoinSubtract(const std::string& reply);
  void OnMissionGet(const std::string& reply);
  void OnMissionProgress(const std::string& reply);

  const Scriptable::QuilmerAppInfo* _appInfo = nullptr;
  QuilmerUserData* _userData = nullptr;
  QuilmerAccessInfo* _accessInfo = nullptr;
  std::optional<QuilmerApiEndpointService> _endpointService;
  sigc::connection results_;
};

}  // namespace tide::Quilmer
