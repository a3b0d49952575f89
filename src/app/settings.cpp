#include "app/settings.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/decimal.h"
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

constexpr int kLastPort = 65535;

// A host, and maybe a port from 1 up, which is 443 when left out; an IPv6 host is in brackets. Port
// 0 would only fail later, at the first exchange.
bool NamesHostAndPort(std::string_view authority) {
  std::size_t colon = authority.rfind(':');
  if (colon != authority.npos && authority.find(']', colon) != authority.npos)
    colon = authority.npos;
  if (authority.empty() || colon == 0) return false;
  if (colon == authority.npos) return true;
  const std::string_view digits = authority.substr(colon + 1);
  // A sign would be read as part of the number here, and refused by the HTTPS client later.
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
  const std::optional<int> port = ParseDecimal<int>(digits);
  return port && *port >= 1 && *port <= kLastPort;
}

std::string Authority(const toml::table& settings, std::string_view name, const std::string& file) {
  std::string host = Text(settings, name);
  if (host.empty()) return host;
  if (host.find_first_of("/?#@ ") != host.npos || !NamesHostAndPort(host)) {
    Refuse(file, fmt::format("{} must be host or host:port, with a port from 1 to {} (443 if none)",
                             name, kLastPort));
  }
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
  if (url.find("://") == url.npos) url = "https://" + url;
  if (!url.starts_with("https://")) {
    if (reader == Reader::kGame) Refuse(file, fmt::format("{} must be an https URL", name));
    if (!url.starts_with("http://")) {
      Refuse(file, fmt::format("{} must be an http or https URL", name));
    }
  }
  std::string_view authority = url;
  authority.remove_prefix(url.find("://") + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const std::size_t user = authority.rfind('@'); user != authority.npos) {
    authority.remove_prefix(user + 1);
  }
  if (!NamesHostAndPort(authority)) {
    Refuse(file,
           fmt::format("{} must name a host, with a port from 1 to {} if any", name, kLastPort));
  }
  return url;
}

// How many certificates `pem` holds, or nothing when one of its PEM blocks reads neither as a
// certificate nor as a certificate revocation list. The HTTPS client takes both kinds, and would
// refuse the whole file for a single other block, and with it every host.
std::optional<int> CountCertificates(const std::string& pem) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> input(
      BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  ERR_clear_error();
  int certificates = 0;
  for (;;) {
    char* type = nullptr;
    char* header = nullptr;
    unsigned char* data = nullptr;
    long length = 0;
    if (!PEM_read_bio(input.get(), &type, &header, &data, &length)) break;
    const std::string_view kind(type);
    const unsigned char* cursor = data;
    X509* certificate = nullptr;
    X509_CRL* revocations = nullptr;
    if (kind == PEM_STRING_X509) certificate = d2i_X509(nullptr, &cursor, length);
    if (kind == PEM_STRING_X509_TRUSTED) certificate = d2i_X509_AUX(nullptr, &cursor, length);
    if (kind == PEM_STRING_X509_CRL) revocations = d2i_X509_CRL(nullptr, &cursor, length);
    const bool taken = certificate || revocations;
    X509_free(certificate);
    X509_CRL_free(revocations);
    OPENSSL_free(type);
    OPENSSL_free(header);
    OPENSSL_free(data);
    if (!taken) return std::nullopt;
    certificates += certificate != nullptr;
  }
  // The blocks ran out, rather than one of them being cut short or badly encoded.
  const bool ran_out = ERR_GET_REASON(ERR_peek_last_error()) == PEM_R_NO_START_LINE;
  ERR_clear_error();
  if (!ran_out) return std::nullopt;
  return certificates;
}

// A relative path is tried beside the settings file first.
std::string TrustedPem(const toml::table& settings, const std::string& file) {
  const std::string name = Text(settings, "hosts.ca_file");
  if (name.empty()) return "";
  const std::filesystem::path beside = std::filesystem::path(file).parent_path() / name;
  std::string pem = ReadFile(std::filesystem::exists(beside) ? beside.string() : name);
  const std::optional<int> certificates = CountCertificates(pem);
  if (!certificates) {
    Refuse(name, "holds a PEM block that is neither a certificate nor a revocation list");
  }
  if (*certificates == 0) Refuse(name, "holds no PEM certificate");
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
