#pragma once

#include "engine/animation/track.h"
#include "engine/scene/component.h"

namespace tide {

class Tinted;

// The objects that one component's clips move. Paths are looked up once, so that posing a figure
// is only arithmetic. Clips are known by the number under which they were bound.
class Rig {
 public:
  enum class Reach { kShown, kAll };

  bool IsBound(std::size_t clip) const { return clip < clips_.size() && clips_[clip].bound; }
  void Bind(std::size_t number, const Clip& clip, Object& root);

  // What the game has moved since it was last posed rests in its new place from now on.
  void AdoptMoves(std::size_t clip);
  // Remembers the present pose to fade from. What `clip` does not move will fade to rest.
  void BeginFade(std::size_t clip);
  // `fade` goes from the remembered pose at 0 to the clip's at 1. `reach` says which of the
  // matches of a "*" are posed.
  void Pose(std::size_t clip, float time, float fade, Reach reach);

 private:
  // One property of one object.
  struct Channel {
    Ref<Object> object;
    Property property;
    Ref<Component> tinted_component;
    Tinted* tinted = nullptr;
    Vec4 rest{0};
    Vec4 written{0};
    Vec4 faded_from{0};

    Vec4 Read() const;
    void Write(Vec4 value, float fade);
  };

  struct BoundTrack {
    std::shared_ptr<const Track> track;
    bool wildcard;
    std::vector<std::size_t> channels;
  };

  struct BoundClip {
    bool bound = false;
    std::vector<BoundTrack> tracks;
  };

  void BindPath(BoundTrack& bound, Object& object, std::string_view path);
  std::size_t ChannelOf(Object& object, Property property);

  std::vector<Channel> channels_;
  std::vector<BoundClip> clips_;
  std::vector<std::size_t> returning_to_rest_;
};

}  // namespace tide
