#pragma once

namespace tide {
class World;
}

namespace tide::ZK::PTT {

// The stored consent. Every write is saved at once, and a recorded answer is taken back only when
// it is no number.
class PrivacyTrackingConsentPrefs {
 public:
  static constexpr const char* TrackingApprovedPrefsKey = "57a7125d7d5249b5aa7c1d724b02eaeb";
  static constexpr const char* ConsentDialogShownPrefsKey = "679881c151864ffaa8fd30e091aeebdb";

  // True until something else is stored.
  static bool TrackingApproved(const World& world);
  static void ApproveTracking(const World& world);
  static void DisapproveTracking(const World& world);
  static void SetTrackingApproved(const World& world, bool approved);

  // Whether an answer is recorded.
  static bool ConsentDialogShown(const World& world);
  static void ActivateConsentDialogShown(const World& world);

  // An answer that another tool stored as no number is no answer: both keys are removed, so that
  // the question is asked again, and the log says so.
  static void ForgetAnswerThatIsNoNumber(const World& world);
};

}  // namespace tide::ZK::PTT
