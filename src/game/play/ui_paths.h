#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// Shorthands for filling in a window by the paths of its children.
namespace tide {

inline void SetShown(Object& root, std::string_view path, bool shown) {
  root.Child(path).SetActive(shown);
}

inline void SetText(Object& root, std::string_view path, std::string_view text) {
  root.Get<Text>(path).SetText(text);
}

// `looks` are those of a usable and of an unusable button.
inline void SetUsable(Object& button, bool usable, const std::array<Sprite, 2>& looks) {
  button.Get<Button>().usable = usable;
  button.Get<Image>().sprite = looks[usable ? 0 : 1];
}

inline ScrollView& ListOf(Object& window) { return window.Get<ScrollView>("Scroll View"); }
inline Object& ContentOf(Object& window) { return window.Child("Scroll View/Viewport/Content"); }

}  // namespace tide
