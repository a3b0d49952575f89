#pragma once

#include <optional>
#include <string>

namespace tide {

class MainCode;

// The purchase that the store has charged and the back-end has yet to answer for, and the tokens of
// the last purchases granted: kept in the save, so that a pack is never lost and never granted
// twice. The tokens are protected at rest. A change is saved with the rest of its frame.
class PurchaseLedger {
 public:
  struct Purchase {
    std::string pack;  // one of DataCode's PRODUCT_ constants
    std::string token;
  };

  // The most granted tokens kept; the oldest goes first.
  static constexpr int kGrantedTokensKept = 32;

  explicit PurchaseLedger(MainCode& main) : main_(main) {}

  std::optional<Purchase> Unfinished() const;
  void Charge(const Purchase& purchase);
  // Ends the unfinished purchase of that token, if it is the one, and notes a grant.
  void Settle(const std::string& token, bool granted);
  bool Granted(const std::string& token) const;

 private:
  std::string Open(const std::string& stored) const;
  std::string Close(const std::string& secret) const;

  MainCode& main_;
};

}  // namespace tide
