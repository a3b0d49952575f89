#include "app/app.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "driver/game_driver.h"
#include "support/log_watch.h"

namespace tide {
namespace {

// A program that the game starts, such as the browser, must not be able to write into the logs
// or the save.
// What each descriptor of this process names.
std::map<int, std::string> Descriptors() {
  std::map<int, std::string> held;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code gone;  // as the descriptor of this listing is once it ends
    const std::string target = std::filesystem::read_symlink(entry.path(), gone);
    if (!gone) held[std::stoi(entry.path().filename())] = target;
  }
  return held;
}

// The ports on which this process listens on 127.0.0.1, read from the kernel's table.
std::vector<int> ListeningPorts(const std::map<int, std::string>& descriptors) {
  std::vector<int> ports;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
        timeout >> inode;
    constexpr const char* kListening = "0A";
    if (state != kListening) continue;
    for (const auto& [descriptor, target] : descriptors) {
      if (target == "socket:[" + inode + "]") {
        ports.push_back(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
      }
    }
  }
  return ports;
}

// A client of this process that holds a connection to `port` until it ends.
int Connect(int port) {
  const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << port;
  return client;
}

TEST(AppTest, EveryDescriptorThatTheGameOpensIsClosedOnExec) {
  const LogWatch log;
  const std::map<int, std::string> before = Descriptors();
  GameDriver game;
  game.Start();
  game.RunFor(std::chrono::seconds(2));
  // Clients held open, so that the servers' own ends of them are counted too.
  std::vector<int> clients;
  for (const int port : ListeningPorts(Descriptors())) clients.push_back(Connect(port));
  ASSERT_GE(clients.size(), 2u);
  const std::string folder = std::filesystem::canonical(game.options.data_dir);
  std::size_t in_folder = 0, sockets = 0;
  std::vector<std::string> inherited;
  // A server takes a client on another thread: look again until each has been taken.
  for (int look = 0; look < 100; ++look) {
    in_folder = sockets = 0;
    inherited.clear();
    for (const auto& [descriptor, target] : Descriptors()) {
      const auto was = before.find(descriptor);
      if (was != before.end() && was->second == target) continue;
      if (std::count(clients.begin(), clients.end(), descriptor)) continue;
      in_folder += target.starts_with(folder + "/");
      sockets += target.starts_with("socket:");
      if (!(fcntl(descriptor, F_GETFD) & FD_CLOEXEC)) inherited.push_back(target);
    }
    if (inherited.empty() && sockets >= 2 * clients.size() + 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (const int client : clients) close(client);
  game.Quit();
  EXPECT_THAT(inherited, testing::IsEmpty());
  EXPECT_GE(in_folder, 6);  // the lock, both logs, the save and its companions
  // The hosts and the page server, listening and answering, and libcurl's wake-up pair.
  EXPECT_GE(sockets, 2 * clients.size() + 2);
}

}  // namespace
}  // namespace tide
