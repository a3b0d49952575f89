#pragma once

#include <optional>

#include "game/_ZKLauncher/Basic/consent_dialog_presenter.h"
#include "game/_ZKLauncher/Basic/i_privacy_tracking_consent.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_developer_info.h"
#include "game/_ZKLauncher/TrackingTools/i_privacy_tracking_tool.h"

namespace tide::ZK::ZKL {

// Settles the consent where no answer is recorded, and starts and switches the SDKs with it.
class PrivacyTrackingConsent : public Component, public IPrivacyTrackingConsent {
 public:
  static constexpr int TrackingRequestTimeOutSec = 3;

  // The reply of the region service.
  struct TrackingResponse {
    // Nothing for a body that is not such a reply.
    static std::optional<TrackingResponse> Parse(const std::string& body);
    // Whether users in this region must be asked.
    bool HasMessage() const;

    std::string country_code;
    std::string state_name;
    std::string city_name;
    std::string postal_code;
    std::string message;
  };

  PrivacyTrackingConsent(PTT::PrivacyTrackingTools tools, PTT::PrivacyTrackingTools lazy_tools,
                         PTT::PrivacyTrackingDeveloperInfo developer_info, Template dialog);

  // Null in a world that was started without the launcher.
  static IPrivacyTrackingConsent* Controller(const World& world) {
    return world.FindService<IPrivacyTrackingConsent>();
  }

  // With `hasOptInDefaultValue` the default was decided elsewhere, and the user is not asked.
  Task<> Initialize(bool hasOptInDefaultValue, bool optInDefaultValue);

  void OptIn() override;
  void OptOut() override;
  Task<> LazyInitialize() override { return InitAll(&_lazyPrivacyTrackingTools); }

 private:
  void OnCreate() override { GetWorld().Provide<IPrivacyTrackingConsent>(*this); }

  Task<> Settle(bool hasOptInDefaultValue, bool optInDefaultValue);
  Task<std::optional<TrackingResponse>> AskRegion();
  Task<> InitAll(const PTT::PrivacyTrackingTools* tools);
  void SwitchAll(void (PTT::IPrivacyTrackingTool::*opt)());

  PTT::PrivacyTrackingTools _privacyTrackingTools;
  PTT::PrivacyTrackingTools _lazyPrivacyTrackingTools;
  ConsentDialogPresenter _dialogPresenter;
  PTT::PrivacyTrackingDeveloperInfo _developerInfo;
};

}  // namespace tide::ZK::ZKL
