/*
 * Plays one clip at a time by the world's clock: the position is worked out from a mark and the
 * time since, not summed up frame by frame, so it moves on while the object is hidden. Restart
 * begins a clip, Animate poses it until it is over, and OnDisable and OnEnable decide what hiding
 * does to it.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/rig.h"
#include "engine/scene/world.h"

namespace tide {

ClipPlayer& ClipPlayer::Add(std::string name, Clip clip) {
  AddClip(std::move(name), std::move(clip));
  // Runs parallel to the list of clips. A duplicate name throws above, before the two can differ
  // in length.
  speeds_.push_back(1);
  return *this;
}

ClipPlayer& ClipPlayer::AddAutoplay(const std::string& name, Clip clip) {
  Add(name, std::move(clip));
  autoplay_ = IndexOf(name);
  // On an object already shown, OnEnable has been and gone.
  if (Running()) Restart(autoplay_);
  return *this;
}

void ClipPlayer::Play(std::string_view name) { Restart(IndexOf(name)); }

void ClipPlayer::Stop() {
  current_ = kNone;
  SetAnimating(false);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return IsPlaying() && NameAt(current_) == name;
}

bool ClipPlayer::IsPlaying() const {
  // While it is shown, a clip plays until Animate has taken its last pose.
  return current_ != kNone && (Running() || !ClipAt(current_).IsOverAfter(Elapsed()));
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
  const int clip = IndexOf(name);
  if (clip == current_) {
    // Banks the time so far at the old speed. A clip 0.2 s in that is set to speed 2 stands at 0.4
    // after another 0.1 s, not at 0.6.
    mark_ = Elapsed();
    marked_at_ = GetWorld().Time();
  }
  speeds_[clip] = speed;
}

void ClipPlayer::OnEnable() {
  // A redraw hides and shows within one frame, which must not disturb the clip.
  const bool stayed_hidden = hidden_in_frame_ != GetWorld().Frame();
  if (std::exchange(skipped_, false) && stayed_hidden) current_ = kNone;
  if (current_ != kNone) {
    SetAnimating(true);
  } else if (autoplay_ != kNone && stayed_hidden) {
    Restart(autoplay_);
  }
}

void ClipPlayer::OnDisable() {
  SetAnimating(false);
  hidden_in_frame_ = GetWorld().Frame();
  if (current_ == kNone || ClipAt(current_).Loops()) return;
  skipped_ = true;
  RigFor(current_).Pose(current_, ClipAt(current_).Length(), 1, Rig::Reach::kAll);
}

void ClipPlayer::Animate() {
  const int index = current_;
  const Clip& clip = ClipAt(index);
  const double elapsed = Elapsed();
  const bool over = clip.IsOverAfter(elapsed);
  // Stopping comes before the pose, so that a clip started by a setter during the pose is not
  // stopped with this one.
  if (over) Stop();
  RigFor(index).Pose(index, clip.TimeAfter(elapsed), 1,
                     over ? Rig::Reach::kAll : Rig::Reach::kShown);
}

void ClipPlayer::Restart(int clip) {
  // Comes first because binding may throw, and then the current clip plays on untouched.
  Rig& rig = RigFor(clip);
  current_ = clip;
  mark_ = 0;
  marked_at_ = GetWorld().Time();
  skipped_ = false;
  SetAnimating(true);
  // Must precede the pose, which would overwrite what the game has moved.
  rig.AdoptMoves(clip);
  rig.Pose(clip, 0, 1, Rig::Reach::kAll);
}

double ClipPlayer::Elapsed() const {
  return mark_ + (GetWorld().Time() - marked_at_) * speeds_[current_];
}

}  // namespace tide
