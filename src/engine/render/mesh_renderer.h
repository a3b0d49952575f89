#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tide {

// One drawing of a mesh.
struct MeshInstance {
  const Mesh& mesh;
  Mat4 matrix;
  Color tint = kWhite;
  bool casts_shadow = true;
  // Where its waves are, in radians.
  float wave_time = 0;
};

// Something that cameras draw as meshes.
class MeshSource : public Renderer {
 public:
  virtual void Emit(std::vector<MeshInstance>& instances) const = 0;
};

// The mesh sources that have something to show.
class MeshScene : public System {
 public:
  explicit MeshScene(World& /*world*/) {}

  Roster<MeshSource> sources;
};

// Draws a mesh at its object, multiplied by `color`; a colour that is not opaque fades it.
class MeshRenderer : public MeshSource {
 public:
  explicit MeshRenderer(MeshPtr shown = nullptr, Color tint = kWhite) : mesh(std::move(shown)) {
    color = tint;
  }

  MeshPtr mesh;
  bool casts_shadow = true;
  // The pace of the mesh's waves in radians a second, and how far they are ahead.
  float wave_speed = 1.6f;
  float wave_phase = 0;

  void Emit(std::vector<MeshInstance>& instances) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  RosterSlot slot_;
};

}  // namespace tide
