#include "game/services/quilmer_code.h"

#include "engine/core/log.h"
#include "game/_Quilmer/Scripts/Controller/quilmer_controller.h"
#include "game/boot_data/main_code.h"

namespace tide {

using Api = Quilmer::kQuilmerApiType;

void QuilmerCode::QuilmerSetUp() { quilmerController->Initialize(); }

void QuilmerCode::QuilmerAppInfo() { BeginStep(STATUS_APP_INFO, Api::AppInfo, "QuilmerAppInfo"); }

void QuilmerCode::QuilmerUserRegister() {
  BeginStep(STATUS_USER_REGISTER, Api::UserRegister, "QuilmerUserRegister");
}

void QuilmerCode::QuilmerUserInfo() {
  BeginStep(STATUS_USER_INFO, Api::UserInfo, "QuilmerUserInfo");
}

void QuilmerCode::QuilmerPurchaseItems() {
  BeginStep(STATUS_PURCHASE_ITEMS, Api::PurchaseItems, "QuilmerPurchaseItems");
}

bool QuilmerCode::QuilmerPurchase(const std::string& _product_id,
                                  const std::string& _transaction_id) {
  TakeFinish();  // a reply that is still in the mailbox belongs to the request before this one
  if (quilmerApiManager->_requestDataManager->CanRequest()) status = STATUS_PURCHASE;
  std::string message;
  if (!quilmerApiManager->RequestPurchaseApi(_product_id, _transaction_id, true, message))
    return false;
  pending_pack_ = _product_id;
  LogInfo("### quilmer:request(QuilmerPurchase):message:{}", message);
  // Not on every frame of the wait: after a failure it lasts until the next purchase.
  LogInfo("### quilmer:in STATUS_PURCHASE...");
  return true;
}

void QuilmerCode::BeginStep(int step_status, Api api, const char* name) {
  status = step_status;
  std::string message;
  if (quilmerApiManager->Request(api, message))
    LogInfo("### quilmer:request({}):message:{}", name, message);
}

void QuilmerCode::TakeFinish() {
  if (!quilmerApiManager->finish) return;
  switch (status) {
    case STATUS_APP_INFO:
      EndStep("STATUS_APP_INFO");
      return quilmerController->HasClientToken() ? QuilmerUserInfo() : QuilmerUserRegister();
    case STATUS_USER_REGISTER:
      EndStep("STATUS_USER_REGISTER");
      return QuilmerPurchaseItems();
    case STATUS_USER_INFO:
      EndStep("STATUS_USER_INFO");
      return QuilmerPurchaseItems();
    case STATUS_PURCHASE_ITEMS:
      init = true;
      return EndStep("STATUS_PURCHASE_ITEMS");
    case STATUS_PURCHASE:
      if (quilmerApiManager->type != "OnPurchase") return;
      EndStep("STATUS_PURCHASE");
      return mainCode->AppPurchaaseBuy(pending_pack_);
  }
}

void QuilmerCode::EndStep(const char* name) {
  LogInfo("### quilmer:finish:({}):{} is finish.", name, quilmerApiManager->type);
  status = STATUS_NULL;
  quilmerApiManager->finish = false;
  quilmerApiManager->type.clear();
}

}  // namespace tide
