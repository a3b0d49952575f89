#include "stand_ins/hosts/local_server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/desktop/curl_http_client.h"

namespace tide {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Transport = LocalServer::Transport;

// Beyond the server's threads, while both ends of them stay within the usual 1024 descriptors.
constexpr int kSilentClients = 400;
constexpr int kTricklingClients = 3;
// Enough to fill what the sockets buffer between the two ends.
constexpr std::size_t kBigReply = 64 << 20;
// No test waits longer for a client that never stops on its own.
constexpr auto kLongestTrickle = 15s;

// Another user of the machine, who connects and then sends as little as it can.
class Client {
 public:
  explicit Client(const LocalServer& server) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const std::string& authority = server.Authority();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::stoi(authority.substr(authority.rfind(':') + 1)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~Client() { ::close(socket_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Send(std::string_view bytes) {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  // All that comes until the server closes, or `patience` has passed.
  std::size_t ReceiveAll(std::chrono::seconds patience) {
    const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::size_t total = 0;
    std::vector<char> buffer(1 << 16);
    for (ssize_t got; (got = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0;) total += got;
    return total;
  }
  // Sends `head` a byte at a time, until it has gone or the server has closed.
  void Trickle(std::string_view head, std::atomic<bool>& stop) {
    const Clock::time_point until = Clock::now() + kLongestTrickle;
    for (const char byte : head) {
      if (stop || Clock::now() > until || !Send({&byte, 1})) return;
      std::this_thread::sleep_for(100ms);
    }
  }

 private:
  int socket_;
};

// What each transport's client sends first, without ever finishing it.
std::string EndlessHead(Transport transport) {
  if (transport == Transport::kPlain) return "GET / HTTP/1.1\r\nX-Pad: " + std::string(400, 'a');
  // A handshake record that announces 16 kB and brings them slowly.
  return std::string("\x16\x03\x01\x40\x00", 5) + std::string(400, 'a');
}

class LocalServerClients : public testing::TestWithParam<Transport> {
 protected:
  LocalServerClients() {
    server->Get("/", [](const LocalServer::Request&) { return LocalServer::Reply{"hello"}; });
    server->Get("/big", [](const LocalServer::Request&) {
      return LocalServer::Reply{std::string(kBigReply, 'b')};
    });
    server->Start();
  }

  // What a client that plays by the rules gets for "/" within a second.
  std::string Fetch() const {
    if (GetParam() == Transport::kPlain) {
      httplib::Client client("http://" + server->Authority());
      client.set_connection_timeout(1s);
      client.set_read_timeout(1s);
      const httplib::Result result = client.Get("/");
      return result ? result->body : "";
    }
    CurlHttpClient client(server->CertificatePem());
    const auto exchange = client.Send({.url = "https://" + server->Authority() + "/"});
    client.Finish(1s);
    return exchange->text;
  }

  std::unique_ptr<LocalServer> server = std::make_unique<LocalServer>(GetParam());
};

TEST_P(LocalServerClients, AnswerAndStopAtOnceBesideSilentAndTricklingClients) {
  std::vector<std::unique_ptr<Client>> silent;
  silent.reserve(kSilentClients);
  for (int i = 0; i < kSilentClients; ++i) silent.push_back(std::make_unique<Client>(*server));
  std::atomic<bool> stop = false;
  std::vector<std::jthread> tricklers;
  tricklers.reserve(kTricklingClients);
  for (int i = 0; i < kTricklingClients; ++i) {
    // Connected here, since a thread that starts late would find the server already gone.
    tricklers.emplace_back(
        [&stop, head = EndlessHead(GetParam()), client = std::make_unique<Client>(*server)] {
          client->Trickle(head, stop);
        });
  }
  std::this_thread::sleep_for(300ms);

  Clock::time_point started = Clock::now();
  EXPECT_EQ(Fetch(), "hello");
  EXPECT_LT(Clock::now() - started, 1s);
  started = Clock::now();
  server.reset();
  EXPECT_LT(Clock::now() - started, 1s);
  stop = true;
}

TEST_P(LocalServerClients, GiveEachClientAFewSecondsForItsRequestAndForItsReply) {
  std::atomic<bool> stop = false;
  Clock::duration trickled{};
  std::jthread trickler([&] {
    const Clock::time_point started = Clock::now();
    Client(*server).Trickle(EndlessHead(GetParam()), stop);
    trickled = Clock::now() - started;
  });
  if (GetParam() == Transport::kPlain) {
    Client reader(*server);
    ASSERT_TRUE(reader.Send("GET /big HTTP/1.1\r\nHost: x\r\n\r\n"));
    std::this_thread::sleep_for(7s);  // without taking a byte of the reply
    EXPECT_LT(reader.ReceiveAll(1s), kBigReply);
  }
  trickler.join();
  EXPECT_LT(trickled, 7s);
  EXPECT_EQ(Fetch(), "hello");
}

INSTANTIATE_TEST_SUITE_P(BothTransports, LocalServerClients,
                         testing::Values(Transport::kTls, Transport::kPlain),
                         [](const testing::TestParamInfo<Transport>& info) {
                           return info.param == Transport::kTls ? "Tls" : "Plain";
                         });

}  // namespace
}  // namespace tide
