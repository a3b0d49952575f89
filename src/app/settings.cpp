#include "app/settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "platform/desktop/loopback.h"

namespace tide {
namespace {

[[noreturn]] void Refuse(const std::string& file, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", file, problem));
}

toml::table Parse(const std::string& file) {
  if (std::filesystem::is_directory(file)) Refuse(file, "is a folder");
  try {
    return toml::parse(ReadFile(file));
  } catch (const toml::parse_error& error) {
    Refuse(file, fmt::format("line {}: {}", error.source().begin.line, error.description()));
  }
}

// The defaults say which settings there are, and of what type.
void LayOver(toml::table& settings, const std::string& file) {
  const toml::table overlay = Parse(file);
  for (const auto& [section, entries] : overlay) {
    toml::table* known = settings[section].as_table();
    if (!known || !entries.is_table())
      Refuse(file, fmt::format("unknown section {}", section.str()));
    for (const auto& [key, value] : *entries.as_table()) {
      const std::string name = fmt::format("{}.{}", section.str(), key.str());
      const toml::node* usual = known->get(key);
      if (!usual) Refuse(file, "unknown setting " + name);
      if (usual->type() != value.type()) {
        Refuse(file, name + (usual->is_boolean() ? " must be true or false" : " must be a text"));
      }
      known->insert_or_assign(key, value);
    }
  }
}

std::string Text(const toml::table& settings, std::string_view name) {
  return settings.at_path(name).value_or("");
}

std::string Authority(const toml::table& settings, std::string_view name, const std::string& file) {
  std::string host = Text(settings, name);
  if (host.find_first_of("/?#@ ") != host.npos)
    Refuse(file, fmt::format("{} must be host:port", name));
  return host;
}

enum class Reader { kGame, kBrowser };

// The game itself speaks only HTTPS, since what it sends carries keys and tokens. Pages that the
// browser opens may be plain.
std::string BaseUrl(const toml::table& settings, std::string_view name, const std::string& file,
                    Reader reader) {
  std::string url = Text(settings, name);
  while (url.ends_with('/')) url.pop_back();
  if (url.empty()) return url;
  if (url.find("://") == url.npos) return "https://" + url;
  if (url.starts_with("https://")) return url;
  if (reader == Reader::kGame) Refuse(file, fmt::format("{} must be an https URL", name));
  if (!url.starts_with("http://")) {
    Refuse(file, fmt::format("{} must be an http or https URL", name));
  }
  return url;
}

// A relative path is tried beside the settings file first.
std::string TrustedPem(const toml::table& settings, const std::string& file) {
  const std::string name = Text(settings, "hosts.ca_file");
  if (name.empty()) return "";
  const std::filesystem::path beside = std::filesystem::path(file).parent_path() / name;
  std::string pem = ReadFile(std::filesystem::exists(beside) ? beside.string() : name);
  if (pem.find("-----BEGIN CERTIFICATE-----") == pem.npos) Refuse(name, "holds no PEM certificate");
  return pem;
}

}  // namespace

Settings Settings::Load(const std::string& overlay_file) {
  const std::string defaults_file = AssetPath("settings.toml");
  toml::table table = Parse(defaults_file);
  if (!overlay_file.empty()) LayOver(table, overlay_file);
  const std::string& file = overlay_file.empty() ? defaults_file : overlay_file;

  Settings settings;
  settings.config.version = TIDEMART_VERSION;
  settings.config.hosts = {.data = Authority(table, "hosts.data", file),
                           .region = Authority(table, "hosts.region", file),
                           .backend = BaseUrl(table, "hosts.backend", file, Reader::kGame),
                           .site = BaseUrl(table, "hosts.site", file, Reader::kBrowser)};
  settings.trusted_pem = TrustedPem(table, file);
  if (const toml::table* keys = table["keys"].as_table()) {
    for (const auto& [name, key] : *keys)
      settings.config.keys.emplace(name.str(), key.value_or(""));
  }
  const auto stand_ins = table["stand_ins"];
  settings.stand_ins = {
      .config_name = stand_ins["config_name"].value_or(""),
      .country = stand_ins["country"].value_or(""),
      .region_asks_consent = stand_ins["region_asks_consent"].value_or(true),
      .consent_platform_covers_user = stand_ins["consent_platform_covers_user"].value_or(false),
      .ads_fill = stand_ins["ads_fill"].value_or(true)};
  return settings;
}

bool Settings::NeedsNetwork() const {
  const auto remote = [](const std::string& host) { return !host.empty() && !IsLoopback(host); };
  return remote(config.hosts.data) || remote(config.hosts.region) || remote(config.hosts.backend);
}

}  // namespace tide
