#pragma once

#include "engine/ui/sprite.h"

namespace tide {

class Object;
class StageCode;

// The sea and the shore, with an island and a button for each stage. Sets the map of `code` and
// the looks of its buttons.
void AddCoast(Object& canvas, StageCode& code);

// The island of a stage, 6 wide to 5 high.
Sprite StagePicture(int stage);
// The key of a stage's name in the text tables.
std::string StageNameKey(int stage);

}  // namespace tide
