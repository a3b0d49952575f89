#include "playtest/expected_warnings.h"

#include <atomic>

namespace tide {
namespace {

std::atomic<int> expecting{0};
std::atomic<int> expected_heard{0};
std::atomic<int> unexpected{0};

}  // namespace

ExpectedWarnings::ExpectedWarnings() : heard_before_(expected_heard.load()) { ++expecting; }

ExpectedWarnings::~ExpectedWarnings() { --expecting; }

int ExpectedWarnings::Heard() const { return expected_heard.load() - heard_before_; }

LogListener::Callback ConsoleUnlessExpected() {
  return [console = LogToConsole(LogLevel::kWarning)](LogLevel level, std::string_view line) {
    if (level == LogLevel::kWarning && expecting.load() > 0) {
      ++expected_heard;
      return;
    }
    if (level == LogLevel::kWarning) ++unexpected;
    console(level, line);
  };
}

int UnexpectedWarnings() { return unexpected.load(); }

}  // namespace tide
