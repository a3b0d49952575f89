#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_style.h"

namespace tide {

// A text with its tags (see Label) turned into the look of each character.
struct RichText {
  static constexpr int kNoLink = -1;

  struct Character {
    char32_t code;
    float size;
    float line_height;  // in ems
    std::optional<Color> color;
    bool bold;
    bool underlined;
    int link;  // an index into `links`
  };

  // Accepts any bytes: what is not UTF-8 becomes a question mark.
  static RichText Parse(std::string_view text, const TextStyle& style);

  std::vector<Character> characters;
  std::vector<std::string> links;
};

}  // namespace tide
