/*
 * Sorts warnings into expected and unexpected ones. Each living ExpectedWarnings is registered in
 * a shared list, which the callback searches for every warning; one mutex guards the list and both
 * kinds of count, so warnings may come from several threads.
 */
#include "playtest/expected_warnings.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace tide {
namespace {

std::mutex expecting_mutex;
std::vector<ExpectedWarnings*> expecting;
int unexpected = 0;

}  // namespace

ExpectedWarnings::ExpectedWarnings(std::string text) : text_(std::move(text)) {
  if (text_.empty()) throw std::invalid_argument("an expected warning must name its text");
  const std::scoped_lock lock(expecting_mutex);
  // The list holds the object's address, which is why it cannot be copied and must take itself out
  // when destroyed.
  expecting.push_back(this);
}

ExpectedWarnings::~ExpectedWarnings() {
  const std::scoped_lock lock(expecting_mutex);
  std::erase(expecting, this);
}

int ExpectedWarnings::Heard() const {
  const std::scoped_lock lock(expecting_mutex);
  return heard_;
}

LogListener::Callback ConsoleUnlessExpected() {
  return [console = LogToConsole(LogLevel::kWarning)](LogLevel level, std::string_view line) {
    if (level == LogLevel::kWarning) {
      const std::scoped_lock lock(expecting_mutex);
      // If several texts match, only the one registered first counts the warning.
      const auto expected = std::ranges::find_if(expecting, [line](const ExpectedWarnings* each) {
        return line.find(each->text_) != line.npos;
      });
      if (expected != expecting.end()) {
        ++(*expected)->heard_;
        return;
      }
      ++unexpected;
    }
    // The lock is released by now, so the console is written to without holding it.
    console(level, line);
  };
}

int UnexpectedWarnings() {
  const std::scoped_lock lock(expecting_mutex);
  return unexpected;
}

}  // namespace tide
