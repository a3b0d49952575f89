#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tide {

// A web server on a free port of 127.0.0.1. Add the routes, then start it. Handlers run on the
// server's threads, one at a time, until it is destroyed. Each client has a few seconds to send
// its request and take the reply, and destroying the server cuts off those that it still holds. A
// client that comes when every thread is busy cuts off the one held the longest.
class LocalServer {
 public:
  struct Request {
    // The path and the query, as they were sent.
    std::string target;
    // The fields of the query and of a posted form, decoded.
    std::map<std::string, std::string> fields;
    std::string body;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string content_type = "application/json";
  };

  // One that throws is answered with 500, and logged as an error.
  using Handler = std::function<Reply(const Request&)>;

  enum class Transport { kTls, kPlain };

  // Throws when it gets no port.
  explicit LocalServer(Transport transport = Transport::kTls);
  ~LocalServer();

  // `path` is a regular expression for the whole path.
  void Get(const std::string& path, Handler handler);
  void Post(const std::string& path, Handler handler);
  void Start();

  // As host:port.
  const std::string& Authority() const { return authority_; }
  // What a client must trust to speak TLS with it.
  const std::string& CertificatePem() const { return certificate_pem_; }

 private:
  class Door;

  std::unique_ptr<Door> server_;
  std::string authority_;
  std::string certificate_pem_;
  std::mutex handling_;
  std::thread listener_;
};

}  // namespace tide
