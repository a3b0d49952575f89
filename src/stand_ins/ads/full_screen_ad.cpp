/*
 * Runs a full-screen ad by the time it has been shown: each frame adds to that time, from which
 * the reward, the countdown and the gauge follow. Clicks, the reward and closing go out as
 * signals, for the caller of Show to connect to.
 */
#include "stand_ins/ads/full_screen_ad.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "stand_ins/ads/test_ads.h"

namespace tide {

FullScreenAd& FullScreenAd::Show(World& world, int number, const Terms& terms) {
  const auto recipe = [&](Object& root) {
    BuildFullScreenAd(root, number);
    root.Add<FullScreenAd>(terms);
  };
  return world.Instantiate(recipe).Get<FullScreenAd>();
}

FullScreenAd* FullScreenAd::Find(World& world) {
  // The one on top. A search by name would walk the whole stage whenever there is none.
  FullScreenAd* top = nullptr;
  world.Use<FlatScene>().overlays.ForEach([&](Overlay& layer) {
    if (auto* ad = layer.Owner().Find<FullScreenAd>()) top = ad;
  });
  return top;
}

void FullScreenAd::OnCreate() {
  Owner().Get<Button>("ad").clicked.connect(clicked.make_slot());
  Owner().Get<Button>("btn_close").clicked.connect(sigc::mem_fun(*this, &FullScreenAd::Close));
  Owner().Child("reward").SetActive(terms_.reward_after > 0);
  Refresh();
}

void FullScreenAd::OnFrame() {
  const bool was_due = shown_for_ < terms_.reward_after;
  shown_for_ += DeltaTime();
  // Emitted once, in the frame that crosses the mark: with a reward after 5 seconds, going from
  // 4.99 to 5.01. A mark of 0 is never due.
  if (was_due && shown_for_ >= terms_.reward_after) rewarded.emit();
  Refresh();
}

void FullScreenAd::Close() {
  SetEnabled(false);  // no reward may follow in this last frame
  Owner().Destroy();
  closed.emit();
}

void FullScreenAd::Refresh() {
  Owner().Child("btn_close").SetActive(Closable());
  Owner().Child("countdown").SetActive(!Closable());
  // Rounded up, so 0.3 seconds left still reads 1.
  const int seconds_left = static_cast<int>(std::ceil(terms_.closable_after - shown_for_));
  Owner().Get<Text>("countdown/num").SetText(std::to_string(seconds_left));
  // Without a reward its panel is hidden, and the gauge would divide by zero.
  if (terms_.reward_after == 0) return;
  Owner().Get<Slider>("reward/gauge").SetValue(shown_for_ / terms_.reward_after);
  Owner().Child("reward/waiting").SetActive(!Finished());
  Owner().Child("reward/earned").SetActive(Finished());
}

}  // namespace tide
