#pragma once

#include "game/_ZKLauncher/Basic/consent_widget.h"

namespace tide::ZK::ZKL {

// The tracking toggle, for users who have answered and whom no consent platform covers.
class ApproveTrackingButton : public ConsentWidget {
 public:
  Ref<Object> _btnOnObject;
  Ref<Object> _btnOffObject;
  Ref<Object> _toggleObject;

  void OnCheckDisplay() override;
  void DrawToggle();
  void OnClick();

 private:
  void OnFirstFrame() override;
};

}  // namespace tide::ZK::ZKL
