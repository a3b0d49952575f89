#pragma once

#include <chrono>

#include "platform/http_client.h"

namespace tide {

// HTTPS on libcurl; it speaks nothing else. It must outlive its exchanges.
class CurlHttpClient : public HttpClient {
 public:
  // Trusts the system's authorities, and beside them the certificates in `trusted_pem`.
  explicit CurlHttpClient(std::string trusted_pem);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;

  // Moves the exchanges on as far as they go without waiting.
  void Poll();
  // Waits until every exchange is done, or has been running for longer than `patience`.
  void Finish(std::chrono::milliseconds patience);

 private:
  class Transfer;

  std::string trusted_pem_;
  void* multi_;
  std::vector<Transfer*> running_;
};

}  // namespace tide
