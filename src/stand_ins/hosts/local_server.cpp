#include "stand_ins/hosts/local_server.h"

#include <httplib.h>

#include "engine/core/log.h"
#include "stand_ins/hosts/certificate.h"

namespace tide {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr std::size_t kThreads = 3;
constexpr std::size_t kMaxRequestBytes = 64 << 10;
// The longest that a caller who connects and says nothing can hold up the end of the game.
constexpr time_t kIdleSeconds = 1;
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

}  // namespace

LocalServer::LocalServer(Transport transport) {
  if (transport == Transport::kTls) {
    const Certificate certificate;
    certificate_pem_ = certificate.Pem();
    server_ = std::make_unique<httplib::SSLServer>(certificate.Public(), certificate.Key());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server_->set_socket_options([](socket_t) {});  // the default lets others share the port
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(kIdleSeconds);
  server_->set_payload_max_length(kMaxRequestBytes);
  const int port = server_->bind_to_any_port(kAddress);
  if (port < 0) throw std::runtime_error("cannot start the local hosts on 127.0.0.1");
  authority_ = fmt::format("{}:{}", kAddress, port);
}

LocalServer::~LocalServer() {
  Start();  // only a running server gives its port back
  server_->stop();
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
