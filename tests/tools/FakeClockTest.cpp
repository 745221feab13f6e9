#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Clock.h"
#include "testkit/FakeClock.h"

TEST(FakeClock, MovesOnlyWhenToldAndSleepingAdvancesIt) {
  testkit::FakeClock c({2024, 12, 31, 23, 59, 59, 990});
  int64_t m0 = c.MonotonicMs();
  c.SleepMs(20);
  EXPECT_EQ(c.MonotonicMs(), m0 + 20);
  platform::LocalTime t = c.Now();
  EXPECT_EQ(t.year, 2025);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.millisecond, 10);
  // Setting the wall time leaves the monotonic time where it was.
  c.SetWallTime({2025, 6, 1, 12, 0, 0, 0});
  EXPECT_EQ(c.MonotonicMs(), m0 + 20);
  EXPECT_EQ(c.Now().month, 6);
  EXPECT_EQ(c.Now().hour, 12);
}
