/*
 * Drives the frame and governs the life of objects, components and scenes. Step first feeds in
 * input and posted calls, then runs first frames, systems and per-frame callbacks in a fixed
 * order, and leaves destruction and scene changes to the end. New components gather in uncreated_
 * until the outermost Build closes, and from then on the rosters hold just those that are running
 * and want a visit. Failures are caught around each callback, so one of them does not stop the
 * frame.
 */
#include "engine/scene/world.h"

#include <atomic>

#include "engine/core/log.h"

namespace tide {
namespace {

// For work that belongs to no component.
template <class Work>
void LogFailureOf(std::string_view what, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    LogError("{}: {}", what, failure.what());
  }
}

// Level by level, so that a scene's own objects win over a like-named part deep in a template.
template <class Matches>
Object* FindActive(const std::vector<std::unique_ptr<Object>>& roots, Matches matches) {
  // The list of families grows while it is walked, which gives the level order without recursion.
  // A hidden object's children are not added, so nothing below it can match.
  std::vector<const std::vector<std::unique_ptr<Object>>*> families{&roots};
  for (std::size_t i = 0; i < families.size(); ++i) {
    for (const auto& object : *families[i]) {
      if (!object->Active()) continue;
      if (matches(*object)) return object.get();
      if (!object->Children().empty()) families.push_back(&object->Children());
    }
  }
  return nullptr;
}

}  // namespace

World::World(std::uint64_t seed) : random_(seed) {}

World::~World() {
  // An OnDestroy may create new roots, so this repeats until none are left. The systems go
  // afterwards because objects may use them up to their end.
  while (!roots_.empty()) {
    for (const auto& root : roots_) root->Destroy();
    DestroyDoomed();
  }
  while (!systems_.empty()) systems_.pop_back();
}

void World::Step(float seconds) {
  // The clamp comes before the scale, so kMaxFrameTime limits real time and a negative step counts
  // as zero.
  delta_time_ = std::clamp(seconds, 0.0f, kMaxFrameTime) * time_scale;
  time_ += delta_time_;
  ++frame_;

  pointer.BeginFrame();
  RunSystems(Phase::kInput);
  RunPosted();
  RunFirstFrames();
  RunSystems(Phase::kPhysics);
  RunEach(every_frame_, &Component::OnFrame);
  scheduler_.Step();
  RunSystems(Phase::kTweens);
  RunSystems(Phase::kAgents);
  RunSystems(Phase::kAnimation);
  RunEach(every_late_frame_, &Component::OnLateFrame);
  RunSystems(Phase::kAfterLateFrame);
  DestroyDoomed();
  // Comes last, when no component callback of this frame is still running on the objects about to
  // go.
  if (!next_scene_.empty()) SwitchScene();
}

void World::Post(std::function<void()> call) {
  const std::scoped_lock lock(posted_mutex_);
  posted_.push_back(std::move(call));
}

void World::Suspend() { Broadcast(&Component::OnSuspend); }

void World::Resume() { Broadcast(&Component::OnResume); }

void World::Quit() { Broadcast(&Component::OnQuit); }

Object& World::CreateObject(std::string name) {
  return *roots_.emplace_back(new Object(*this, nullptr, std::move(name)));
}

Object& World::Instantiate(const Template& recipe, Object* parent) {
  Object& root = parent ? parent->AddChild("") : CreateObject("");
  try {
    Build([&] { recipe(root); });
  } catch (...) {
    // Build has already dropped the tree's uncreated components; the half-made objects themselves
    // go with the next DestroyDoomed.
    root.Destroy();
    throw;
  }
  return root;
}

Object* World::Find(std::string_view name) const {
  return FindActive(roots_, [name](const Object& object) { return object.Name() == name; });
}

Object* World::FindWithTag(std::string_view tag) const {
  return FindActive(roots_, [tag](const Object& object) { return object.Tag() == tag; });
}

void World::ForEachObject(const std::function<void(Object&)>& visit) {
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->ForEachInTree(visit);
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

void World::KeepAcrossScenes(Object& object) {
  Object* root = &object;
  while (root->Parent()) root = root->Parent();
  // SwitchScene looks at roots only, so keeping a deep object keeps its whole tree.
  root->kept_ = true;
}

std::size_t World::NextTypeId() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void World::Register(std::size_t id, void* instance) {
  // Ids are handed out program-wide and may arrive here in any order. Registering id 3 first makes
  // four slots, with 0 to 2 left null.
  if (id >= by_type_.size()) by_type_.resize(id + 1);
  by_type_[id] = instance;
}

void World::Build(const std::function<void()>& build) {
  const std::size_t pending_before = uncreated_.size();
  ++open_builds_;
  try {
    build();
  } catch (...) {
    --open_builds_;
    // Drops only what this build added: with 3 pending before and 5 now, the enclosing build keeps
    // its 3.
    uncreated_.resize(pending_before);  // a half-wired component must never run
    throw;
  }
  if (--open_builds_ == 0) CreatePendingComponents();
}

void World::CreatePendingComponents() {
  // The list is taken out first, because an OnCreate may add components; they form a batch of
  // their own and leave this one untouched.
  const std::vector<Ref<Component>> batch = std::exchange(uncreated_, {});
  for (const Ref<Component>& component : batch) {
    if (component) component->Guard([&] { component->OnCreate(); });
  }
  // A second pass, so that each OnCreate of the batch has run before the first OnEnable. The
  // reference is checked again because an OnCreate may have removed a component.
  for (const Ref<Component>& component : batch) {
    if (!component) continue;
    component->created_ = true;
    component->UpdateRunning();
  }
}

void World::UpdateRosters(Component& component) {
  const auto list = [&](Roster<Component>& roster, RosterSlot& slot, bool wanted) {
    if (wanted && component.running_) {
      roster.Add(component, slot);
    } else {
      roster.Remove(slot);
    }
  };
  // Until its first frame a running component is listed in first_frame_ alone; after that it is
  // listed for the per-frame calls it still wants.
  const bool begun = component.had_first_frame_;
  list(first_frame_, component.first_frame_slot_, !begun);
  list(every_frame_, component.frame_slot_, begun && component.wants_frame_);
  list(every_late_frame_, component.late_frame_slot_, begun && component.wants_late_frame_);
}

void World::Broadcast(void (Component::*message)()) {
  ForEachObject([message](Object& object) { object.Send(std::mem_fn(message)); });
}

void World::RunPosted() {
  std::vector<std::function<void()>> calls;
  {
    const std::scoped_lock lock(posted_mutex_);
    // The lock covers only the swap, so a call may itself use Post without a deadlock. What it
    // posts runs in the next frame.
    calls.swap(posted_);
  }
  for (const auto& call : calls) LogFailureOf("posted call", call);
}

void World::RunFirstFrames() {
  // What a first-frame call creates or shows gets its own first frame in this frame too.
  while (first_frame_.Size() > 0) {
    first_frame_.ForEach([this](Component& component) {
      // Set before the call, so that UpdateRosters takes the component off first_frame_. Otherwise
      // the enclosing loop would not end.
      component.had_first_frame_ = true;
      UpdateRosters(component);
      component.Guard([&] { component.OnFirstFrame(); });
    });
  }
}

void World::RunEach(Roster<Component>& roster, void (Component::*step)()) {
  roster.ForEach([&](Component& component) {
    const bool wanted_frame = component.wants_frame_;
    const bool wanted_late_frame = component.wants_late_frame_;
    component.Guard([&] { (component.*step)(); });
    // The base versions of OnFrame and OnLateFrame clear these flags, so a component without an
    // override leaves the roster after one visit.
    if (wanted_frame != component.wants_frame_ ||
        wanted_late_frame != component.wants_late_frame_) {
      UpdateRosters(component);
    }
  });
}

void World::RunSystems(Phase phase) {
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    LogFailureOf("engine system", [&] { systems_[i]->Step(phase); });
  }
}

void World::DestroyDoomed() {
  // Every destroy call runs, and every sequence is unwound, before any memory is freed.
  std::vector<std::unique_ptr<Object>> dead;
  // Counts by index because an OnDestroy may doom further objects, which are then handled in this
  // same pass.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    Object* object = doomed_[i].Get();
    // If a parent was doomed before its child, ending the parent has expired this reference, and
    // the child stays with the parent to be freed.
    if (!object) continue;
    object->End();
    dead.push_back(object->Detach());
  }
  doomed_.clear();
  scheduler_.Sweep();
  removed_.clear();
}

void World::SwitchScene() {
  // Cleared even if the name turns out to be unknown, so the error is logged once and not in each
  // frame.
  const std::string name = std::exchange(next_scene_, {});
  const auto scene = scenes_.find(name);
  if (scene == scenes_.end()) return LogError("there is no scene named {}", name);
  for (const auto& root : roots_) {
    // Destroy only queues the root, so roots_ does not change under this loop.
    if (!root->kept_) root->Destroy();
  }
  DestroyDoomed();
  scene_ = name;
  // One build spans the whole scene, so each OnCreate finds all of its objects in place.
  LogFailureOf("scene " + name, [&] { Build([&] { scene->second(*this); }); });
}

}  // namespace tide
