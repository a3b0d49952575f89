/*
 * Compares the texts of both languages; the check for emptiness keeps two empty key sets from
 * passing as equal.
 */
#include "content/ui/texts.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(Texts, BothLanguagesHaveTheSameKeys) {
  EXPECT_FALSE(TextKeys("en").empty());
  EXPECT_EQ(TextKeys("en"), TextKeys("ja"));
  EXPECT_NE(Translate("common.free", "en"), Translate("common.free", "ja"));
  EXPECT_THROW(Translate("common.missing", "en"), std::runtime_error);
}

}  // namespace
}  // namespace tide
