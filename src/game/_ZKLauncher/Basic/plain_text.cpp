#include "game/_ZKLauncher/Basic/plain_text.h"

namespace tide::ZK {

bool IsBlank(std::string_view text) {
  // The no-break space and the ideographic one count too.
  const std::string narrow = ReplaceAll(ReplaceAll(std::string(text), "\u00A0", ""), "\u3000", "");
  return narrow.find_first_not_of(" \t\n\v\f\r") == narrow.npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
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
  for (std::size_t at = 0; (at = text.find(old_part, at)) != text.npos; at += new_part.size()) {
    text.replace(at, old_part.size(), new_part);
  }
  return text;
}

}  // namespace tide::ZK
