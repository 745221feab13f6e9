// The daily-login day shown today and the claim's local checks.
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "world/rewards/DailyLogin.h"
#include "world/role/Tqo_Role.h"

namespace daily_login_test {

constexpr int32_t kToday = 46000;
constexpr int32_t kCount = 7;

uint16_t Word(int32_t key, bool claimed) { return static_cast<uint16_t>(key | (claimed ? 0x100 : 0)); }

TEST(DailyLogin, TheDayShownFollowsTheLastRecord) {
  struct Case {
    const char* what;
    uint16_t word;
    int32_t lastDay;
    int32_t key;
    bool claimed;
  };
  const Case cases[] = {
      {"claimed yesterday advances", Word(3, true), kToday - 1, 4, false},
      {"claimed yesterday on the last day restarts", Word(kCount, true), kToday - 1, 1, false},
      {"not claimed yesterday restarts", Word(3, false), kToday - 1, 1, false},
      {"two days ago", Word(3, true), kToday - 2, 1, false},
      {"long ago", Word(5, false), 0, 1, false},
      {"in the future", Word(3, true), kToday + 1, 1, false},
      {"today, claimed", Word(3, true), kToday, 3, true},
      {"today, not claimed", Word(6, false), kToday, 6, false},
  };
  for (const Case& c : cases) {
    const TDailyLoginDay day = DailyLoginShownDay(c.word, c.lastDay, kToday, kCount);
    EXPECT_EQ(day.Key, c.key) << c.what;
    EXPECT_EQ(day.Claimed, c.claimed) << c.what;
  }
}

TEST(DailyLogin, AClaimIsRefusedWhenTakenTodayOrWithoutARecord) {
  EXPECT_EQ(CheckDailyClaim(kToday), TDailyClaim::Refused);  // no character
  CreateGlobal(StageLifetime(), Role, "Role");
  Role->DailyGiftWord = Word(2, true);
  Role->DailyGiftClaimDay = kToday;
  EXPECT_EQ(CheckDailyClaim(kToday), TDailyClaim::Refused);  // no reward table
  EndAllLifetimes();
}

}  // namespace daily_login_test
