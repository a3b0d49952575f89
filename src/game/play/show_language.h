#pragma once

#include <algorithm>

#include "engine/scene/world.h"

namespace tide {

// Shows the texts of one language throughout the scene, and hides those of the others.
inline void ShowLanguage(World& world, const std::string& language) {
  static constexpr std::string_view kTexts[] = {"text_en", "text_ja", "text_ko",
                                                "text_ge", "text_ru", "text_fr"};
  const std::string wanted = "text_" + language;
  world.ForEachObject([&wanted](Object& object) {
    if (std::ranges::count(kTexts, object.Name()) != 0) object.SetActive(object.Name() == wanted);
  });
}

}  // namespace tide
