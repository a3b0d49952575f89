#pragma once

#include "engine/scene/world.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp_service.h"

namespace tide::ZK::CMP {

// Shows a consent platform's flow, and reads what the user answered in it.
class CmpService : public Component, public ICmpService {
 public:
  CmpService(std::unique_ptr<ICmp> cmp, std::unique_ptr<ICmpStatusChecker> status_checker)
      : _cmp(std::move(cmp)), _statusChecker(std::move(status_checker)) {}

  // Null in a world that was started without the launcher.
  static ICmpService* Controller(const World& world) { return world.FindService<ICmpService>(); }

  Task<CmpStatus> Initialize() override {
    co_await _cmp->ShowCmp();
    co_return _statusChecker->GetStatus();
  }

  void ShowForExistingUser() override { Start(ShowAgain()); }

 private:
  void OnCreate() override { GetWorld().Provide<ICmpService>(*this); }

  Sequence ShowAgain() {
    co_await _cmp->ShowForExistingUser();
    OnShowedForExistingUserEvent.emit(_statusChecker->GetStatus());
  }

  std::unique_ptr<ICmp> _cmp;
  std::unique_ptr<ICmpStatusChecker> _statusChecker;
};

}  // namespace tide::ZK::CMP
