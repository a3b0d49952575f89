#pragma once

#include "engine/scene/object.h"
#include "game/_Quilmer/Scripts/Manager/quilmer_api_manager.h"

namespace tide::Quilmer {

// The root of the back-end's client: it picks the configuration, and owns the credentials and the
// user's data.
class QuilmerController : public Component {
 public:
  bool _IsDevelopment = false;
  Scriptable::QuilmerAppInfo _AppInfoAndroid;
  Scriptable::QuilmerAppInfo _AppInfoAndroid_Dev;
  Ref<QuilmerApiManager> _apiManager;
  Ref<Object> _developmentDisplayObject;

  sigc::signal<void()> ObservableOnInitialized;

  // Starts afresh, with nothing but the stored client token.
  void Initialize();
  // The next start registers a new user.
  void EraseUser();

  bool HasClientToken() const { return _accessInfo.HasClientToken(); }
  QuilmerApiManager& GetApiManager() const { return *_apiManager; }
  QuilmerUserData& GetUserData() { return _userData; }
  const std::vector<Scriptable::QuilmerPurchaseProduct>& GetPurchaseProduct() const {
    return AppInfo().Products();
  }

  auto& ObservableOnChangeAppId() { return _accessInfo.ObservableOnChangeAppId; }
  auto& ObservableOnChangeAppToken() { return _accessInfo.ObservableOnChangeAppToken; }
  auto& ObservableOnChangeClientToken() { return _accessInfo.ObservableOnChangeClientToken; }

 private:
  void OnCreate() override;

  const Scriptable::QuilmerAppInfo& AppInfo() const {
    return _IsDevelopment ? _AppInfoAndroid_Dev : _AppInfoAndroid;
  }

  QuilmerUserData _userData;
  QuilmerAccessInfo _accessInfo;
};

}  // namespace tide::Quilmer
