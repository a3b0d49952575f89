/*
 * Carries HTTPS exchanges on one libcurl multi handle, with no thread of its own. Send builds a
 * Transfer, which enters itself in running_ and in the multi handle, but it moves on only when
 * Poll or Finish is called. Poll hands each finished handle's result to its Transfer, which fills
 * in the exchange's fields and leaves both lists; destroying an unfinished exchange takes it out
 * too. No callback is made, so a caller learns of the end by looking at `done`.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/desktop/loopback.h"

namespace tide {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr long kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMilliseconds = 10;

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped.get();
}

// A form with a = "1 2" and b = "x&y" gives "a=1%202&b=x%26y"; an empty form gives an empty body.
std::string Encode(const HttpForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return body;
}

// Close-on-exec, so that no program that the game starts holds a connection of the game.
curl_socket_t OpenSocket(void* /*unused*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
  return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// What each descriptor of this process names; the listing's own is gone once it ends.
std::map<int, std::filesystem::path> Descriptors() {
  std::map<int, std::filesystem::path> held;
  std::error_code gone;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", gone)) {
    const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), gone);
    if (!gone) held[std::stoi(entry.path().filename())] = target;
  }
  return held;
}

// libcurl opens the wake-up pair of a multi handle without close-on-exec; mark what it opened.
CURLM* MultiClosedOnExec() {
  const std::map<int, std::filesystem::path> before = Descriptors();
  CURLM* multi = curl_multi_init();
  for (const auto& [descriptor, target] : Descriptors()) {
    const auto was = before.find(descriptor);
    // The number alone does not tell: the first listing's own descriptor is in `before`, and
    // libcurl may be given that number once it is free, so the target is compared too.
    if (was == before.end() || was->second != target) fcntl(descriptor, F_SETFD, FD_CLOEXEC);
  }
  return multi;
}

}  // namespace

class CurlHttpClient::Transfer : public HttpExchange {
 public:
  Transfer(CurlHttpClient& client, const HttpRequest& request)
      : client_(client), max_bytes_(request.max_reply_bytes) {
    if (!easy_) throw std::bad_alloc();
    Address(request);
    Secure();
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(client_.multi_, easy_);
    client_.running_.push_back(this);
  }

  ~Transfer() override {
    Leave();
    curl_easy_cleanup(easy_);
  }

  CURL* Handle() const { return easy_; }
  RealTime::duration Age() const { return RealTime::now() - started_; }

  // After a failed transfer only `error` tells what happened; after an HTTP error `text` is filled
  // in as well, so the body of a 404 can still be read. The status is 0 where no reply came.
  void Complete(CURLcode result) {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    done = true;
    status = static_cast<int>(code);
    if (result == CURLE_WRITE_ERROR) {
      error = fmt::format("the reply is longer than {} bytes", max_bytes_);
    } else if (result != CURLE_OK) {
      error = curl_easy_strerror(result);
    } else {
      text = std::move(received_);
      if (code >= kFirstErrorStatus) error = fmt::format("HTTP status {}", code);
    }
    Leave();
  }

 private:
  void Address(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    // An empty proxy also overrides one named in the environment, which would look for the
    // loopback address on its own machine.
    if (IsLoopback(request.url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    if (request.form) {
      // This makes the request a POST and copies the body, which is a temporary here. A 302 in
      // reply ends the exchange with that status and no error, since it is below 400.
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
    } else {
      // A form carries secrets, so it goes nowhere but where it was addressed.
      curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
  }

  void Secure() {
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
    // Keeps a redirect from leading to plain http, which libcurl would otherwise follow.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    std::string& pem = client_.trusted_pem_;
    if (pem.empty()) return;
    // This stands in for the system's bundle; its folder of authorities is still searched.
    curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy_, CURLOPT_CAINFO_BLOB, &blob);
  }

  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // With a limit of 100 and 80 bytes held, 20 more are taken, but 30 are refused: taking fewer
    // bytes than given makes libcurl stop with CURLE_WRITE_ERROR, which Complete puts into words.
    if (transfer.received_.size() + count > transfer.max_bytes_) return 0;
    transfer.received_.append(bytes, count);
    return count;
  }

  // Only the first call has an effect, so the destructor can call it after Complete. The easy
  // handle must be out of the multi handle before it is cleaned up.
  void Leave() {
    if (std::erase(client_.running_, this) > 0) curl_multi_remove_handle(client_.multi_, easy_);
  }

  CurlHttpClient& client_;
  CURL* easy_ = curl_easy_init();
  RealTime::time_point started_ = RealTime::now();
  std::size_t max_bytes_;
  std::string received_;
};

CurlHttpClient::CurlHttpClient(std::string trusted_pem) : trusted_pem_(std::move(trusted_pem)) {
  multi_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? MultiClosedOnExec() : nullptr;
  if (!multi_) throw std::runtime_error("cannot start libcurl");
}

CurlHttpClient::~CurlHttpClient() {
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

std::unique_ptr<HttpExchange> CurlHttpClient::Send(const HttpRequest& request) {
  return std::make_unique<Transfer>(*this, request);
}

void CurlHttpClient::Poll() {
  if (running_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const auto transfer = std::ranges::find(running_, message->easy_handle, &Transfer::Handle);
    // The result is passed by value, because Complete takes the handle out of the multi handle and
    // the message is not valid after that.
    if (message->msg == CURLMSG_DONE) (*transfer)->Complete(message->data.result);
  }
}

// Patience counts from each exchange's start, not from this call: with 2000 ms, one sent 1500 ms
// ago gets about 500 more. Those that outlast it stay in running_.
void CurlHttpClient::Finish(std::chrono::milliseconds patience) {
  // The last one is the youngest.
  while (!running_.empty() && running_.back()->Age() < patience) {
    curl_multi_poll(multi_, nullptr, 0, kWaitSliceMilliseconds, nullptr);
    Poll();
  }
}

}  // namespace tide
