#pragma once

#include <cstdint>

#include "engine/render/quad_list.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"
#include "engine/scene/tinted.h"

namespace tide {

// Something that cameras draw. SetEnabled(false) hides it and leaves its object active.
class Renderer : public Component, public Tinted {
 public:
  // A camera draws it when this shares a bit with the camera's own mask.
  std::uint32_t layers = 1;
};

// A flat picture in the world, such as a sprite or a text. Flats are drawn after the meshes, by
// rising `order` and then far to near.
class FlatRenderer : public Renderer {
 public:
  int order = 0;
  // Whether meshes in front of it hide it.
  bool depth_test = true;

  // How far from its object's origin it reaches, in local units; for culling.
  virtual float Radius() const = 0;
  // Adds its quads in world space. One world unit covers `pixels_per_unit` on the screen.
  virtual void Emit(QuadList& quads, float pixels_per_unit) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  RosterSlot slot_;
};

// A picture laid over everything that the cameras drew, such as the interface.
class Overlay : public Component {
 public:
  // Higher ones lie on top.
  int order = 0;

  // Adds its quads in screen pixels from the bottom left, with z at 0.
  virtual void Emit(QuadList& quads) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  RosterSlot slot_;
};

// The flats and overlays that are showing.
class FlatScene : public System {
 public:
  explicit FlatScene(World& /*world*/) {}

  Roster<FlatRenderer> flats;
  Roster<Overlay> overlays;
};

}  // namespace tide
