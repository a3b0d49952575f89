/*
 * Decides the tracking consent when none is recorded, then starts the SDKs with it and switches
 * them when it changes. Initialize asks the region service whether the user must answer, shows the
 * dialog if so, stores the result, and only then starts the SDKs, which get the approval from the
 * preferences. OptIn and OptOut store nothing themselves; they pass the change to both lists of
 * SDKs and then raise their event. A std::exception from one SDK is logged and does not stop the
 * others.
 */
#include "game/_ZKLauncher/Basic/privacy_tracking_consent.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/_ZKLauncher/Basic/plain_text.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "game/_ZKLauncher/Basic/waiting.h"
#include "platform/clock.h"
#include "platform/http_client.h"

namespace tide::ZK::ZKL {
namespace {

using Prefs = PTT::PrivacyTrackingConsentPrefs;
using TrackingResponse = PrivacyTrackingConsent::TrackingResponse;

// Far more than a dialog can show.
constexpr std::size_t kMaxReplyBytes = 32 << 10;

// One SDK that fails must not keep the consent from the others.
Sequence InitOne(Task<> init, std::shared_ptr<std::size_t> running) {
  try {
    co_await init;
  } catch (const std::exception& failure) {
    LogWarning("#ZKL: an SDK failed to start: {}", failure.what());
  }
  // Counted down after a failure too, or InitAll would wait forever for this SDK.
  --*running;
}

}  // namespace

std::optional<TrackingResponse> TrackingResponse::Parse(const std::string& body) {
  const auto reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse yields a discarded value, which is no object either, so one check
  // covers both.
  if (!reply.is_object()) return std::nullopt;
  const auto text = [&](const char* name) {
    const auto member = reply.find(name);
    // A member that is missing or not a string becomes empty, so a reply without a usable message
    // is valid and asks nothing.
    return member != reply.end() && member->is_string() ? member->get<std::string>() : "";
  };
  return TrackingResponse{text("country_code"), text("state_name"), text("city_name"),
                          text("postal_code"), text("message")};
}

bool TrackingResponse::HasMessage() const { return !IsBlank(message); }

PrivacyTrackingConsent::PrivacyTrackingConsent(PTT::PrivacyTrackingTools tools,
                                               PTT::PrivacyTrackingTools lazy_tools,
                                               PTT::PrivacyTrackingDeveloperInfo developer_info,
                                               Template dialog)
    : _privacyTrackingTools(std::move(tools)),
      _lazyPrivacyTrackingTools(std::move(lazy_tools)),
      _dialogPresenter(std::move(dialog)),
      _developerInfo(std::move(developer_info)) {}

Task<> PrivacyTrackingConsent::Initialize(bool hasOptInDefaultValue, bool optInDefaultValue) {
  // A recorded answer skips the request and the dialog, whether it came from an earlier run, the
  // launch URL or the consent platform.
  if (!Prefs::ConsentDialogShown(GetWorld())) {
    co_await Settle(hasOptInDefaultValue, optInDefaultValue);
  }
  co_await InitAll(&_privacyTrackingTools);
}

void PrivacyTrackingConsent::OptIn() {
  SwitchAll(&PTT::IPrivacyTrackingTool::OptIn);
  OnOptInEvent.emit();
}

void PrivacyTrackingConsent::OptOut() {
  SwitchAll(&PTT::IPrivacyTrackingTool::OptOut);
  OnOptOutEvent.emit();
}

Task<> PrivacyTrackingConsent::Settle(bool hasOptInDefaultValue, bool optInDefaultValue) {
  // Asked even when a default was decided elsewhere, because the reply also settles whether the
  // answer gets recorded below.
  const std::optional<TrackingResponse> region = co_await AskRegion();
  const bool must_answer = region && region->HasMessage();
  // Stays as it is when the request fails or the region needs no question. With a default of true
  // and no network, approval is stored but no answer is recorded, so the next start asks the
  // region again.
  bool opt_in = optInDefaultValue;
  if (must_answer && !hasOptInDefaultValue) {
    Task<bool> answer = _dialogPresenter.ShowDialog(
        GetWorld(), _developerInfo.ApplyDeveloperInfoToDialogFormatText(region->message),
        _developerInfo.GetDeveloperLinksText());
    opt_in = co_await answer;
  }
  // In this order, so that a crash between the two never records a refusal as an approval.
  Prefs::SetTrackingApproved(GetWorld(), opt_in);
  if (must_answer) Prefs::ActivateConsentDialogShown(GetWorld());
}

Task<std::optional<TrackingResponse>> PrivacyTrackingConsent::AskRegion() {
  const std::unique_ptr<HttpExchange> request = GetWorld().Service<HttpClient>().Send(
      {.url = _developerInfo.TrackingUrl(GetWorld().Service<Clock>()),
       .timeout = TrackingRequestTimeOutSec,
       .max_reply_bytes = kMaxReplyBytes});
  // `request` is owned by this coroutine and must outlive the polling, which reads it by
  // reference.
  co_await PollUntil([&] { return request->done; });
  if (request->Failed()) co_return std::nullopt;
  co_return TrackingResponse::Parse(request->text);
}

// They start side by side: each runs up to its first wait before the next begins.
Task<> PrivacyTrackingConsent::InitAll(const PTT::PrivacyTrackingTools* tools) {
  // Read once, so all SDKs in the list start with the same consent.
  const bool opt_in = Prefs::TrackingApproved(GetWorld());
  // Shared with each InitOne, so the count lives as long as any of them still has to lower it.
  const auto running = std::make_shared<std::size_t>(tools->size());
  for (const auto& tool : *tools) Start(InitOne(tool->Init(opt_in), running));
  while (*running > 0) co_await NextFrame();
}

void PrivacyTrackingConsent::SwitchAll(void (PTT::IPrivacyTrackingTool::*opt)()) {
  // Pointers, since an initializer list of the tool lists themselves would copy them. The lazy
  // SDKs are switched whether or not LazyInitialize has run.
  for (const auto* tools : {&_privacyTrackingTools, &_lazyPrivacyTrackingTools}) {
    for (const auto& tool : *tools) {
      try {
        std::invoke(opt, *tool);
      } catch (const std::exception& failure) {
        LogWarning("#ZKL: an SDK failed to take the consent: {}", failure.what());
      }
    }
  }
}

}  // namespace tide::ZK::ZKL
