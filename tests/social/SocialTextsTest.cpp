// The fixed texts of the flower and lantern windows: their counts and
// byte lengths as the windows rely on them.
#include <gtest/gtest.h>

#include <string>

#include "windows/social/SocialTexts.h"

namespace {

TEST(SocialTexts, CountsAndLengths) {
  EXPECT_EQ(LovePhrases.size(), 53u);
  EXPECT_EQ(LanternSubjects.size(), 26u);
  EXPECT_EQ(LanternWishes.size(), 102u);
  size_t longWishes = 0;
  for (const char* wish : LanternWishes) {
    const size_t n = std::string(wish).size();
    EXPECT_GE(n, 8u) << wish;
    EXPECT_LE(n, 140u) << wish;
    longWishes += n > 56;
  }
  EXPECT_EQ(longWishes, 16u) << "the wishes the list shows cut";
  for (const char* phrase : LovePhrases) EXPECT_FALSE(std::string(phrase).empty());
  EXPECT_EQ(std::string(LanternSubjects.front()), "恭喜");
  EXPECT_EQ(std::string(LanternSubjects.back()), "金榜题名");
}

}  // namespace
