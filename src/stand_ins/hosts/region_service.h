#pragma once

#include <string>

#include "stand_ins/stand_in_settings.h"

namespace tide {

class LocalServer;

// Tells a caller where it is and, where users must be asked for consent, what to ask them.
void AddRegionService(LocalServer& server, const StandInSettings& settings,
                      const std::string& language);

}  // namespace tide
