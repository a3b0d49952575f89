/*
 * Checks that an ExpectedWarnings in scope hears the warnings with its text, that another warning
 * counts as unexpected, and that an empty text is refused.
 */
#include "playtest/expected_warnings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tide {
namespace {

TEST(ExpectedWarnings, TakeOnlyTheWarningsThatHoldTheirText) {
  const LogListener console(ConsoleUnlessExpected());
  // Only the difference is checked below, so an earlier count does no harm.
  const int unexpected_before = UnexpectedWarnings();
  {
    const ExpectedWarnings failing_shows("failed to show");
    LogWarning("the interstitial failed to show: no fill");
    LogWarning("a warning that the run did not bring about");
    EXPECT_EQ(failing_shows.Heard(), 1);
  }
  EXPECT_EQ(UnexpectedWarnings() - unexpected_before, 1);
  EXPECT_THROW(ExpectedWarnings(""), std::invalid_argument);
}

}  // namespace
}  // namespace tide
