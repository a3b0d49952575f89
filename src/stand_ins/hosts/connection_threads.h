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
// only itself. Beyond a bound, connections wait for a thread to come free.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> connection) override;
  // Waits for every connection, running or waiting, to end.
  void shutdown() override;

 private:
  void Work();
  // Under the lock.
  void JoinEnded();

  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> waiting_;
  std::vector<std::thread> threads_;
  std::vector<std::thread::id> ended_;
  std::size_t running_ = 0;
};

}  // namespace tide
