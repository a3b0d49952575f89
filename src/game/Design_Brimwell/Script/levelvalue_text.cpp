/*
 * Copies the slider's value to the label afresh in each frame, and does nothing while either of
 * them is missing.
 */
#include "game/Design_Brimwell/Script/levelvalue_text.h"

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace tide::brimwell {

void LevelvalueText::OnFirstFrame() { _tmp = Owner().Find<WorldText>(); }

void LevelvalueText::OnFrame() {
  if (!slider || !_tmp) return;
  levelvalue = slider->Value();
  _tmp->SetText(fmt::format("{}", levelvalue));
}

}  // namespace tide::brimwell
