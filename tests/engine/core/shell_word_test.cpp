#include "engine/core/shell_word.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

namespace tide {
namespace {

// What the advice of a refusal names must reach the command as it is, pasted into a shell.
TEST(ShellWord, IsTakenByAShellAsTheTextItself) {
  for (const char* text : {"/tmp/data", "/tmp/d5 sp", "o'neil", "", "$HOME `id` \"x\" \\ ;*'"}) {
    SCOPED_TRACE(text);
    FILE* shell = popen(("printf %s " + ShellWord(text)).c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string said;
    for (int letter; (letter = std::fgetc(shell)) != EOF;) said += static_cast<char>(letter);
    EXPECT_EQ(pclose(shell), 0);
    EXPECT_EQ(said, text);
  }
  // A plain path stays as one would type it.
  EXPECT_EQ(ShellWord("/home/alice/.local/share/tidemart"), "/home/alice/.local/share/tidemart");
}

}  // namespace
}  // namespace tide
