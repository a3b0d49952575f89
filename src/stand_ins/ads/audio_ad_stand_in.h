#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "platform/audio_ad_sdk.h"
#include "stand_ins/ads/ad_faults.h"
#include "stand_ins/event_log.h"

namespace tide {

// Shows a speaker icon for as long as an ad would be heard, and plays a short jingle as it
// appears. It records each impression with the privacy switches that went with it.
class AudioAdStandIn : public Component, public AudioAdSdk {
 public:
  static constexpr const char* kName = "audio_ads";
  static constexpr float kAdSeconds = 15;

  AudioAdStandIn(EventLog& log, const AdFaults& faults);
  ~AudioAdStandIn() override;

  void SetLogLevel(LogLevel /*level*/) override {}
  void Start(const std::string& app_key) override;
  bool Started() const override { return started_; }
  void SetConsent(bool on) override { consent_ = on; }
  void SetDoNotSell(bool on) override { do_not_sell_ = on; }
  void SetPaused(bool paused) override { paused_ = paused; }
  void SetVolume(float volume) override;
  IconAd& CreateIconAd(const std::string& placement) override;
  IconAd* FindIconAd(const std::string& placement) override;

 private:
  class Icon;

  void OnFrame() override;

  EventLog& log_;
  const AdFaults& faults_;
  std::map<std::string, std::unique_ptr<Icon>> icons_;
  AudioClip jingle_;
  float volume_ = 1;
  bool started_ = false;
  bool consent_ = false;
  bool do_not_sell_ = false;
  bool paused_ = false;
};

}  // namespace tide
