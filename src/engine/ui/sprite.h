#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace tide {

// A rounded box that stretches to any size. Lengths are in the units of whatever shows it.
struct Shape {
  Color fill = kWhite;
  float radius = 0;  // more than half of the shorter side makes a pill
  Color outline = kClear;
  float outline_width = 0;
  // A band along the bottom, inside the outline, that makes the box look thick.
  Color lip = kClear;
  float lip_height = 0;
  // A lighter band along the top.
  float shine_height = 0;
  // Fades the edge over this width, for shadows and glows.
  float blur = 0;
};

// A cheap handle to a picture. It is rasterised only when it is drawn, at the size drawn.
class Sprite {
 public:
  struct IconFile {
    std::string name;
  };
  using Source = std::variant<IconFile, Shape, Ref<Texture>>;

  // The empty sprite, which draws as a plain white box.
  Sprite() = default;
  // The drawing "assets/icons/<name>.svg".
  static Sprite Icon(std::string_view name);
  static Sprite Rounded(const Shape& shape);
  // Shows `texture` as it is in each frame, and nothing once it is gone.
  static Sprite Of(Texture& texture);

  const Source* GetSource() const { return source_.get(); }
  // The same for all sprites of one picture.
  std::uint64_t Key() const { return key_; }
  bool operator==(const Sprite& o) const { return key_ == o.key_; }

 private:
  Sprite(Source source, std::string_view fingerprint);

  std::shared_ptr<const Source> source_;
  std::uint64_t key_ = 0;
};

}  // namespace tide
