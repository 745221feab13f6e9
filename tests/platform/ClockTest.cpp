#include <gtest/gtest.h>

#include "platform/Clock.h"

TEST(Clock, DateTimeCountsDaysSince30Dec1899) {
  struct Case {
    platform::LocalTime t;
    double days;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
      {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
      {{1899, 12, 29, 0, 0, 0, 0}, -1.0},
      {{2000, 1, 1, 12, 0, 0, 0}, 36526.5},
      {{2024, 3, 9, 6, 0, 0, 0}, 45360.25},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(platform::EncodeDateTime(c.t), c.days);
    platform::LocalTime back = platform::DecodeDateTime(c.days);
    EXPECT_EQ(back.year, c.t.year);
    EXPECT_EQ(back.month, c.t.month);
    EXPECT_EQ(back.day, c.t.day);
    EXPECT_EQ(back.hour, c.t.hour);
  }
  EXPECT_EQ(platform::DayOfWeek({1899, 12, 30}), 6);
  EXPECT_EQ(platform::DayOfWeek({2024, 3, 9}), 6);
}

TEST(Clock, FakeClockMovesOnlyWhenTold) {
  platform::FakeClock c({2024, 12, 31, 23, 59, 59, 990});
  int64_t m0 = c.MonotonicMs();
  c.SleepMs(20);
  EXPECT_EQ(c.MonotonicMs(), m0 + 20);
  platform::LocalTime t = c.Now();
  EXPECT_EQ(t.year, 2025);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.millisecond, 10);
}
