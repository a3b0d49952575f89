#pragma once

namespace tide::ZK::ATT {

class AttRequiredChecker {
 public:
  // This platform has no app-tracking permission.
  static bool AttRequired() { return false; }
};

}  // namespace tide::ZK::ATT
