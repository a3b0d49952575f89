#pragma once

#include "engine/ui/text.h"
#include "game/_ZKLauncher/Basic/i_dialog.h"

namespace tide::ZK::ZKL {

// A message, the developer's links, and two buttons to answer with.
class DefaultDialog : public Component, public IDialog {
 public:
  Ref<Text> _messageText;
  Ref<Text> _developerText;
  Ref<Text> _disagreeText;
  Ref<Text> _agreeText;

  void SetText(const std::string& messageText, const std::string& developerText) override;
  Task<bool> WaitConsent() override;

  void OnAgree() { Select(true); }
  void OnDisagree() { Select(false); }

 private:
  void Select(bool agree);

  bool _isSelected = false;
  bool _isAgree = false;
};

}  // namespace tide::ZK::ZKL
