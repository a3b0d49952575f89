#pragma once

#include <cstdint>

#include "engine/animation/animated.h"

namespace tide {

// Plays named clips on its object, one at a time. What a clip leaves behind stays as it is.
//
// Time passes for a hidden object too, so nobody waits for ever on a clip. Hiding the object
// skips a clip that does not loop to its end, unless it is shown again within the frame.
// Every call but Has and IsPlaying throws for a name that was never added.
class ClipPlayer : public Animated {
 public:
  ClipPlayer& Add(std::string name, Clip clip);
  // Adds a clip that starts by itself whenever the object is shown.
  ClipPlayer& AddAutoplay(const std::string& name, Clip clip);

  // Starts from the beginning in place of whatever plays, and takes the first pose at once.
  void Play(std::string_view name);
  // Leaves everything where it stands.
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;
  // Each clip has its own speed, at first 1.
  void SetSpeed(std::string_view name, float speed);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  void Restart(int clip);
  double Elapsed() const;

  std::vector<float> speeds_;
  int autoplay_ = kNone;
  int current_ = kNone;
  // The clip stood at `mark_` seconds at the world's time `marked_at_`.
  double mark_ = 0;
  double marked_at_ = 0;
  std::int64_t hidden_in_frame_ = kNone;
  // Whether hiding the object has skipped the current clip to its end.
  bool skipped_ = false;
};

}  // namespace tide
