#pragma once

#include <httplib.h>
#include <openssl/types.h>

#include <chrono>
#include <memory>

namespace tide {

// One client of a local server, in plain text or over TLS. The handshake and the request have a
// few seconds to arrive, and the reply a few seconds to leave; a connection that is cut off fails
// at once. So no client, however slow or silent, holds a server's thread for long.
class Connection final : public httplib::Stream {
 public:
  // Takes the socket, and closes it when destroyed. `tls` is null for plain text.
  Connection(socket_t socket, SSL_CTX* tls);
  ~Connection() override;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Completes the TLS handshake; in plain text there is none.
  bool Open();
  // May come from any thread: every read and write, waiting or to come, then fails.
  void CutOff();

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* into, size_t size) override;
  ssize_t write(const char* from, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  using Clock = std::chrono::steady_clock;

  // Repeats `step` (a count moved, or below 0 with what it waits for in `wanted`) until it moves
  // something, fails, or the time is up.
  template <typename Step>
  ssize_t Retry(Step step, Clock::time_point until);
  // Whether the socket became ready for `events` in time.
  bool Wait(short events, Clock::time_point until) const;

  socket_t socket_;
  std::unique_ptr<SSL, void (*)(SSL*)> tls_;
  bool plain_;
  Clock::time_point read_until_;
  // Set by the first write, since the handler's own time is not the client's doing.
  Clock::time_point write_until_{};
};

}  // namespace tide
