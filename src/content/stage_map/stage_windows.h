#pragma once

namespace tide {

class Object;
class StageCode;

// The map's three windows, for entering a stage, unlocking it and raising its idle income. Hands
// them to `code`, and binds their buttons to it.
void AddStageWindows(Object& canvas, StageCode& code);

}  // namespace tide
