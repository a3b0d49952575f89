/*
 * Fills a consent dialog with its texts and waits until a button press reports the answer.
 */
#include "game/_ZKLauncher/Basic/default_dialog.h"

#include "engine/scene/world.h"
#include "game/_ZKLauncher/Basic/waiting.h"
#include "platform/device.h"

namespace tide::ZK::ZKL {
void DefaultDialog::SetText(const std::string& messageText, const std::string& developerText) {
  _messageText->SetText(messageText);
  _developerText->SetText(developerText);
  // In other languages the buttons keep the labels they already have.
  if (GetWorld().Service<Device>().Language() != "ja") return;
  _disagreeText->SetText("同意しない");
  _agreeText->SetText("同意する");
}

Task<bool> DefaultDialog::WaitConsent() {
  // The flag stays set, so a press that comes before the wait begins still counts.
  co_await PollUntil([this] { return _isSelected; });
  co_return _isAgree;
}

void DefaultDialog::Select(bool agree) {
  _isSelected = true;
  _isAgree = agree;
}

}  // namespace tide::ZK::ZKL
