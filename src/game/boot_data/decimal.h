#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tide {

// The number that `text` spells, with an optional sign and blanks around it; nothing for any other
// text, or for a number that a T cannot hold.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace tide
