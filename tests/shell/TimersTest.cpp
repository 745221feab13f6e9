#include <gtest/gtest.h>

#include "core/Timers.h"
#include "support/TestSupport.h"

using testing_support::ScopedFakeClock;

TEST(LbwTime, MarkThenExpiredReportsOncePerPeriod) {
  ScopedFakeClock clock;
  LbwTime t;
  t.Mark();
  EXPECT_TRUE(t.Expired(0));
  LbwTime u;
  u.Mark();
  clock->Advance(999);
  EXPECT_FALSE(u.Expired(1000));
  clock->Advance(1);
  EXPECT_TRUE(u.Expired(1000));
  // Re-armed: the next Mark starts a new period from now.
  u.Mark();
  EXPECT_FALSE(u.Expired(1000));
  clock->Advance(500);
  u.Mark();  // ignored: still within the period
  clock->Advance(500);
  EXPECT_TRUE(u.Expired(1000));
}

TEST(LbwTime, ClockSetBackIsNotAnExpiry) {
  ScopedFakeClock clock;
  LbwTime t;
  clock->Advance(5000);
  t.Mark();
  clock->SetWallTime({2024, 3, 9, 8, 0, 0, 0});  // before the timer's start
  EXPECT_FALSE(t.Expired(10));
}

TEST(LbwTimeNew, StartClearAndExpiry) {
  ScopedFakeClock clock;
  LbwTime_New t;
  EXPECT_TRUE(t.Expired(1000000)) << "a cleared timer counts from the clock's epoch";
  t.Start();
  EXPECT_TRUE(t.Expired(0));
  EXPECT_FALSE(t.Expired(1));
  clock->Advance(250);
  EXPECT_EQ(t.ElapsedMs(), 250);
  clock->SetWallTime({2024, 3, 9, 8, 0, 0, 0});
  EXPECT_FALSE(t.Expired(0)) << "a clock set back gives false until it catches up";
}

TEST(LbwTimeNew, NeverStartedCountsAsExpiredWhateverTheClockReads) {
  // A clock at the stopwatch's own epoch would make a cleared timer read 0
  // elapsed: it must still count as expired until it is first started.
  ScopedFakeClock clock({1899, 12, 30, 0, 0, 0, 0});
  LbwTime_New t;
  EXPECT_FALSE(t.Started());
  EXPECT_TRUE(t.Expired(60000));
  t.Start();
  EXPECT_TRUE(t.Started());
  EXPECT_FALSE(t.Expired(60000));
  clock->Advance(60000);
  EXPECT_TRUE(t.Expired(60000));
  t.Clear();
  EXPECT_FALSE(t.Started());
  EXPECT_TRUE(t.Expired(0xFFFFFFFFu));
}

TEST(LbwTimeNew, DurationTexts) {
  struct Case {
    int64_t ms;
    const char* full;
    const char* shortText;
  } cases[] = {
      {0, "", ""},
      {999, "", ""},
      {60000, "1分", "1分"},
      {86400000, "1天", "1天"},
      {90061000, "1天1时1分1秒", "1天1时"},
      {3605000, "1时5秒", "1时"},
      {125000, "2分5秒", "2分5秒"},
      {45000, "45秒", "45秒"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LbwTime_New::FormatDuration(c.ms), c.full) << c.ms;
    EXPECT_EQ(LbwTime_New::FormatDurationShort(c.ms), c.shortText) << c.ms;
  }
}

TEST(ROVTime, IntervalPassedReArms) {
  ScopedFakeClock clock;
  ROVTime t;
  t.Mark();
  clock->Advance(100);
  EXPECT_EQ(t.ElapsedMs(), 100);
  EXPECT_FALSE(t.IntervalPassed(101));
  EXPECT_TRUE(t.IntervalPassed(100));
  t.Mark();  // new mark at 100
  clock->Advance(50);
  EXPECT_FALSE(t.IntervalPassed(60));
  clock->Advance(10);
  EXPECT_TRUE(t.IntervalPassed(60));
}

TEST(NowMs64, CountsFromTheDateEpoch) {
  ScopedFakeClock clock({1899, 12, 31, 0, 0, 1, 5});
  EXPECT_EQ(NowMs64(), 86400000LL + 1005);
}
