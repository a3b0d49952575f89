#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tide {

// Records the log, and fails the test for each error that the test did not take.
class LogWatch {
 public:
  ~LogWatch() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged error: " << error;
  }

  std::vector<std::string> TakeErrors() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errors_, {});
  }

  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
  }

  // How many lines hold `text`.
  int Count(std::string_view text) const {
    int count = 0;
    for (const std::string& line : Lines()) count += line.find(text) != std::string::npos;
    return count;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  LogListener listener_{[this](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(line);
    if (level == LogLevel::kError) errors_.emplace_back(line);
  }};
};

}  // namespace tide
