#pragma once

// How values travel to and from the back-end: each one as its text.

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/decimal.h"

namespace tide::Quilmer {

using Json = nlohmann::ordered_json;

// What these throw never quotes the text, which may hold a token.
struct UnreadableValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline Json ParseJson(const std::string& text) {
  // Copying and printing are recursive, so a hostile depth would overflow the stack.
  constexpr int kMaxDepth = 32;
  // An object or a list takes the square of its length to read, so a huge one would freeze play.
  constexpr int kMaxTokens = 10'000;
  int tokens = 0;
  const auto modest = [&tokens](int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxDepth) throw UnreadableValue("it is nested too deeply");
    if (++tokens > kMaxTokens) throw UnreadableValue("it is too long");
    return true;
  };
  Json value = Json::parse(text, modest, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw UnreadableValue("it is not JSON");
  return value;
}

inline const Json& Member(const Json& object, const std::string& name) {
  if (!object.contains(name)) throw UnreadableValue("it has no " + name);
  return object[name];
}

inline std::string TextOf(const Json& object, const std::string& name) {
  const Json& value = Member(object, name);
  if (value.is_structured()) throw UnreadableValue(name + " is not a plain value");
  if (value.is_null()) return "";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

inline int IntOf(const Json& object, const std::string& name) {
  const std::optional<int> number = ParseDecimal<int>(TextOf(object, name));
  if (!number) throw UnreadableValue(name + " is not an integer");
  return *number;
}

}  // namespace tide::Quilmer
