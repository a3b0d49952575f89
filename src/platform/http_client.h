#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tide {

// Names and values, sent URL-encoded in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  // With a form the request is a POST, without one a GET.
  std::optional<HttpForm> form;
  // In real seconds; 0 leaves giving up to the caller.
  float timeout = 0;
  // A longer reply is a failure.
  std::size_t max_reply_bytes = 4 << 20;
};

// One request and its reply, filled in between frames. Destroying it cancels the request.
class HttpExchange {
 public:
  virtual ~HttpExchange() = default;

  bool Failed() const { return !error.empty(); }

  bool done = false;
  // The HTTP status; 0 when no reply came.
  int status = 0;
  // The whole reply, or nothing.
  std::string text;
  // Describes a transport failure or a status of 400 or more.
  std::string error;
};

// Never blocks, speaks only HTTPS, and always verifies the peer.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::unique_ptr<HttpExchange> Send(const HttpRequest& request) = 0;
};

}  // namespace tide
