#pragma once

// Warnings that a run brings about on purpose, such as the failed download that the error view's
// picture needs. While an ExpectedWarnings lives, warnings are counted instead of written to the
// console, so that every warning the console shows is one to look into.

#include "engine/core/log.h"

namespace tide {

class ExpectedWarnings {
 public:
  ExpectedWarnings();
  ~ExpectedWarnings();
  ExpectedWarnings(const ExpectedWarnings&) = delete;
  ExpectedWarnings& operator=(const ExpectedWarnings&) = delete;

  // How many warnings came since this began.
  int Heard() const;

 private:
  int heard_before_;
};

// The console, which leaves out the warnings that are expected.
LogListener::Callback ConsoleUnlessExpected();
// How many warnings that were not expected the console has shown.
int UnexpectedWarnings();

}  // namespace tide
