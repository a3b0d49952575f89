#include "stand_ins/hosts/connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace tide {
namespace {

constexpr auto kReadTime = std::chrono::seconds(5);
constexpr auto kWriteTime = std::chrono::seconds(5);

// A socket call's count, or -1 with what it waits for in `wanted` (0 when it failed for good).
ssize_t SocketStep(ssize_t result, short events, short& wanted) {
  if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) wanted = events;
  return result;
}

// The same for a TLS call, whose end of the stream counts as 0.
template <typename Call>
ssize_t TlsStep(SSL* tls, short& wanted, Call call) {
  ERR_clear_error();  // what it leaves there is how it failed
  const int result = call();
  if (result > 0) return result;
  const int error = SSL_get_error(tls, result);
  if (error == SSL_ERROR_ZERO_RETURN) return 0;
  if (error == SSL_ERROR_WANT_READ) wanted = POLLIN;
  if (error == SSL_ERROR_WANT_WRITE) wanted = POLLOUT;
  return -1;
}

int Clamped(size_t size) { return static_cast<int>(std::min<size_t>(size, INT_MAX)); }

void Describe(int (*get)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip, int& port) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (get(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  if (address.sin_family != AF_INET) return;
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  ip = text;
  port = ntohs(address.sin_port);
}

}  // namespace

Connection::Connection(socket_t socket, SSL_CTX* tls)
    : socket_(socket),
      tls_(tls ? SSL_new(tls) : nullptr, SSL_free),
      plain_(tls == nullptr),
      read_until_(Clock::now() + kReadTime) {
  fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
  if (tls_) SSL_set_fd(tls_.get(), socket_);
}

Connection::~Connection() {
  // One try at a polite end; a client that does not take it is not waited for.
  if (tls_ && SSL_is_init_finished(tls_.get())) SSL_shutdown(tls_.get());
  tls_.reset();
  ::shutdown(socket_, SHUT_RDWR);
  ::close(socket_);
}

template <typename Step>
ssize_t Connection::Retry(Step step, Clock::time_point until) {
  for (;;) {
    short wanted = 0;
    const ssize_t moved = step(wanted);
    if (moved >= 0 || wanted == 0) return moved;
    if (!Wait(wanted, until)) return -1;
  }
}

bool Connection::Wait(short events, Clock::time_point until) const {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{socket_, events, 0};
    const int result = ::poll(&ready, 1, static_cast<int>(left));
    if (result > 0) return true;  // a hang-up or an error too: the next call tells which
    if (result == 0 || errno != EINTR) return false;
  }
}

bool Connection::Open() {
  if (!tls_) return plain_;
  const auto handshake = [&](short& wanted) {
    return TlsStep(tls_.get(), wanted, [&] { return SSL_accept(tls_.get()); });
  };
  return Retry(handshake, read_until_) > 0;
}

void Connection::CutOff() { ::shutdown(socket_, SHUT_RDWR); }

bool Connection::is_readable() const {
  return (tls_ && SSL_pending(tls_.get()) > 0) || Wait(POLLIN, read_until_);
}

bool Connection::is_writable() const {
  return Wait(POLLOUT,
              write_until_ == Clock::time_point{} ? Clock::now() + kWriteTime : write_until_);
}

ssize_t Connection::read(char* into, size_t size) {
  return Retry(
      [&](short& wanted) {
        if (tls_) {
          return TlsStep(tls_.get(), wanted,
                         [&] { return SSL_read(tls_.get(), into, Clamped(size)); });
        }
        return SocketStep(::recv(socket_, into, size, 0), POLLIN, wanted);
      },
      read_until_);
}

ssize_t Connection::write(const char* from, size_t size) {
  if (write_until_ == Clock::time_point{}) write_until_ = Clock::now() + kWriteTime;
  return Retry(
      [&](short& wanted) {
        if (tls_) {
          return TlsStep(tls_.get(), wanted,
                         [&] { return SSL_write(tls_.get(), from, Clamped(size)); });
        }
        return SocketStep(::send(socket_, from, size, MSG_NOSIGNAL), POLLOUT, wanted);
      },
      write_until_);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  Describe(getpeername, socket_, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
  Describe(getsockname, socket_, ip, port);
}

}  // namespace tide
