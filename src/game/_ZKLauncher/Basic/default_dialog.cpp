#include "game/_ZKLauncher/Basic/default_dialog.h"

#include <string_view>
#include <utility>

#include "engine/scene/world.h"
#include "game/_ZKLauncher/Basic/waiting.h"
#include "platform/device.h"

namespace tide::ZK::ZKL {
namespace {

// The words of the developer's links, as the settings window says them; the links stay.
constexpr std::pair<std::string_view, std::string_view> kJapaneseLinkWords[] = {
    {"<u>Terms of Service</u>", "<u>利用規約</u>"},
    {"<u>Privacy Policy</u>", "<u>プライバシーポリシー</u>"}};

std::string InJapanese(std::string text) {
  for (const auto& [english, japanese] : kJapaneseLinkWords) {
    if (const std::size_t at = text.find(english); at != std::string::npos) {
      text.replace(at, english.size(), japanese);
    }
  }
  return text;
}

}  // namespace

void DefaultDialog::SetText(const std::string& messageText, const std::string& developerText) {
  _messageText->SetText(messageText);
  _developerText->SetText(developerText);
  if (GetWorld().Service<Device>().Language() != "ja") return;
  _developerText->SetText(InJapanese(developerText));
  _disagreeText->SetText("同意しない");
  _agreeText->SetText("同意する");
}

Task<bool> DefaultDialog::WaitConsent() {
  co_await PollUntil([this] { return _isSelected; });
  co_return _isAgree;
}

void DefaultDialog::Select(bool agree) {
  _isSelected = true;
  _isAgree = agree;
}

}  // namespace tide::ZK::ZKL
