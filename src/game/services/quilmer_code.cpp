#include "game/services/quilmer_code.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/_Quilmer/Scripts/Constants/quilmer_error_codes.h"
#include "game/_Quilmer/Scripts/Controller/quilmer_controller.h"
#include "game/_Quilmer/Scripts/Manager/quilmer_api_manager.h"
#include "game/boot_data/main_code.h"

namespace tide {
namespace {

using Api = Quilmer::kQuilmerApiType;
using Refusal = Quilmer::kQuilmerPurchaseErrorCode;

// The answers that say this purchase will never be granted. After any other failure, one that
// may pass (no reply, the stores' or the database's trouble, stale credentials), it is kept.
constexpr Refusal kFinalRefusals[] = {
    Refusal::PurchaseItemNotFound, Refusal::TransactionPreviouslyVerified,
    Refusal::AppStoreProductIdMismatch, Refusal::GooglePlayAccountIdMismatch};

// The answer to a look-up of a client token that the back-end does not know.
constexpr Refusal kUnknownUser = Refusal::UserAppMismatch;

}  // namespace

void QuilmerCode::OnCreate() {
  quilmerApiManager->ObservableOnFailedRequest.connect(
      sigc::mem_fun(*this, &QuilmerCode::OnFailedRequest));
  QuilmerSetUp();
}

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
  const std::optional<PurchaseLedger::Purchase> unfinished = UnfinishedPurchase();
  if (unfinished && unfinished->token != _transaction_id) {
    LogWarning("### quilmer:an earlier purchase is unfinished, and is registered first");
    RegisterUnfinishedPurchase();
    return false;
  }
  if (quilmerApiManager->_requestDataManager->CanRequest()) status = STATUS_PURCHASE;
  std::string message;
  if (!quilmerApiManager->RequestPurchaseApi(_product_id, _transaction_id, true, message))
    return false;
  registered_ = {_product_id, _transaction_id};
  if (!unfinished) Ledger().Charge(registered_);
  LogInfo("### quilmer:request(QuilmerPurchase):message:{}", message);
  // Not on every frame of the wait: after a failure it lasts until the next purchase.
  LogInfo("### quilmer:in STATUS_PURCHASE...");
  return true;
}

std::optional<PurchaseLedger::Purchase> QuilmerCode::UnfinishedPurchase() {
  PurchaseLedger ledger = Ledger();
  std::optional<PurchaseLedger::Purchase> unfinished = ledger.Unfinished();
  if (!unfinished || Sold(unfinished->pack)) return unfinished;
  LogWarning("### quilmer:the unfinished purchase of {} is dropped: no such pack is sold",
             unfinished->pack);
  ledger.Settle(unfinished->token, /*granted=*/false);
  return std::nullopt;
}

bool QuilmerCode::Sold(const std::string& pack) const {
  return std::ranges::count(quilmerController->GetPurchaseProduct(), pack,
                            &Quilmer::Scriptable::QuilmerPurchaseProduct::ProductId) != 0;
}

bool QuilmerCode::RegisterUnfinishedPurchase() {
  const std::optional<PurchaseLedger::Purchase> unfinished = UnfinishedPurchase();
  if (!unfinished || !init) return false;
  if (!quilmerApiManager->_requestDataManager->CanRequest())
    return status == STATUS_PURCHASE && registered_.token == unfinished->token;
  return QuilmerPurchase(unfinished->pack, unfinished->token);
}

bool QuilmerCode::PurchaseGranted(const std::string& token) const {
  return Ledger().Granted(token);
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
      EndStep("STATUS_PURCHASE_ITEMS");
      RegisterUnfinishedPurchase();
      return;
    case STATUS_PURCHASE:
      if (quilmerApiManager->type != "OnPurchase") return;
      EndStep("STATUS_PURCHASE");
      return Grant();
  }
}

void QuilmerCode::Grant() {
  PurchaseLedger ledger = Ledger();
  const bool granted_before = ledger.Granted(registered_.token);
  // In the frame's one commit with what the pack gives.
  ledger.Settle(registered_.token, /*granted=*/true);
  if (granted_before) return LogInfo("### quilmer:that purchase was granted before");
  mainCode->AppPurchaaseBuy(registered_.pack);
}

void QuilmerCode::OnFailedRequest(const Quilmer::FailedResponseData& failed) {
  if (failed.Api == Api::UserInfo) return OnUserInfoFailed(failed.ErrorCode);
  if (failed.Api != Api::PurchaseAndroid && failed.Api != Api::PurchaseIOS) return;
  if (std::ranges::find(kFinalRefusals, Refusal{failed.ErrorCode}) == std::end(kFinalRefusals))
    return;
  LogWarning("### quilmer:the back-end refused the purchase with {}; nothing is granted",
             failed.ErrorCode);
  Ledger().Settle(registered_.token, /*granted=*/false);
}

void QuilmerCode::OnUserInfoFailed(int error_code) {
  // Only the back-end's own word: no reply, or any other trouble, must not cost the player the
  // user that he has.
  if (status != STATUS_USER_INFO || Refusal{error_code} != kUnknownUser) return;
  LogWarning("### quilmer:the back-end does not know this player; he is registered anew");
  quilmerApiManager->ForgetHeldClientToken();
  QuilmerUserRegister();
}

void QuilmerCode::EndStep(const char* name) {
  LogInfo("### quilmer:finish:({}):{} is finish.", name, quilmerApiManager->type);
  status = STATUS_NULL;
  quilmerApiManager->finish = false;
  quilmerApiManager->type.clear();
}

}  // namespace tide
