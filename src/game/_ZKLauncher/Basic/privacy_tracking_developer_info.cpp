/*
 * Builds the address of the region service and fills the developer's name and links into the
 * dialog texts.
 */
#include "game/_ZKLauncher/Basic/privacy_tracking_developer_info.h"

#include <fmt/core.h>

#include "game/_ZKLauncher/Basic/plain_text.h"
#include "platform/clock.h"

namespace tide::ZK::PTT {

std::string PrivacyTrackingDeveloperInfo::TrackingUrl(const Clock& clock) const {
  // The clock value makes each address differ from earlier ones, so that a cache does not answer
  // with an old region. `Domain` is given without a scheme.
  return fmt::format("https://{0}/apps/tracking/?nocache={1}", Domain, clock.Millisecond());
}

std::string PrivacyTrackingDeveloperInfo::DebugTrackingUrl(const Clock& clock) const {
  return TrackingUrl(clock) + "&debug_area=FR";
}

std::string PrivacyTrackingDeveloperInfo::ApplyDeveloperInfoToDialogFormatText(
    std::string format) const {
  // The passes run one after another over the whole text, so a specifier that occurs twice is
  // filled in twice, and text without any comes back unchanged.
  format = ReplaceAll(std::move(format), NameSpecifier, Name);
  format = ReplaceAll(std::move(format), PrivacyPolicyUrlSpecifier, PrivacyPolicyUrl);
  return ReplaceAll(std::move(format), TermsOfServiceUrlSpecifier, TermsOfServiceUrl);
}

std::string PrivacyTrackingDeveloperInfo::GetDeveloperLinksText() const {
  return ApplyDeveloperInfoToDialogFormatText(DeveloperLinksFormat);
}

}  // namespace tide::ZK::PTT
