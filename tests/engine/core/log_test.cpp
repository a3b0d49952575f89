#include "engine/core/log.h"

#include <gtest/gtest.h>

#include "support/log_watch.h"

namespace tide {
namespace {

TEST(Log, ControlCharactersReachTheListenersEscapedAndAllElseAsItIs) {
  struct Case {
    std::string said;
    std::string heard;
  };
  const std::vector<Case> cases = {
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
      {std::string("\0end", 4), "\\x00end"},
      {"\u009b2J\u0085", "\\u009b2J\\u0085"},
      // Bytes that are no UTF-8: a lone command opener, a cut character, an overlong slash.
      {"\x9b"
       "2J \xe3\x82 \xc0\xaf",
       "\\x9b2J \\xe3\\x82 \\xc0\\xaf"},
      {"URLスキーム起動 : é \\n ~", "URLスキーム起動 : é \\n ~"},
  };
  for (const Case& each : cases) {
    const LogWatch log;
    Log(LogLevel::kInfo, each.said);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{each.heard}) << each.heard;
  }
}

}  // namespace
}  // namespace tide
