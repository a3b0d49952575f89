#include "game/_ZKLauncher/Basic/url_parameter_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/_ZKLauncher/Basic/android_url_parameter_handler.h"
#include "game/_ZKLauncher/Basic/plain_text.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"

namespace tide::ZK::PTT {

void UrlParameterHandler::CheckUrlParameter() {
  const std::string query = AndroidUrlParameterHandler::GetUrlParameter(GetWorld());
  if (IsBlank(query)) return;
  LogInfo("#ZKL: URLスキーム起動 : {}", query);

  std::vector<std::string> values;  // of the key, in order
  for (const std::string& piece : Split(query, '&')) {
    const std::vector<std::string> parts = Split(piece, '=');
    if (parts.size() == 2 && parts[0] == OptoutKey) values.push_back(parts[1]);
  }
  if (values.empty()) return;

  const std::string& value = values.front();
  // A link that says both cannot tell which the player meant.
  const auto other = std::ranges::find_if(values, [&](const auto& each) { return each != value; });
  if (other != values.end())
    return LogWarning("#ZKL: optout={} and optout={} disagree; ignored", value, *other);
  // Only these two are answers; whatever else a link carries must not speak for the player.
  if (value != kOptIn && value != kOptOut)
    return LogWarning("#ZKL: optout={} is neither {} nor {}; ignored", value, kOptIn, kOptOut);
  const bool opt_out = value == kOptOut;
  Log(LogLevel::kInfo, opt_out ? "#ZKL: Optout" : "#ZKL: Optin");
  PrivacyTrackingConsentPrefs::SetTrackingApproved(GetWorld(), !opt_out);
  PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(GetWorld());
}

void UrlParameterHandler::OnCreate() { GetWorld().KeepAcrossScenes(Owner()); }

}  // namespace tide::ZK::PTT
