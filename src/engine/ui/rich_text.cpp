/*
 * Turns tagged text into a flat list of characters that each carry their complete look. The parser
 * walks the bytes once: at a '<' it tries to apply a tag, and whatever makes no usable tag is
 * decoded as ordinary characters. Each property has its own stack, so tags of different kinds may
 * overlap and close in any order.
 */
#include "engine/ui/rich_text.h"

#include <bit>
#include <charconv>

namespace tide {
namespace {

constexpr char32_t kReplacement = '?';
constexpr char32_t kLastCode = 0x10FFFF;
constexpr float kLargestNumber = 1000;

// Needs a non-empty text and removes at least one byte, which is what ends the loop in Parse. The
// bytes C3 A9 have length 2: the lead gives 3, and 3 << 6 | 0x29 is E9.
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, to be decoded next as a lead of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= kLastCode ? code : kReplacement;
}

// "80%" of `whole`, or a plain number times `unit`.
std::optional<float> ParseLength(std::string_view text, float whole, float unit) {
  if (text.ends_with('%')) {
    text.remove_suffix(1);
    // With a whole of 50, "80%" gives 80 * 0.5 = 40.
    unit = whole / 100;
  }
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  // Written as a negation so that NaN, which from_chars accepts, is refused too. The limit applies
  // before scaling, so to percentages as well.
  if (!(number > 0 && number <= kLargestNumber)) return std::nullopt;
  return number * unit;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Three or four digits give one per channel, six or eight give two; five or seven fail the next
  // check. "#f80" becomes 255, 136, 0 with alpha left at 255.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const std::string_view part = text.substr(i * digits, digits);
    unsigned value = 0;
    if (std::from_chars(part.begin(), part.end(), value, 16).ptr != part.end()) return std::nullopt;
    bytes[i] = static_cast<int>(digits == 1 ? value * 0x11 : value);
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// One property of the text, which tags set and their closing tags put back.
template <class T>
class Nested {
 public:
  explicit Nested(T base) : values_{base} {}

  const T& Top() const { return values_.back(); }

  // False when the tag has no usable value.
  template <class Value>
  bool Apply(bool closing, const std::optional<Value>& value) {
    // The base value is never popped, so a surplus closing tag changes nothing, yet it still
    // counts as applied and does not show.
    if (closing && values_.size() > 1) values_.pop_back();
    if (!closing && value) values_.push_back(*value);
    return closing || value;
  }

 private:
  std::vector<T> values_;
};

class Parser {
 public:
  explicit Parser(const TextStyle& style) : style_(style) {}

  RichText Parse(std::string_view text) {
    while (!text.empty()) {
      // Stopping at another '<' leaves the first one as plain text: in "<3 <b>" only the second
      // opens a tag.
      const std::size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
      if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else if (const char32_t code = TakeCode(text); code >= ' ' || code == '\n') {
        // Control characters other than the newline have been consumed by now, but are not stored.
        result_.characters.push_back({code, size_.Top(), line_height_.Top(), color_.Top(),
                                      bold_.Top() != 0, underlined_.Top() != 0, link_.Top()});
      }
    }
    return std::move(result_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    // The short form "<#f80>" shares the stack of "color", so "</color>" ends it.
    if (tag.starts_with('#')) return color_.Apply(false, ParseColor(tag));
    const bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    // Without a '=' the name fills the tag, and substr would throw for a start past its end; the
    // minimum gives an empty value instead.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() > 1 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }

    // Percentages refer to the style's size, not to the enclosing tag, so nested ones do not
    // compound.
    if (name == "size") return size_.Apply(closing, ParseLength(value, style_.size, 1));
    if (name == "color") return color_.Apply(closing, ParseColor(value));
    if (name == "b") return bold_.Apply(closing, std::optional(1));
    if (name == "u") return underlined_.Apply(closing, std::optional(1));
    if (name == "line-height") {
      // A plain number is divided by the current size to give ems: 60 at size 40 becomes 1.5.
      return line_height_.Apply(closing, ParseLength(value, style_.line_height, 1 / size_.Top()));
    }
    if (name != "link") return false;
    // Must come before Apply, since the index pushed is that of the last link.
    if (!closing) result_.links.emplace_back(value);
    return link_.Apply(closing, std::optional(static_cast<int>(result_.links.size()) - 1));
  }

  // Declared first because the stacks below are initialised from it.
  const TextStyle& style_;
  RichText result_;
  Nested<float> size_{style_.size};
  Nested<float> line_height_{style_.line_height};
  Nested<std::optional<Color>> color_{std::nullopt};
  Nested<int> bold_{style_.bold};
  Nested<int> underlined_{0};
  Nested<int> link_{RichText::kNoLink};
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
  return Parser(style).Parse(text);
}

}  // namespace tide
