#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tide {

// A thread that runs what it is handed, in order. It finishes all of that before it ends.
class WorkerThread {
 public:
  void Run(std::function<void()> job);
  void WaitUntilIdle();

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;  // the first stays here while it runs
  std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace tide
