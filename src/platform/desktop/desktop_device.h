#pragma once

#include "platform/device.h"

namespace tide {

// A Linux desktop in the part of a phone.
class DesktopDevice : public Device {
 public:
  // With `needs_network` false every host is on this machine, so the network counts as reachable.
  DesktopDevice(std::string language, bool needs_network)
      : language_(std::move(language)), needs_network_(needs_network) {}

  // "ja" or "en", by the user's locale.
  static std::string LocaleLanguage();

  std::string Language() const override { return language_; }
  std::string Model() const override;
  std::string OperatingSystem() const override;
  bool NetworkReachable() const override;
  // Opens http and https URLs only, in a program that inherits no descriptor of the game.
  void OpenUrl(const std::string& url) override;
  void Quit() override { quit_requested_ = true; }
  void SetTargetFrameRate(int frames_per_second) override { frame_rate_ = frames_per_second; }

  bool QuitRequested() const { return quit_requested_; }
  int TargetFrameRate() const { return frame_rate_; }

 private:
  std::string language_;
  bool needs_network_;
  bool quit_requested_ = false;
  int frame_rate_ = 60;
};

}  // namespace tide
