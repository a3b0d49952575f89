#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tide {

struct AdRequest {
  std::map<std::string, std::string> extras;
};

// A loaded ad, which shows once. Its handlers are called on the SDK's own thread.
class AppOpenAd {
 public:
  struct Handlers {
    std::function<void(std::int64_t micros, const std::string& currency)> paid;
    std::function<void()> impression_recorded, clicked, opened, closed;
    std::function<void(const std::string& error)> failed_to_open;
  };

  virtual ~AppOpenAd() = default;

  // All six must be set.
  virtual void SetHandlers(Handlers handlers) = 0;
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  // The only member that may be used off the main thread.
  virtual std::string ResponseInfo() const = 0;
};

// Full-screen ads for the moment of entering the game. It calls back on a thread of its own.
class AppOpenAdSdk {
 public:
  // While this integer preference is 1, the SDK restricts its processing of the user's data.
  static constexpr const char* kRestrictedDataKey = "gad_rdp";

  using LoadCallback =
      std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<std::string> error)>;

  virtual ~AppOpenAdSdk() = default;

  virtual void Start(std::function<void()> done) = 0;
  virtual void Load(const std::string& unit, const AdRequest& request, LoadCallback done) = 0;
};

}  // namespace tide
