#pragma once

namespace tide::ZK::ATT {

class AttStatusChecker {
 public:
  enum class Status { Unsupported = -1, NotDetermined, Restricted, Denied, Authorized };

  // A permission that the platform does not have is never granted.
  static bool AttApproved() { return false; }
};

}  // namespace tide::ZK::ATT
