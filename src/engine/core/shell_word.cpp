/*
 * Tests whether `text` can stay bare and else quotes it letter by letter; an empty one becomes ''.
 */
#include "engine/core/shell_word.h"

namespace tide {

std::string ShellWord(std::string_view text) {
  constexpr std::string_view kBare =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./:,+=@%";
  if (!text.empty() && text.find_first_not_of(kBare) == text.npos) return std::string(text);
  std::string word = "'";
  for (const char letter : text) {
    if (letter == '\'') {
      // As in it's, which becomes 'it'\''s'.
      word += "'\\''";
    } else {
      word += letter;
    }
  }
  return word + "'";
}

}  // namespace tide
