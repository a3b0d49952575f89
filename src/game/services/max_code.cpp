#include "game/services/max_code.h"

#include "engine/scene/world.h"

namespace tide {

void MaxCode::OnFirstFrame() { GetWorld().LoadScene("resource"); }

}  // namespace tide
