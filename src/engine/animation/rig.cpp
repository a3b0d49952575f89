/*
 * Moves objects on behalf of a component's clips. Bind resolves the paths of a clip into channels,
 * one for each property of an object, which all the clips of the rig share. A channel knows the
 * value at rest, the one last written and the one a fade started from. BeginFade sets up the last
 * of these and Pose writes the values. A clip must be bound before it is adopted, faded to or
 * posed.
 */
#include "engine/animation/rig.h"

#include "engine/scene/object.h"
#include "engine/scene/tinted.h"

namespace tide {
namespace {

Vec4 OnTopOf(const Vec4& rest, const Vec4& value, Property property) {
  if (property != Property::kRotation) return rest + value;
  // Rotations combine by multiplying, and the order matters: the rest stands on the left.
  return Pack(UnpackRotation(rest) * UnpackRotation(value));
}

}  // namespace

void Rig::Bind(std::size_t number, const Clip& clip, Object& root) {
  BoundClip result{.bound = true};
  for (const auto& track : clip.Tracks()) {
    BoundTrack bound{track, track->path.find('*') != std::string::npos};
    if (bound.wildcard) {
      BindPath(bound, root, track->path);
    } else {
      // A plain path must lead to an object, whereas one with a "*" may match none.
      bound.channels.push_back(ChannelOf(root.Child(track->path), track->property));
    }
    result.tracks.push_back(std::move(bound));
  }
  // Clips are bound in the order they are first used. If number 2 comes first, 0 and 1 are left as
  // unbound gaps.
  if (number >= clips_.size()) clips_.resize(number + 1);
  clips_[number] = std::move(result);
}

void Rig::BindPath(BoundTrack& bound, Object& object, std::string_view path) {
  if (path.empty()) return bound.channels.push_back(ChannelOf(object, bound.track->property));
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (const auto& child : object.Children()) {
    if (step == "*" || step == child->Name()) BindPath(bound, *child, rest);
  }
}

std::size_t Rig::ChannelOf(Object& object, Property property) {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    // Sharing the channel lets one clip fade from where another left the object.
    if (channels_[i].property == property && channels_[i].object == &object) return i;
  }
  Channel channel{.object = object, .property = property};
  if (property == Property::kColor || property == Property::kAlpha) {
    channel.tinted = &object.Get<Tinted>();
    // Finds the component behind the Tinted, so that a Ref can tell when it is gone and the raw
    // pointer must not be used.
    for (const auto& component : object.Components()) {
      if (dynamic_cast<Tinted*>(component.get()) != channel.tinted) continue;
      channel.tinted_component = *component;
    }
  }
  // Needs the tinted component set above, or Read would give 0 instead of the real colour as the
  // rest.
  channel.rest = channel.written = channel.faded_from = channel.Read();
  channels_.push_back(std::move(channel));
  return channels_.size() - 1;
}

void Rig::AdoptMoves(std::size_t clip) {
  for (const BoundTrack& bound : clips_[clip].tracks) {
    for (const std::size_t index : bound.channels) {
      Channel& channel = channels_[index];
      // A value that differs from the last one written was moved by something else. If an Offset
      // left y at 1 over a rest of 0, nothing changes and replaying does not pile up, but if the
      // game then sets y to 5, the rest becomes 5.
      if (channel.object && channel.Read() != channel.written) channel.rest = channel.Read();
    }
  }
}

void Rig::BeginFade(std::size_t clip) {
  std::vector<bool> moved(channels_.size());
  for (const BoundTrack& bound : clips_[clip].tracks) {
    for (const std::size_t index : bound.channels) moved[index] = true;
  }
  returning_to_rest_.clear();
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& channel = channels_[i];
    // Starts from the value last written, so a fade cut short goes on from its halfway pose
    // without a jump.
    channel.faded_from = channel.written;
    if (!moved[i] && channel.written != channel.rest) returning_to_rest_.push_back(i);
  }
}

void Rig::Pose(std::size_t clip, float time, float fade, Reach reach) {
  for (const std::size_t index : returning_to_rest_) {
    if (Channel& channel = channels_[index]; channel.object) channel.Write(channel.rest, fade);
  }
  // Once at rest these are written no more, and the game may move them freely.
  if (fade >= 1) returning_to_rest_.clear();

  for (const BoundTrack& bound : clips_[clip].tracks) {
    const Track& track = *bound.track;
    // Tracks of visibility still reach hidden matches, or they could never show them again.
    const bool shown_only =
        bound.wildcard && reach == Reach::kShown && track.property != Property::kVisible;
    const Vec4 value = track.Sample(time);
    for (const std::size_t index : bound.channels) {
      Channel& channel = channels_[index];
      Object* object = channel.object.Get();
      if (!object || (shown_only && !object->ActiveInTree())) continue;
      if (track.setter) {
        // A setter gets the plain value: it takes no part in fades and nothing returns it to rest.
        track.setter(*object, value.x);
      } else {
        channel.Write(track.relative ? OnTopOf(channel.rest, value, track.property) : value, fade);
      }
    }
  }
}

Vec4 Rig::Channel::Read() const {
  switch (property) {
    case Property::kPosition:
      return Pack(object->LocalPosition());
    case Property::kRotation:
      return Pack(object->LocalRotation());
    case Property::kScale:
      return Pack(object->LocalScale());
    case Property::kColor:
      // With the component gone, the last written value stands in, so AdoptMoves sees no change.
      return tinted_component ? Pack(tinted->color) : written;
    case Property::kAlpha:
      return tinted_component ? Pack(tinted->color.a) : written;
    case Property::kVisible:
      return Pack(object->Active());
    case Property::kCustom:
      break;
  }
  return written;
}

void Rig::Channel::Write(Vec4 value, float fade) {
  // Visibility switches at once, since any mixed value other than 0 would count as shown and delay
  // hiding to the end of the fade.
  if (fade < 1 && property != Property::kVisible) value = Mix(property, faded_from, value, fade);
  written = value;
  switch (property) {
    case Property::kPosition:
      return object->SetLocalPosition(value);
    case Property::kRotation:
      return object->SetLocalRotation(UnpackRotation(value));
    case Property::kScale:
      return object->SetLocalScale(value);
    case Property::kColor:
      if (tinted_component) tinted->color = {value.r, value.g, value.b, value.a};
      return;
    case Property::kAlpha:
      if (tinted_component) tinted->color.a = value.x;
      return;
    case Property::kVisible:
      return object->SetActive(value.x != 0);
    case Property::kCustom:
      return;
  }
}

}  // namespace tide
