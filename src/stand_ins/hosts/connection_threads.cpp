#include "stand_ins/hosts/connection_threads.h"

#include <algorithm>
#include <csignal>

namespace tide {
namespace {

// Silent clients cost a thread's stack each, while they last.
constexpr std::size_t kMostThreads = 256;

}  // namespace

void ConnectionThreads::enqueue(std::function<void()> connection) {
  {
    const std::scoped_lock lock(mutex_);
    JoinEnded();
    waiting_.push_back(std::move(connection));
    if (running_ < kMostThreads) {
      ++running_;
      threads_.emplace_back([this] { Work(); });
      return;
    }
  }
  full_();  // the thread that it frees takes the newcomer
}

void ConnectionThreads::shutdown() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return running_ == 0; });
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  ended_.clear();
}

void ConnectionThreads::Work() {
  // A write to a client that has gone raises SIGPIPE, which would end the whole game.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  std::unique_lock lock(mutex_);
  while (!waiting_.empty()) {
    const std::function<void()> connection = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    connection();
    lock.lock();
  }
  --running_;
  ended_.push_back(std::this_thread::get_id());
  idle_.notify_all();
}

void ConnectionThreads::JoinEnded() {
  for (const std::thread::id id : ended_) {
    const auto ended = std::ranges::find(threads_, id, &std::thread::get_id);
    ended->join();  // it has nothing left to do but return
    threads_.erase(ended);
  }
  ended_.clear();
}

}  // namespace tide
