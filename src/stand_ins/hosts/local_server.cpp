#include "stand_ins/hosts/local_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <openssl/ssl.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "stand_ins/hosts/certificate.h"
#include "stand_ins/hosts/connection.h"
#include "stand_ins/hosts/connection_threads.h"

namespace tide {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 64 << 10;
constexpr int kServerError = 500;

httplib::Server::Handler Adapt(LocalServer::Handler handler, std::mutex& handling) {
  return [handler = std::move(handler), &handling](const httplib::Request& request,
                                                   httplib::Response& response) {
    const std::scoped_lock lock(handling);
    try {
      const LocalServer::Reply reply =
          handler({request.target, {request.params.begin(), request.params.end()}, request.body});
      response.status = reply.status;
      response.set_content(reply.body, reply.content_type);
    } catch (const std::exception& failure) {
      LogError("local host, {}: {}", request.path, failure.what());
      response.status = kServerError;
    }
  };
}

// The library accepts without close-on-exec, and gives no hook before a thread takes the socket;
// a program that the game starts must not hold a client of the game's hosts.
void CloseOnExec(socket_t socket) { ::fcntl(socket, F_SETFD, FD_CLOEXEC); }

SSL_CTX* TlsFor(const Certificate& certificate) {
  SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
  if (!tls || !SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION) ||
      SSL_CTX_use_certificate(tls, certificate.Public()) != 1 ||
      SSL_CTX_use_PrivateKey(tls, certificate.Key()) != 1) {
    SSL_CTX_free(tls);
    throw std::runtime_error("cannot set up TLS for the local hosts");
  }
  SSL_CTX_set_options(tls, SSL_OP_NO_COMPRESSION);
  return tls;
}

}  // namespace

// Answers one request on each connection, and holds on to the connections that it answers, so
// that closing cuts them off, and so that a newcomer who finds every thread busy cuts off the one
// held the longest.
class LocalServer::Door final : public httplib::Server {
 public:
  // Plain text without a certificate.
  explicit Door(const Certificate* certificate)
      : tls_(certificate ? TlsFor(*certificate) : nullptr, SSL_CTX_free) {
    new_task_queue = [this] { return new ConnectionThreads([this] { CutOffOldest(); }); };
  }

  // Gives the port, or below 0.
  int BindToAnyPort() {
    const int port = bind_to_any_port(kAddress);
    // Many clients that connect at once would overflow the library's short queue, and a client
    // that comes after them would wait for its second try, a second later.
    if (port >= 0 && ::listen(svr_sock_, SOMAXCONN) != 0) return -1;
    return port;
  }

  // Cuts off each connection held, turns away those to come, and stops listening.
  void Close() {
    {
      const std::scoped_lock lock(holding_);
      closing_ = true;
      for (const auto& [arrival, connection] : held_) connection->CutOff();
    }
    stop();
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    CloseOnExec(socket);
    Connection connection(socket, tls_.get());
    std::uint64_t arrival = 0;
    {
      const std::scoped_lock lock(holding_);
      if (closing_) return false;
      arrival = arrivals_++;
      held_.emplace(arrival, &connection);
    }
    bool closed = false;
    const bool answered = connection.Open() &&
                          process_request(connection, /*close_connection=*/true, closed, nullptr);
    const std::scoped_lock lock(holding_);
    held_.erase(arrival);
    return answered;
  }

  // For a newcomer that finds every thread busy. The one cut off is held no more, so that the next
  // newcomer cuts off another.
  void CutOffOldest() {
    const std::scoped_lock lock(holding_);
    if (held_.empty()) return;
    held_.begin()->second->CutOff();
    held_.erase(held_.begin());
  }

  std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls_;
  std::mutex holding_;
  // By the order in which they came.
  std::map<std::uint64_t, Connection*> held_;
  std::uint64_t arrivals_ = 0;
  bool closing_ = false;
};

LocalServer::LocalServer(Transport transport) {
  std::optional<Certificate> certificate;
  if (transport == Transport::kTls) {
    certificate.emplace();
    certificate_pem_ = certificate->Pem();
  }
  server_ = std::make_unique<Door>(certificate ? &*certificate : nullptr);
  server_->set_socket_options([](socket_t) {});  // the default lets others share the port
  server_->set_tcp_nodelay(true);
  server_->set_payload_max_length(kMaxRequestBytes);
  const int port = server_->BindToAnyPort();
  if (port < 0) throw std::runtime_error("cannot start the local hosts on 127.0.0.1");
  authority_ = fmt::format("{}:{}", kAddress, port);
}

LocalServer::~LocalServer() {
  Start();  // only a running server gives its port back
  server_->Close();
  listener_.join();
}

void LocalServer::Get(const std::string& path, Handler handler) {
  server_->Get(path, Adapt(std::move(handler), handling_));
}

void LocalServer::Post(const std::string& path, Handler handler) {
  server_->Post(path, Adapt(std::move(handler), handling_));
}

void LocalServer::Start() {
  if (listener_.joinable()) return;
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before the thread listens would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace tide
