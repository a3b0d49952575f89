#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tide {

// How a number reads that is beyond what its type holds.
enum class Beyond {
  kNothing,
  // The nearest that the type holds, and 0 for a real too small to tell from it (as far as a
  // long double can say; beyond that, nothing).
  kNearest,
};

// The number that `text` spells: digits with an optional sign, and for a real a point and an
// exponent, with blanks around it. Nothing for any other text, "inf" and "nan" among them.
template <class T>
std::optional<T> ParseDecimal(std::string_view text, Beyond beyond = Beyond::kNothing) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  if (text.size() == sign ||
      !(std::isdigit(static_cast<unsigned char>(text[sign])) || text[sign] == '.')) {
    return std::nullopt;
  }
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (stop != end) return std::nullopt;
  if (error == std::errc()) return value;
  if (error != std::errc::result_out_of_range || beyond == Beyond::kNothing) return std::nullopt;
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_integral_v<T>) {
    return sign ? Limits::lowest() : Limits::max();
  } else {
    long double wide = 0;
    if (std::from_chars(text.data(), end, wide).ec != std::errc()) return std::nullopt;
    return static_cast<T>(std::clamp<long double>(wide, Limits::lowest(), Limits::max()));
  }
}

}  // namespace tide
