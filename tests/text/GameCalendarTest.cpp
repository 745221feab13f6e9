// The game calendar of quarter-hours: dates, the two-digit padding and the
// texts of each kind.
#include <gtest/gtest.h>

#include <string>

#include "core/GameCalendar.h"

TEST(GameCalendar, DecodesYearMonthAndDay) {
  struct Case {
    uint32_t time;
    int year, month, day;
  } cases[] = {{0, 0, 1, 1},       {95, 0, 1, 1},        {96, 0, 1, 2},         {2879, 0, 1, 30},
               {2880, 0, 2, 1},    {34559, 0, 12, 30},   {34560, 1, 1, 1},      {34560u * 256, 0, 1, 1}};
  for (const Case& c : cases) {
    const TGameDate d = DecodeGameDate(c.time);
    EXPECT_EQ(d.Year, c.year) << c.time;
    EXPECT_EQ(d.Month, c.month) << c.time;
    EXPECT_EQ(d.Day, c.day) << c.time;
  }
}

TEST(GameCalendar, PadsOneDigitWithABlank) {
  EXPECT_EQ(PadTwoDigits(0), " 0");
  EXPECT_EQ(PadTwoDigits(7), " 7");
  EXPECT_EQ(PadTwoDigits(10), "10");
  EXPECT_EQ(PadTwoDigits(123), "123");
}

TEST(GameCalendar, FormatsEachKind) {
  struct Case {
    uint32_t time;
    int kind;
    std::string text;
  } cases[] = {
      {0, 1, " 1月 1日"},          {0, 2, "0"},   {0, 3, " 1"},  {0, 4, " 1"},  {0, 5, " 0"},
      {0, 6, " 0"},                {0, 0, " 1月 1日子时0刻"}, {0, 99, " 1月 1日子时0刻"},
      {34559, 1, "12月30日"},      {34559, 5, "11"}, {34559, 6, " 7"}, {34559, 7, "12月30日亥时7刻"},
      {34560 * 3 + 2880 + 96 + 8 * 6 + 3, -1, " 2月 2日午时3刻"}, {34560 * 3, 2, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGameTime(c.time, c.kind), c.text) << c.time << " kind " << c.kind;
  EXPECT_EQ(BranchName(0), "子");
  EXPECT_EQ(BranchName(11), "亥");
  EXPECT_EQ(BranchName(12), "");
}
