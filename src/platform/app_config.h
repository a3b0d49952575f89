#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace tide {

// What ties a build to its maker's hosts and accounts.
struct AppConfig {
  struct Hosts {
    std::string data;     // host:port
    std::string region;   // host:port
    std::string backend;  // a base URL
    std::string site;     // a base URL
  };

  // An SDK key, unit id or secret, by its name under [keys] in the settings.
  const std::string& Key(const std::string& name) const {
    const auto key = keys.find(name);
    if (key == keys.end()) throw std::logic_error("the settings have no key " + name);
    return key->second;
  }

  std::string version;
  Hosts hosts;
  std::map<std::string, std::string> keys;
};

}  // namespace tide
