#pragma once

#include <string>

namespace tide {
class Clock;
}

namespace tide::ZK::PTT {

// Who asks for the consent, and where their region service and their legal pages are.
struct PrivacyTrackingDeveloperInfo {
  static constexpr const char* NameSpecifier = "%D_NAME%";
  static constexpr const char* PrivacyPolicyUrlSpecifier = "%P_LINK%";
  static constexpr const char* TermsOfServiceUrlSpecifier = "%T_LINK%";
  static constexpr const char* DeveloperLinksFormat =
      "<line-height=110%><b>%D_NAME%</b><size=80%>\n"
      "<link=%T_LINK%><#0000FF><u>Terms of Service</u></link>\n"
      "<link=%P_LINK%><#0000FF><u>Privacy Policy</u></link><#000>";

  std::string TrackingUrl(const Clock& clock) const;
  std::string DebugTrackingUrl(const Clock& clock) const;
  // Fills in the three specifiers.
  std::string ApplyDeveloperInfoToDialogFormatText(std::string format) const;
  std::string GetDeveloperLinksText() const;

  std::string Name;
  std::string Domain;
  std::string PrivacyPolicyUrl;
  std::string TermsOfServiceUrl;
};

}  // namespace tide::ZK::PTT
