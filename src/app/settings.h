#pragma once

#include <string>

#include "platform/app_config.h"
#include "stand_ins/stand_in_settings.h"

namespace tide {

struct Settings {
  // assets/settings.toml, and over it `overlay_file` unless that is empty. Throws one line that
  // says what is wrong with either.
  static Settings Load(const std::string& overlay_file = "");

  // Whether a host that the game itself calls is on another machine.
  bool NeedsNetwork() const;

  AppConfig config;
  // The content of `hosts.ca_file`.
  std::string trusted_pem;
  StandInSettings stand_ins;
};

}  // namespace tide
