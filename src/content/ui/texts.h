#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

class World;

// Each has its table in "assets/text/<code>.toml".
inline constexpr std::array<std::string_view, 2> kLanguages{"en", "ja"};

// The device's language when the game speaks it, else English.
std::string_view LanguageOf(const World& world);
// The text of a key such as "shop.title". Throws when the table has none.
const std::string& Translate(std::string_view key, std::string_view language);
// Every key of a language's table, in order.
std::vector<std::string> TextKeys(std::string_view language);

}  // namespace tide
