#pragma once

#include <string>
#include <string_view>

namespace tide {

// `text` as one word that a shell takes as it is, so that a command that the game advises can be
// pasted: bare where it has only letters, digits and "_-./:,+=@%", else in single quotes, with
// each quote in it as '\''.
std::string ShellWord(std::string_view text);

}  // namespace tide
