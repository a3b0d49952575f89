/*
 * Keeps the purchase records in MainCode's save fields and holds nothing itself, so ledgers made
 * on the same MainCode agree. Charge fills the single unfinished slot; Settle empties it and adds
 * the token to the granted list. Tokens go through Close when written and Open when read, the
 * granted ones as one joined string.
 */
#include "game/services/purchase_ledger.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/boot_data/main_code.h"
#include "platform/key_storage.h"

namespace tide {
namespace {

constexpr char kTokenSeparator = ' ';

// Empty pieces are skipped, so "a b " gives a and b, and an empty list gives none. A token must
// not contain the separator, or Granted would never find it.
std::vector<std::string> Tokens(const std::string& list) {
  std::vector<std::string> tokens;
  std::istringstream words(list);
  for (std::string token; std::getline(words, token, kTokenSeparator);) {
    if (!token.empty()) tokens.push_back(token);
  }
  return tokens;
}

}  // namespace

std::optional<PurchaseLedger::Purchase> PurchaseLedger::Unfinished() const {
  Purchase purchase{main_.data_purchase_unfinished_pack,
                    Open(main_.data_purchase_unfinished_token)};
  // One whose token cannot be opened can never be registered, and must not hold up the store.
  if (purchase.pack.empty() || purchase.token.empty()) return std::nullopt;
  return purchase;
}

// Overwrites whatever the slot holds, so the caller must check Unfinished first.
void PurchaseLedger::Charge(const Purchase& purchase) {
  main_.data_purchase_unfinished_pack = purchase.pack;
  main_.data_purchase_unfinished_token = Close(purchase.token);
  main_.SaveSuperData();
}

void PurchaseLedger::Settle(const std::string& token, bool granted) {
  const std::optional<Purchase> unfinished = Unfinished();
  if (unfinished && unfinished->token == token) {
    main_.data_purchase_unfinished_pack.clear();
    main_.data_purchase_unfinished_token.clear();
  }
  // A token already listed is not added again, as duplicates would push older ones out.
  if (granted && !Granted(token)) {
    std::vector<std::string> tokens = Tokens(Open(main_.data_purchase_granted_tokens));
    tokens.push_back(token);
    // With 33 tokens the first one is erased and 32 stay.
    if (std::ssize(tokens) > kGrantedTokensKept)
      tokens.erase(tokens.begin(), tokens.end() - kGrantedTokensKept);
    std::string list;
    for (const std::string& kept : tokens) list += kept + kTokenSeparator;
    main_.data_purchase_granted_tokens = Close(list);
  }
  main_.SaveSuperData();
}

bool PurchaseLedger::Granted(const std::string& token) const {
  return std::ranges::count(Tokens(Open(main_.data_purchase_granted_tokens)), token) != 0;
}

std::string PurchaseLedger::Open(const std::string& stored) const {
  KeyStorage& keys = main_.GetWorld().Service<KeyStorage>();
  // Text that is not protected is returned as it stands, which covers a token that Close could not
  // protect.
  if (stored.empty() || !keys.IsProtected(stored)) return stored;
  const std::optional<std::string> secret = keys.Unprotect(stored);
  if (!secret) LogWarning("### quilmer:a saved purchase token cannot be opened on this device");
  return secret.value_or("");
}

std::string PurchaseLedger::Close(const std::string& secret) const {
  if (secret.empty()) return secret;
  try {
    return main_.GetWorld().Service<KeyStorage>().Protect(secret);
  } catch (const std::runtime_error& failure) {
    // A pack that the player paid for matters more than keeping its receipt out of sight.
    LogWarning("### quilmer:a purchase token is saved unprotected: {}", failure.what());
    return secret;
  }
}

}  // namespace tide
