#pragma once

#include "tape.h"

namespace tide {

// The shop's tune: an easy calypso of about a minute that loops.
Tape RecordMusic();

}  // namespace tide
