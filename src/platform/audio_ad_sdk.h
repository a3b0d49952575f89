#pragma once

#include <sigc++/signal.h>

#include <string>

#include "engine/core/math.h"

namespace tide {

// Ads that are heard while play goes on, marked by a small icon. Events come on the main thread.
class AudioAdSdk {
 public:
  enum class LogLevel { kNone, kDebug };
  enum class Corner { kTopLeft, kTopRight };

  // Lengths are in the device's density-independent points.
  class IconAd {
   public:
    virtual ~IconAd() = default;

    virtual void SetPosition(Corner corner, const Vec2& offset) = 0;
    virtual void SetSize(int size) = 0;
    virtual bool Available() const = 0;
    virtual bool Playing() const = 0;
    virtual void Show() = 0;
    virtual void Remove() = 0;

    sigc::signal<void(bool available)> availability_changed;
    sigc::signal<void()> shown;
    sigc::signal<void(const std::string& description)> show_failed;
    // When it has played to its end.
    sigc::signal<void(float amount)> rewarded;
  };

  virtual ~AudioAdSdk() = default;

  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void Start(const std::string& app_key) = 0;
  virtual bool Started() const = 0;
  sigc::signal<void()> start_finished;
  sigc::signal<void(int code, const std::string& error)> start_failed;

  virtual void SetConsent(bool on) = 0;
  virtual void SetDoNotSell(bool on) = 0;
  virtual void SetPaused(bool paused) = 0;
  // How loud the ads are heard, from 0 for silent to 1, at once and from then on.
  virtual void SetVolume(float volume) = 0;

  // Takes the place of an earlier ad of that placement.
  virtual IconAd& CreateIconAd(const std::string& placement) = 0;
  // Null until it is created.
  virtual IconAd* FindIconAd(const std::string& placement) = 0;
};

}  // namespace tide
