/*
 * Folds three conditions, created, enabled and active in the tree, into one running state, and
 * passes each change to the world's rosters before the component's own callback. Timed work goes
 * to the world's scheduler with the component as its owner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

Sequence CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  UpdateRunning();
}

void Component::Start(Sequence sequence) { world_->scheduler_.Start(*this, std::move(sequence)); }

void Component::Delay(float seconds, std::function<void()> call) {
  Start(CallAfter(seconds, std::move(call)));
}

void Component::StopSequences() { world_->scheduler_.StopAllOf(*this); }

float Component::DeltaTime() const { return world_->DeltaTime(); }

Random& Component::Rng() const { return world_->Rng(); }

void Component::UpdateRunning() {
  const bool running = created_ && enabled_ && owner_->ActiveInTree();
  if (running == running_) return;
  running_ = running;
  world_->UpdateRosters(*this);
  Guard([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::End() {
  if (Expired()) return;
  // With created_ cleared first, UpdateRunning sees a stopped component, so OnDisable comes before
  // OnDestroy. If created_ was not yet set, neither is called.
  const bool was_created = std::exchange(created_, false);
  UpdateRunning();
  if (was_created) Guard([this] { OnDestroy(); });
  ExpireRefs();
  notify_callbacks();
}

void Component::ReportFailure(const std::exception& failure) {
  // A fault in a per-frame step would otherwise fill the log sixty times a second.
  const std::size_t fingerprint = std::hash<std::string_view>()(failure.what());
  // Only the latest message is remembered, so two failures that alternate are both logged each
  // time.
  if (std::exchange(last_failure_, fingerprint) == fingerprint) return;
  LogError("{}: {}", owner_->Path(), failure.what());
}

}  // namespace tide
