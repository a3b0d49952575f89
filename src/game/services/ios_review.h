#pragma once

namespace tide {

// The place of the review prompt in a build for iOS. It does nothing in this one.
class iOSReview {};

}  // namespace tide
