#pragma once

namespace tide::ZK::CMP {

// OutOfScope: no consent platform has an answer for this user.
enum class CmpStatus { OutOfScope = 0, Rejection = 2, Consent = 3 };

class ICmpStatusChecker {
 public:
  virtual ~ICmpStatusChecker() = default;

  virtual CmpStatus GetStatus() = 0;
};

}  // namespace tide::ZK::CMP
