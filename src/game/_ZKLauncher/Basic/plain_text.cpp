/*
 * Tests for blank text, splits and replaces, working on the bytes of UTF-8 strings.
 */
#include "game/_ZKLauncher/Basic/plain_text.h"

namespace tide::ZK {

namespace {

// The white space of Unicode beyond ASCII, in UTF-8.
constexpr std::string_view kWideSpaces[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001",
                                            "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                            "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                            "\u2029", "\u202F", "\u205F", "\u3000"};

}  // namespace

bool IsBlank(std::string_view text) {
  std::string narrow(text);
  // Each of these takes several bytes, which find_first_not_of cannot match as a unit, so they are
  // removed first: U+3000 followed by a tab leaves the tab, and the text counts as blank.
  for (const std::string_view space : kWideSpaces)
    narrow = ReplaceAll(std::move(narrow), space, "");
  return narrow.find_first_not_of(" \t\n\v\f\r") == narrow.npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one empty piece, "" gives one piece and "a&&b" gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view old_part, std::string_view new_part) {
  // The search goes on behind the inserted text, so replacing "a" by "aa" in "aa" gives "aaaa" and
  // ends. `old_part` must not be empty, as it would match at every position without end.
  for (std::size_t at = 0; (at = text.find(old_part, at)) != text.npos; at += new_part.size()) {
    text.replace(at, old_part.size(), new_part);
  }
  return text;
}

}  // namespace tide::ZK
