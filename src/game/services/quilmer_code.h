#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/_Quilmer/Scripts/Constants/quilmer_api_type.h"
#include "game/services/purchase_ledger.h"

namespace tide::Quilmer {
class QuilmerApiManager;
class QuilmerController;
struct FailedResponseData;
}  // namespace tide::Quilmer

namespace tide {

class MainCode;

// The game's side of the back-end: it signs the player in at the start, and has purchases
// registered. Nothing in the game waits for it, and a start-up step that fails is not tried again;
// but a player whom the back-end answers that it does not know is registered as a new user.
// A purchase is kept in the save until the back-end has answered for it, and registered again with
// its token at the next start and before any new purchase.
class QuilmerCode : public Component {
 public:
  static constexpr int STATUS_NULL = 0;
  static constexpr int STATUS_APP_INFO = 1000;
  static constexpr int STATUS_USER_REGISTER = 2000;
  static constexpr int STATUS_USER_INFO = 3000;
  static constexpr int STATUS_PURCHASE_ITEMS = 4000;
  static constexpr int STATUS_PURCHASE = 5000;

  Ref<MainCode> mainCode;
  Ref<Quilmer::QuilmerController> quilmerController;
  Ref<Quilmer::QuilmerApiManager> quilmerApiManager;

  // The request whose success it is waiting for.
  int status = STATUS_NULL;
  // Whether the start-up chain has finished, so that purchases can be registered.
  bool init = false;

  void QuilmerSetUp();

  // The start-up chain: the first, one of the next two, and the last.
  void QuilmerAppInfo();
  void QuilmerUserRegister();
  void QuilmerUserInfo();
  void QuilmerPurchaseItems();

  // The pack is granted when the back-end accepts this registration, once for each token. False
  // when it was refused here, and then nothing is kept; one that comes while a request is running
  // changes nothing. While another purchase is unfinished, that one is registered instead.
  bool QuilmerPurchase(const std::string& _product_id, const std::string& _transaction_id);

  // One of a pack that the back-end's catalogue lacks can never be registered: it is settled
  // here without the pack, and none is given.
  std::optional<PurchaseLedger::Purchase> UnfinishedPurchase();
  // True when the registration of the unfinished purchase is on its way.
  bool RegisterUnfinishedPurchase();
  bool PurchaseGranted(const std::string& token) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { QuilmerAppInfo(); }
  void OnFrame() override { TakeFinish(); }

  void BeginStep(int step_status, Quilmer::kQuilmerApiType api, const char* name);
  void TakeFinish();
  void EndStep(const char* name);
  void Grant();
  void OnFailedRequest(const Quilmer::FailedResponseData& failed);
  void OnUserInfoFailed(int error_code);
  bool Sold(const std::string& pack) const;
  PurchaseLedger Ledger() const { return PurchaseLedger(*mainCode); }

  PurchaseLedger::Purchase registered_;  // the last one sent
};

}  // namespace tide
