#pragma once

// Warnings that a run brings about on purpose, such as the failed download that the error view's
// picture needs, or the failed shows of ads that the monkey makes fail. While an ExpectedWarnings
// lives, the warnings that hold its text are counted instead of written to the console, so that
// every warning the console shows is one to look into.

#include <string>

#include "engine/core/log.h"

namespace tide {

class ExpectedWarnings {
 public:
  // The warnings that hold `text`, which must not be empty: one that expected every warning
  // would hide the very ones to look into.
  explicit ExpectedWarnings(std::string text);
  ~ExpectedWarnings();
  ExpectedWarnings(const ExpectedWarnings&) = delete;
  ExpectedWarnings& operator=(const ExpectedWarnings&) = delete;

  // How many warnings that hold the text came since this began.
  int Heard() const;

 private:
  std::string text_;
  int heard_ = 0;
  friend LogListener::Callback ConsoleUnlessExpected();
};

// The console, which leaves out the warnings that are expected.
LogListener::Callback ConsoleUnlessExpected();
// How many warnings that were not expected the console has shown.
int UnexpectedWarnings();

}  // namespace tide
