#pragma once

#include <functional>
#include <map>
#include <string>

namespace tide {

struct BidRequest {
  enum class Kind { kBanner, kVideo };

  Kind kind;
  int width;
  int height;
  std::string slot;
  std::map<std::string, std::string> custom_targets;
};

// Collects a bid for an ad slot, for the mediation to weigh against its own networks.
class HeaderBiddingSdk {
 public:
  using Callback = std::function<void(const std::string& response_or_error)>;

  virtual ~HeaderBiddingSdk() = default;

  // Throws when it cannot start.
  virtual void Start(const std::string& app_id) = 0;
  virtual void SetAdNetwork(const std::string& name) = 0;
  // One of the two is called later, on the main thread.
  virtual void Bid(const BidRequest& request, Callback on_success, Callback on_error) = 0;
};

}  // namespace tide
