#include <gtest/gtest.h>

#include <limits>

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
}

// Dates from the server or a file may hold any double: they decode without
// overflow, held to the years 1-9999 (not a number: day 0).
TEST(Clock, OutOfRangeDatesAreHeldToTheCalendar) {
  struct Case {
    double days;
    int year, month, day;
  };
  const Case cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), 1899, 12, 30},
      {-std::numeric_limits<double>::infinity(), 1, 1, 1},
      {-1e300, 1, 1, 1},
      {-9.3e12, 1, 1, 1},  // about the lowest whole-millisecond value
      {1e300, 9999, 12, 31},
      {std::numeric_limits<double>::infinity(), 9999, 12, 31},
      {-693593.0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    const platform::LocalTime t = platform::DecodeDateTime(c.days);
    EXPECT_EQ(t.year, c.year) << c.days;
    EXPECT_EQ(t.month, c.month) << c.days;
    EXPECT_EQ(t.day, c.day) << c.days;
  }
  const platform::LocalTime lowest = platform::MsToLocalTime(std::numeric_limits<int64_t>::min());
  EXPECT_GE(lowest.hour, 0);
  EXPECT_GE(lowest.millisecond, 0);
}
