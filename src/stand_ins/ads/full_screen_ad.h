#pragma once

#include <sigc++/signal.h>

#include "engine/scene/component.h"

namespace tide {

// A test ad over the whole screen, which stays until the player taps its "btn_close".
class FullScreenAd : public Component {
 public:
  struct Terms {
    float closable_after = 0;  // seconds
    float reward_after = 0;    // 0 for an ad that pays none
  };

  explicit FullScreenAd(const Terms& terms) : terms_(terms) {}

  static FullScreenAd& Show(World& world, int number, const Terms& terms);
  // The one that is showing, or null.
  static FullScreenAd* Find(World& world);

  sigc::signal<void()> clicked, rewarded, closed;

  bool Closable() const { return shown_for_ >= terms_.closable_after; }
  // Whether closing it now would lose nothing.
  bool Finished() const { return Closable() && shown_for_ >= terms_.reward_after; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Close();
  void Refresh();

  Terms terms_;
  float shown_for_ = 0;
};

}  // namespace tide
