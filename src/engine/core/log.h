#pragma once

// The log. Safe to use from any thread. An error means a defect in the game, and fails the tests
// and play tests that did not ask for it; trouble in the outside world is a warning. Each call is
// one line: control characters reach the listeners escaped, as \n, \x1b or \u009b.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tide {

enum class LogLevel { kInfo, kWarning, kError };

void Log(LogLevel level, std::string_view line);

// `line` as the log writes it, with its control characters and stray bytes escaped.
std::string Escaped(std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line for as long as it lives. Listeners are called one at a time and must not log.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback_;
};

// Writes the lines of at least `threshold` to the standard error stream.
LogListener::Callback LogToConsole(LogLevel threshold);
// Appends every line to `file`, a private one, which is rotated so that it stays small. Throws as
// PrivateFile does.
LogListener::Callback LogToFile(const std::string& file);

}  // namespace tide
