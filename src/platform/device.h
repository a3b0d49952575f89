#pragma once

#include <string>

namespace tide {

// What the game asks of the device that it runs on.
class Device {
 public:
  virtual ~Device() = default;

  // The two-letter code of the system language, such as "en" or "ja".
  virtual std::string Language() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual bool NetworkReachable() const = 0;

  // Shows a web page in the browser.
  virtual void OpenUrl(const std::string& url) = 0;
  // Ends the application after this frame.
  virtual void Quit() = 0;

  // A device that has no such setting ignores it.
  virtual void SetTargetFrameRate(int /*frames_per_second*/) {}
  virtual void SetVSync(bool /*on*/) {}
  virtual void SetMultiTouch(bool /*on*/) {}
};

}  // namespace tide
