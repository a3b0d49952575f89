#pragma once

// Work that spans frames. A Task does nothing until it is awaited by another task or handed to
// Component::Start; inside it, await Seconds, NextFrame or other tasks. Take parameters by value:
// a reference would not outlive the first wait.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace tide {

// Where a chain of tasks stands still, and for how long it asked to.
struct Pause {
  std::coroutine_handle<> resume;
  float seconds = 0;
};

namespace detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
      return done.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  Pause* pause = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  T TakeResult() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() {}
  void TakeResult() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseResult<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    handle_.promise().pause = caller.promise().pause;
    handle_.promise().caller = caller;
    return handle_;
  }
  T await_resume() {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    return handle_.promise().TakeResult();
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// A timed sequence: a task with no result.
using Sequence = Task<void>;

// Waits for this much game time, and at least until the next frame.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    *waiting.promise().pause = {waiting, seconds_};
  }

 private:
  float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

}  // namespace tide
