/*
 * Plays a test audio ad as an icon whose ring runs down. Start has to succeed before an icon can
 * show; OnFrame then advances each one until its time is up, when it is removed and the reward is
 * emitted. Removing it early gives no reward. The icons read the volume, the faults and the
 * privacy switches from the AudioAdStandIn that made them.
 */
#include "stand_ins/ads/audio_ad_stand_in.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/ui/image.h"
#include "stand_ins/ads/test_ads.h"

namespace tide {

class AudioAdStandIn::Icon : public IconAd {
 public:
  explicit Icon(AudioAdStandIn& sdk) : sdk_(sdk) {}

  void SetPosition(Corner corner, const Vec2& offset) override {
    corner_ = corner;
    offset_ = offset;
  }
  void SetSize(int size) override { size_ = size; }
  // A display fault does not count here, so Show can fail on an icon that reads as available.
  bool Available() const override { return sdk_.started_ && !sdk_.faults_.load && !Playing(); }
  bool Playing() const override { return static_cast<bool>(view_); }

  void Show() override {
    if (!Available() || sdk_.faults_.display) return show_failed.emit("the ad cannot be played");
    view_ = ShowIconAd(sdk_.GetWorld(), Place());
    AudioSource& sound = view_->Add<AudioSource>();
    sound.clip = sdk_.jingle_;
    sound.SetVolume(sdk_.volume_);
    sound.Play();
    seconds_left_ = kAdSeconds;
    sdk_.log_.Record(
        {kName,
         "impression",
         {{"consent", sdk_.consent_ ? "1" : "0"}, {"do_not_sell", sdk_.do_not_sell_ ? "1" : "0"}}});
    availability_changed.emit(false);
    shown.emit();
  }

  void Remove() override {
    if (!Playing()) return;
    // Emptied before the signal goes out, so that Available no longer sees the ad as playing.
    std::exchange(view_, nullptr)->Destroy();
    availability_changed.emit(Available());
  }

  void SetVolume(float volume) {
    if (Playing()) view_->Get<AudioSource>().SetVolume(volume);
  }

  void Advance(float seconds) {
    if (!Playing()) return;
    seconds_left_ -= seconds;
    // With 3.75 of 15 seconds left the ring is a quarter full; a last frame that overshoots gives
    // 0.
    view_->Get<Image>("ad/ring").fill_amount = std::max(seconds_left_ / kAdSeconds, 0.0f);
    if (seconds_left_ > 0) return;
    // Removed first, so that a rewarded handler no longer finds this ad playing.
    Remove();
    rewarded.emit(1);
  }

 private:
  Placement Place() const {
    constexpr float kMargin = 8;
    // Reaches the icon's centre: an offset of 10 and a size of 40 make 30 points, scaled to canvas
    // units, plus the margin.
    const Vec2 inward = (offset_ + size_ / 2.0f) * kCanvasUnitsPerPoint + kMargin;
    const bool right = corner_ == Corner::kTopRight;
    return At({right ? -inward.x : inward.x, -inward.y}, Vec2(size_ * kCanvasUnitsPerPoint),
              right ? Anchor::kTopRight : Anchor::kTopLeft);
  }

  AudioAdStandIn& sdk_;
  Corner corner_ = Corner::kTopLeft;
  Vec2 offset_{0};
  int size_ = 0;
  float seconds_left_ = 0;
  Ref<Object> view_;
};

AudioAdStandIn::AudioAdStandIn(EventLog& log, const AdFaults& faults)
    : log_(log), faults_(faults), jingle_(BakedPath("sound/audio_ad.wav")) {}

AudioAdStandIn::~AudioAdStandIn() = default;

void AudioAdStandIn::Start(const std::string& app_key) {
  Delay(0, [this, app_key] {
    if (app_key.empty()) return start_failed.emit(1, "there is no app key");
    if (!std::exchange(started_, true)) start_finished.emit();
  });
}

void AudioAdStandIn::SetVolume(float volume) {
  volume_ = volume;
  for (const auto& [placement, icon] : icons_) icon->SetVolume(volume);
}

AudioAdSdk::IconAd& AudioAdStandIn::CreateIconAd(const std::string& placement) {
  // The assignment below destroys the earlier icon, which ends references to it; Remove takes its
  // view down first.
  if (IconAd* earlier = FindIconAd(placement)) earlier->Remove();
  return *(icons_[placement] = std::make_unique<Icon>(*this));
}

AudioAdSdk::IconAd* AudioAdStandIn::FindIconAd(const std::string& placement) {
  const auto icon = icons_.find(placement);
  return icon == icons_.end() ? nullptr : icon->second.get();
}

void AudioAdStandIn::OnFrame() {
  if (paused_) return;
  for (const auto& [placement, icon] : icons_) icon->Advance(DeltaTime());
}

}  // namespace tide
