/*
 * Masks secret fields in JSON text by parsing it, rewriting the tree in place and dumping it
 * again, and logs errors under a common prefix.
 */
#include "game/_Quilmer/Scripts/Debug/quilmer_logger.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/_Quilmer/Scripts/Service/wire_json.h"

namespace tide::Quilmer {
namespace {

constexpr std::string_view kSecretNames[] = {"app_key", "app_secret", "app_token", "client_token",
                                             "purchase_token"};

void Mask(Json& value) {
  if (!value.is_structured()) return;
  for (const auto& member : value.items()) {
    // The match is on the exact key at any depth. A secret that holds an object or array is
    // replaced whole, so the recursion below then meets a string and stops.
    if (std::ranges::count(kSecretNames, member.key()) > 0) member.value() = "***";
    Mask(member.value());
  }
}

}  // namespace

void QuilmerLogger::Error(const std::string& message) { LogError("=== Quilmer: {}", message); }

std::string QuilmerLogger::Masked(const std::string& json) {
  Json value = ParseJson(json);
  Mask(value);
  return value.dump();
}

}  // namespace tide::Quilmer
