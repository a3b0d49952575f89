/*
 * Initialize resets the user's data and the credentials before it hands them to the API manager,
 * and emits its signal last, when the setup call has returned.
 */
#include "game/_Quilmer/Scripts/Controller/quilmer_controller.h"

namespace tide::Quilmer {

void QuilmerController::Initialize() {
  _userData = QuilmerUserData();
  _accessInfo = QuilmerAccessInfo();
  _apiManager->Setup(AppInfo(), _userData, _accessInfo);
  ObservableOnInitialized.emit();
}

void QuilmerController::EraseUser() {
  _apiManager->EraseUser();
  _userData.Clear();
}

void QuilmerController::OnCreate() {
  if (_IsDevelopment) {
    _developmentDisplayObject->SetActive(true);
  } else {
    // The reference is cleared as the object is destroyed, so the controller keeps none to it.
    std::exchange(_developmentDisplayObject, nullptr)->Destroy();
  }
}

}  // namespace tide::Quilmer
