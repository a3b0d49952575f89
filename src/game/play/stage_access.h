#pragma once

namespace tide {

// The values of `data_open`.
enum StageAccess { kLocked, kByTicketOrAd, kFree };

}  // namespace tide
