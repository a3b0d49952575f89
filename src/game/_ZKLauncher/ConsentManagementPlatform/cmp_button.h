#pragma once

#include "engine/ui/button.h"
#include "game/_ZKLauncher/Basic/consent_widget.h"

namespace tide::ZK::CMP {

// Opens the consent platform's flow again, for users whom the platform covers.
class CmpButton : public ConsentWidget {
 public:
  Ref<Object> _contentsObject;
  Ref<Button> _btn;

  void OnCheckDisplay() override;
  void OnClick();

 private:
  void OnFirstFrame() override;
};

}  // namespace tide::ZK::CMP
