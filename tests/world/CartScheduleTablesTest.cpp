// The timetable's built-in tables: the shichen names, each coach stop's
// shichen offset and ke, the second-shichen stations and the departure they
// give, the boat departures and ke texts by station and shichen, and the
// rows a coach or boat timetable lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/travel/CartScheduleTables.h"

namespace cart_schedule_tables_test {

TEST(CartScheduleTables, NamesStayInsideTheirTables) {
  EXPECT_STREQ(ShichenNames(0), "子");
  EXPECT_STREQ(ShichenNames(9), "酉");
  EXPECT_STREQ(ShichenNames(11), "亥");
  for (int32_t outside : {-1, 12, 1000}) EXPECT_STREQ(ShichenNames(outside), "") << outside;
  EXPECT_STREQ(CoachLineShortNames(1), "京华上行");
  EXPECT_STREQ(CoachLineShortNames(2), "京衡下行");
  for (int32_t line : {0, 3, 5, 7}) EXPECT_STREQ(CoachLineShortNames(line), "") << line;
  EXPECT_STREQ(DepartureNotes(1), DepartureNotes(2));
  EXPECT_STREQ(DepartureNotes(3), "(每日的丑时到戌时，每隔一个时辰发一班车)");
  EXPECT_STREQ(DepartureNotes(6), "(每日的丑时到戌时，每隔半个时辰发一艘船)");
  EXPECT_STREQ(DepartureNotes(0), "");
  EXPECT_STREQ(DepartureNotes(7), "");
}

TEST(CartScheduleTables, QuartersOfEveryCoachStop) {
  struct Case {
    int32_t Line;
    std::vector<int32_t> Offsets, Ke;
  };
  const Case cases[] = {
      {1, {0, 0, 0, 0, 0, 1, 1, 1, 2, 2}, {0, 1, 2, 5, 6, 0, 2, 5, 0, 1}},
      {2, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, {0, 1, 4, 7, 1, 3, 4, 6, 0, 2}},
      {3, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {2, 3, 4, 5, 7, 0, 1, 2, 3, 4, 5, 7}},
      {4, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {2, 3, 4, 5, 7, 0, 1, 2, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(TimetableStopCount(c.Line), static_cast<int32_t>(c.Ke.size()));
    for (size_t i = 0; i < c.Ke.size(); ++i) {
      TTimetableQuarter q;
      ASSERT_TRUE(TimetableQuarters(c.Line, static_cast<int32_t>(i) + 1, q));
      EXPECT_EQ(q.Offset, c.Offsets[i]) << c.Line << " stop " << i + 1;
      EXPECT_EQ(q.Ke, c.Ke[i]) << c.Line << " stop " << i + 1;
    }
  }
  TTimetableQuarter q{9, 9};
  for (auto [line, stop] : {std::pair{1, 0}, {1, 11}, {3, 13}, {5, 1}, {0, 1}, {-3, 2}})
    EXPECT_FALSE(TimetableQuarters(line, stop, q)) << line << " " << stop;
  EXPECT_EQ(q.Offset, 9);
}

TEST(CartScheduleTables, CurrentCoachDeparture) {
  struct Case {
    int32_t Line, Station, Shichen, Departure;
  };
  const Case cases[] = {
      {4, 3, 5, 4},    // a second-shichen station of line 4 shows the earlier run
      {4, 1, 5, 5},    // station 1 is one of line 3's, not line 4's
      {3, 1, 5, 4},
      {3, 3, 5, 5},
      {3, 5, 0, 1},    // shichen 0: the first run
      {4, 3, 0, 1},    // also at a second-shichen station
      {3, 5, 11, 1},   // shichen 11 is past the last run
      {4, 11, 11, 10}, // but a second-shichen station shows the last run
      {3, 13, 11, 10},
      {3, 13, 1, 1},   // the run before the first is the first
      {4, 6, 10, 9},
      {3, 2, 10, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CurrentCoachDeparture(c.Line, c.Station, c.Shichen), c.Departure)
        << c.Line << " " << c.Station << " " << c.Shichen;
  for (int32_t s : {3, 6, 7, 8, 11}) EXPECT_TRUE(IsSecondShichenStation(4, s)) << s;
  for (int32_t s : {1, 9, 10, 13}) EXPECT_TRUE(IsSecondShichenStation(3, s)) << s;
  for (int32_t s : {1, 9, 10, 13}) EXPECT_FALSE(IsSecondShichenStation(4, s)) << s;
  EXPECT_FALSE(IsSecondShichenStation(1, 3));
  EXPECT_FALSE(IsSecondShichenStation(5, 3));
}

TEST(CartScheduleTables, BoatDepartures) {
  struct Case {
    int32_t Station, Line, Shichen, Departure;
    std::string First, Second;
  };
  const Case cases[] = {
      {14, 5, 0, 1, "0,4", "3,6"},  {14, 5, 11, 1, "0,4", "3,6"}, {14, 5, 10, 10, "0", "3"},
      {14, 5, 4, 4, "0,4", "3,6"},  {14, 6, 0, 1, "0,4", "3,7"},  {14, 6, 7, 7, "0,4", "3,7"},
      {14, 6, 10, 10, "0", "3"},    {15, 5, 3, 3, "0,4", "3,7"},  {15, 6, 11, 1, "0,4", "3,7"},
      {15, 5, 10, 10, "0", "3"},    {16, 5, 9, 9, "0,4", "3,6"},  {16, 6, 0, 1, "0,4", "3,6"},
      {16, 6, 10, 10, "0", "3"},    {14, 5, -1, 1, "0,4", "3,6"}, {14, 5, 40, 1, "0,4", "3,6"},
  };
  for (const Case& c : cases) {
    const TBoatDeparture d = BoatDepartureAt(c.Station, c.Line, c.Shichen);
    EXPECT_EQ(d.Shichen, c.Departure) << c.Station << " " << c.Line << " " << c.Shichen;
    EXPECT_EQ(d.FirstKe, c.First) << c.Station << " " << c.Line << " " << c.Shichen;
    EXPECT_EQ(d.SecondKe, c.Second) << c.Station << " " << c.Line << " " << c.Shichen;
  }
}

TEST(CartScheduleTables, CoachRowsOfARun) {
  const std::vector<TTimetableRow> first = CoachTimetableRows(1, 1);
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first[0].Name, "1.京 城 站");
  EXPECT_EQ(first[0].Time, "约 丑时 0 刻");
  EXPECT_EQ(first[1].Name, "2.扬 州 站");
  EXPECT_EQ(first[9].Name, "10.京 城 站");
  EXPECT_EQ(first[9].Time, "约 卯时 1 刻");
  // The last run of line 2 reaches its last two stops in 亥.
  const std::vector<TTimetableRow> last = CoachTimetableRows(2, 9);
  ASSERT_EQ(last.size(), 10u);
  EXPECT_EQ(last[7].Time, "约 戌时 6 刻");
  EXPECT_EQ(last[8].Time, "约 亥时 0 刻");
  EXPECT_EQ(last[9].Time, "约 亥时 2 刻");
  EXPECT_EQ(CoachTimetableRows(4, 10).size(), 12u);
  EXPECT_EQ(CoachTimetableRows(4, 4)[8].Time, "约 巳时 4 刻");
  EXPECT_TRUE(CoachTimetableRows(5, 1).empty());
  EXPECT_TRUE(CoachTimetableRows(0, 1).empty());
}

TEST(CartScheduleTables, BoatRowsOfAStation) {
  const std::vector<TTimetableRow> rows = BoatTimetableRows(5, 14, 10);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "1.扬州港");
  EXPECT_EQ(rows[0].Time, "约 戌时0刻");
  EXPECT_EQ(rows[1].Name, "2.艋舯港");
  EXPECT_EQ(rows[1].Time, "约 戌时3刻");
  EXPECT_TRUE(rows[2].Name.empty());
  EXPECT_TRUE(rows[2].Time.empty());
  EXPECT_EQ(BoatTimetableRows(6, 14, 0)[1].Time, "约 丑时3,7刻");
  EXPECT_EQ(BoatTimetableRows(5, 15, 11)[1].Time, "约 丑时3,7刻");
  EXPECT_EQ(BoatTimetableRows(6, 16, 5)[0].Time, "约 巳时0,4刻");
  EXPECT_TRUE(BoatTimetableRows(4, 14, 5).empty());
}

}  // namespace cart_schedule_tables_test
