#pragma once

#include <map>
#include <mutex>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/pointer.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace tide {

// The display, in pixels from the bottom left.
struct Screen {
  Vec2 size{540, 960};
  // What notches and system bars cover: left, bottom, right, top.
  Vec4 insets{0};

  float Aspect() const { return size.x / size.y; }
  Rect SafeArea() const { return {{insets.x, insets.y}, size - Vec2(insets.z, insets.w)}; }
};

// Owns every object and system, and steps them frame by frame on the main thread.
class World {
 public:
  // A stall or a resume is never simulated as more than this.
  static constexpr float kMaxFrameTime = 0.1f;

  explicit World(std::uint64_t seed = 1);
  ~World();

  Pointer pointer;
  Screen screen;
  float time_scale = 1;

  // --- The frame

  void Step(float seconds);
  float DeltaTime() const { return delta_time_; }
  double Time() const { return time_; }
  std::int64_t Frame() const { return frame_; }
  // The numbers that the rules draw. Decoration keeps its own, so it never changes an outcome.
  Random& Rng() { return random_; }
  // Runs `call` at the start of the next frame. The only member that other threads may use.
  void Post(std::function<void()> call);

  // --- Life cycle, passed on to the running components

  void Suspend();
  void Resume();
  void Quit();

  // --- Objects

  Object& CreateObject(std::string name);
  // Builds a tree and creates its components. Inside another template or a scene, the creation
  // calls wait until that is built too.
  Object& Instantiate(const Template& recipe, Object* parent = nullptr);
  // The first active object of that name or tag, or null.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  // The T on the first active object of that name, or null.
  template <class T>
  T* Find(std::string_view name) const {
    const Object* object = Find(name);
    return object ? object->Find<T>() : nullptr;
  }
  // Visits every object, active or not.
  void ForEachObject(const std::function<void(Object&)>& visit);

  // --- Scenes

  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  // At the end of the frame, replaces every object that is not kept with the named scene.
  void LoadScene(std::string name) { next_scene_ = std::move(name); }
  const std::string& SceneName() const { return scene_; }
  // Lets the tree that holds `object` outlive scene loads.
  void KeepAcrossScenes(Object& object);

  // --- Systems, which the world owns, and services, which its owner lends to it

  template <class T>
  T& Use() {
    const std::size_t id = TypeId<T>();
    if (!Lookup(id)) {
      auto system = std::make_unique<T>(*this);
      Register(id, system.get());
      systems_.push_back(std::move(system));
    }
    return *static_cast<T*>(Lookup(id));
  }

  template <class T>
  void Provide(std::type_identity_t<T>& service) {
    Register(TypeId<T>(), &service);
  }

  // FindService gives null for a service that was not provided, Service throws.
  template <class T>
  T* FindService() const {
    return static_cast<T*>(Lookup(TypeId<T>()));
  }

  template <class T>
  T& Service() const {
    T* service = FindService<T>();
    if (!service) throw std::logic_error(std::string("no service ") + typeid(T).name());
    return *service;
  }

 private:
  friend class Component;
  friend class Object;

  static std::size_t NextTypeId();
  template <class T>
  static std::size_t TypeId() {
    static const std::size_t id = NextTypeId();
    return id;
  }
  void* Lookup(std::size_t id) const { return id < by_type_.size() ? by_type_[id] : nullptr; }
  void Register(std::size_t id, void* instance);

  void Build(const std::function<void()>& build);
  void CreatePendingComponents();
  void UpdateRosters(Component& component);
  void Broadcast(void (Component::*message)());
  void RunPosted();
  void RunFirstFrames();
  void RunEach(Roster<Component>& roster, void (Component::*step)());
  void RunSystems(Phase phase);
  void DestroyDoomed();
  void SwitchScene();

  Random random_;
  float delta_time_ = 0;
  double time_ = 0;
  std::int64_t frame_ = 0;

  std::vector<void*> by_type_;
  std::vector<std::unique_ptr<System>> systems_;
  Scheduler scheduler_{*this};
  Roster<Component> first_frame_;
  Roster<Component> every_frame_;
  Roster<Component> every_late_frame_;

  std::vector<std::unique_ptr<Object>> roots_;
  int open_builds_ = 0;
  std::vector<Ref<Component>> uncreated_;
  std::vector<Ref<Object>> doomed_;
  std::vector<std::unique_ptr<Component>> removed_;

  std::map<std::string, SceneBuilder> scenes_;
  std::string scene_;
  std::string next_scene_;

  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace tide
