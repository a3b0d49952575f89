#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/world_text.h"

namespace tide::brimwell {

// Shows the value of a slider in the WorldText of its object.
class LevelvalueText : public Component {
 public:
  Ref<Slider> slider;
  Ref<WorldText> _tmp;
  float levelvalue = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace tide::brimwell
