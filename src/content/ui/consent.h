#pragma once

// Where the player answers the question of tracking, and where they change their mind.

#include "engine/ui/ui_rect.h"

namespace tide {

// The template of the launcher's dialog, "ConsentDialog". Its card has "btn_agree" and
// "btn_disagree".
void BuildConsentDialog(Object& root);

// One row for a settings card, about 700 by 120, named "Privacy". It shows the tracking toggle
// ("Tracking/btn_tracking") or, to a user whom a consent platform covers, the button that opens
// that platform's flow ("btn_consent"). It is empty for a user who never had to answer.
Object& AddPrivacyControls(Object& card, const Placement& placement);

}  // namespace tide
