/*
 * Reads the text files into sorted tables and looks texts up by key. The first lookup in either
 * language loads both tables, which then live as long as the program, so the references that
 * Translate returns stay valid.
 */
#include "content/ui/texts.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/scene/world.h"
#include "platform/device.h"

namespace tide {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

Table LoadTable(std::string_view language) {
  const toml::table file = toml::parse_file(AssetPath(fmt::format("text/{}.toml", language)));
  Table table;
  for (const auto& [screen, section] : file) {
    // A value outside a section has no screen to prefix its key with, and is skipped.
    if (!section.is_table()) continue;
    for (const auto& [name, text] : *section.as_table()) {
      // "title" in section "shop" becomes "shop.title". A value that is not a string becomes an
      // empty text, which Translate returns without throwing.
      table[fmt::format("{}.{}", screen.str(), name.str())] = text.value_or("");
    }
  }
  return table;
}

const Table& TableOf(std::string_view language) {
  static const std::array kTables{LoadTable(kLanguages[0]), LoadTable(kLanguages[1])};
  // The comparison is the index: "ja" gives 1, and any other code gives 0, the English table.
  return kTables[language == kLanguages[1]];
}

}  // namespace

std::string_view LanguageOf(const World& world) {
  const Device* device = world.FindService<Device>();
  // Without a Device the index is 0, hence English.
  return kLanguages[device && device->Language() == kLanguages[1]];
}

const std::string& Translate(std::string_view key, std::string_view language) {
  const Table& table = TableOf(language);
  const auto found = table.find(key);
  if (found == table.end()) throw std::runtime_error(fmt::format("no {} text {}", language, key));
  return found->second;
}

std::vector<std::string> TextKeys(std::string_view language) {
  std::vector<std::string> keys;
  for (const auto& [key, text] : TableOf(language)) keys.push_back(key);
  return keys;
}

}  // namespace tide
