#pragma once

#include "engine/core/color.h"

namespace tide {

enum class Align { kStart, kCenter, kEnd };  // left or top; middle; right or bottom

struct TextStyle {
  float size = 48;  // the height of an em, in the units of whatever shows the text
  Color color = kWhite;
  Color outline = kClear;
  float outline_width = 0.1f;  // in ems
  Align align = Align::kCenter;
  Align vertical_align = Align::kCenter;
  float line_height = 1.2f;  // in ems
  bool wrap = false;
  // Makes a text that would overflow its box smaller.
  bool shrink_to_fit = true;
  // Off for running text, in which <b> then stands out.
  bool bold = true;
};

}  // namespace tide
