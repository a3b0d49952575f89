#pragma once

#include "engine/scene/world.h"
#include "game/_ZKLauncher/Basic/i_dialog.h"

namespace tide::ZK::ZKL {

class ConsentDialogPresenter {
 public:
  explicit ConsentDialogPresenter(Template dialog) : _consentDialogTemplate(std::move(dialog)) {}

  // True when the user agreed. The dialog stays on screen for as long as its scene.
  Task<bool> ShowDialog(World& world, const std::string& text,
                        const std::string& developerText) const {
    IDialog& dialog = world.Instantiate(_consentDialogTemplate).Get<IDialog>();
    dialog.SetText(text, developerText);
    return dialog.WaitConsent();
  }

 private:
  Template _consentDialogTemplate;
};

}  // namespace tide::ZK::ZKL
