#pragma once

#include <vector>

#include "platform/device.h"

namespace tide {

// A device that is whatever its fields say, and only notes what it is asked to do.
class HeadlessDevice : public Device {
 public:
  std::string language = "en";
  std::string model = "Headless";
  std::string operating_system = "Linux";
  bool network_reachable = true;

  std::vector<std::string> opened_urls;
  bool quit_requested = false;

  std::string Language() const override { return language; }
  std::string Model() const override { return model; }
  std::string OperatingSystem() const override { return operating_system; }
  bool NetworkReachable() const override { return network_reachable; }
  void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }
  void Quit() override { quit_requested = true; }
};

}  // namespace tide
