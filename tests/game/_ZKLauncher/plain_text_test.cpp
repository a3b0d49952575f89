/*
 * Checks that IsBlank accepts empty text and Unicode white space, but not punctuation or the
 * zero-width space.
 */
#include <gtest/gtest.h>

#include "game/_ZKLauncher/Basic/plain_text.h"

namespace tide::ZK {
namespace {

TEST(PlainText, BlankIsWhiteSpaceOfAnyScript) {
  for (const char* blank : {"", " \t\r\n", "\u00A0", "\u3000 ", "\u2003\u2028\u202F"}) {
    EXPECT_TRUE(IsBlank(blank)) << blank;
  }
  for (const char* text : {"a", " x ", "\u3001", "\u00A0.\u2003", "\u200B"}) {
    EXPECT_FALSE(IsBlank(text)) << text;
  }
}

}  // namespace
}  // namespace tide::ZK
