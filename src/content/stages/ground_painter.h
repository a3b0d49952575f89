#pragma once

#include "content/stages/terrain.h"
#include "engine/render/mesh_builder.h"

namespace tide {

// Paints one patch of a terrain: its fill, the pattern of its kind and its edge.
class GroundPainter {
 public:
  GroundPainter(const Terrain& terrain, int index);

  MeshPtr Paint();

 private:
  using Step = void (GroundPainter::*)();
  struct Kind;
  struct Edge;
  struct Courses;
  // From the bottom up.
  enum Layer { kUnder, kFill, kPattern, kTrim, kLayers };

  void Glints();
  void Grains();
  void Tufts();
  void Litter();
  void Cracks();
  void Crust();
  void Planks();
  void Tiles();
  void Paving();
  void Dashes();

  void Surf();
  void Bank();
  void Fade();
  void Kerb();
  void Quay();
  void Basin();

  // Calls `mark` at scattered places where this ground shows, with the builder moved there.
  void Scatter(float spacing, float radius, const std::function<void()>& mark);
  void Lay(const Courses& courses);
  // Fills in between two outlines with as many corners, where `outer` lies outside `inner`.
  void Band(const Outline& inner, const Outline& outer, Color inside, Color outside, Layer layer);
  void Rim(float from, float to, Color color, Layer layer);
  // A rim that washes in and out.
  void Foam(const Outline& shore, float from, float to, Color color, Layer layer);
  float Height(Layer layer) const;

  const Terrain& terrain_;
  const Ground& ground_;
  int index_;
  Color color_;
  Color detail_;
  Color trim_;
  Random random_;
  MeshBuilder b_;
};

}  // namespace tide
