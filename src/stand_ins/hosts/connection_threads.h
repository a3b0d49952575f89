#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tide {

// Runs each connection of a server on a thread of its own, so that a slow or silent client delays
// only itself. Beyond a bound, connections wait for a thread to come free, and each that comes then
// calls `full`, which should end a running one, so that a crowd of idle clients neither delays a
// newcomer nor piles up sockets.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(std::function<void()> full) : full_(std::move(full)) {}

  void enqueue(std::function<void()> connection) override;
  // Waits for every connection, running or waiting, to end.
  void shutdown() override;

 private:
  void Work();
  // Under the lock.
  void JoinEnded();

  const std::function<void()> full_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> waiting_;
  std::vector<std::thread> threads_;
  std::vector<std::thread::id> ended_;
  std::size_t running_ = 0;
};

}  // namespace tide
