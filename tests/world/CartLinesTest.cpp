// The coach and boat line tables: the three files read through the data
// folder, the limits held on damaged counts, the path slots, the built-in
// network and name tables, and the station, code and leg lookups.
#include <gtest/gtest.h>

#include <string>

#include "media/DataFolders.h"
#include "support/TestSupport.h"
#include "testkit/CartLineSamples.h"
#include "world/travel/CartLines.h"

namespace cart_lines_test {

using testkit::CartCountedFile;
using testkit::CartLineFileRecord;
using testkit::CartPathFileRecord;
using testkit::CartSampleLeg;
using testkit::CartSamplePoints;
using testkit::CartSampleStop;
using testkit::CartStationFileRecord;

std::string Station(uint16_t number) { return CartStationFileRecord(number, 1, 2, 3, 4, 5, 6, 7, 8); }

struct CartLines : ::testing::Test {
  CartLines() { SetDataFolders(data.Path()); }

  // The sample's station and line files parsed.
  void LoadSample() {
    tables.ParseStations(testkit::CartSampleStationFile());
    tables.ParseLines(testkit::CartSampleLineFile());
    tables.ParsePaths(testkit::CartSamplePathFile());
  }

  testing_support::ScopedFakeClock clock;
  testing_support::ScopedProgramLogs logs;
  testing_support::TempDir data;
  TCartLineTables tables;
};

TEST_F(CartLines, TheStationRecordsFieldsLieAtTheirOffsets) {
  std::string record(36, '\0');
  const unsigned char bytes[] = {0x0A, 0x00};  // station 10
  record.replace(0, 2, reinterpret_cast<const char*>(bytes), 2);
  for (int i = 0; i < 8; ++i) {  // fields 20..35: 0x0101 * (i + 1)
    record[20 + 2 * i] = static_cast<char>(i + 1);
    record[21 + 2 * i] = static_cast<char>(i + 1);
  }
  record[2] = '\x7F';  // bytes 2..19 are not read
  tables.ParseStations(CartCountedFile(1, record));
  ASSERT_EQ(tables.Stations.size(), 1u);
  const CartStationRecord& r = tables.Stations[0];
  EXPECT_EQ(r.StationNumber, 10);
  const uint16_t fields[] = {r.DockX1, r.DockY1, r.DockX2, r.DockY2, r.AlightX1, r.AlightY1, r.AlightX2, r.AlightY2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(fields[i], 0x0101 * (i + 1)) << i;
}

TEST_F(CartLines, TheLineRecordsFieldsLieAtTheirOffsets) {
  std::string record(572, '\0');
  record[26] = 3;                                  // stops
  record[28 + 10 * 2] = 19;                        // stop 3's station
  record[28 + 10 * 2 + 2] = '\xFF';                // stop 3's arrival minute: -1
  record[28 + 10 * 2 + 3] = '\xFF';
  record[28 + 10 * 2 + 4] = '\xFF';
  record[28 + 10 * 2 + 5] = '\xFF';
  record[28 + 10 * 2 + 6] = 0x10;                  // its route position 0x0110
  record[28 + 10 * 2 + 7] = 0x01;
  record[328] = 2;                                 // legs
  record[332 + 8 * 1] = static_cast<char>(0xE8);   // leg 2: map 1000
  record[332 + 8 * 1 + 1] = 0x03;
  record[332 + 8 * 1 + 2] = 0x20;                  // start 0x20
  record[332 + 8 * 1 + 4] = 0x30;                  // x 0x30
  record[332 + 8 * 1 + 7] = 0x01;                  // y 0x100
  tables.ParseLines(CartCountedFile(1, record));
  const CartLineRecord* r = tables.LineRecord(1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->StopCount, 3);
  EXPECT_EQ(r->Stops[2].StationNumber, 19);
  EXPECT_EQ(r->Stops[2].ArrivalMinute, -1);
  EXPECT_EQ(r->Stops[2].RoutePosition, 0x110);
  EXPECT_EQ(r->LegCount, 2);
  EXPECT_EQ(r->Legs[1].MapNumber, 1000);
  EXPECT_EQ(r->Legs[1].StartValue, 0x20);
  EXPECT_EQ(r->Legs[1].X, 0x30);
  EXPECT_EQ(r->Legs[1].Y, 0x100);
}

TEST_F(CartLines, TheFilesAreReadFromTheDataFolderAndAMissingOneLeavesItsTableEmptySilently) {
  data.Write("dat/CartSta.dat", testkit::CartSampleStationFile());
  data.Write("dat/CartRoot.dat", testkit::CartSampleLineFile());
  data.Write("dat/CartPath.dat", testkit::CartSamplePathFile());
  tables.LoadStationsAndLines();
  tables.LoadPaths();
  EXPECT_EQ(tables.Stations.size(), 2u);
  EXPECT_EQ(tables.Lines.size(), 1u);
  EXPECT_EQ(tables.PathOfSlot(1, 1)->size(), testkit::CartSampleFirstPath().size());

  testing_support::TempDir empty;
  SetDataFolders(empty.Path());
  tables.LoadStationsAndLines();
  tables.LoadPaths();
  EXPECT_TRUE(tables.Stations.empty());
  EXPECT_TRUE(tables.Lines.empty());
  EXPECT_TRUE(tables.PathOfSlot(1, 1)->empty());
  EXPECT_EQ(logs.ErrorText(), "");
}

TEST_F(CartLines, DamagedCountsAreHeldAtTheTablesAndTheWholeRecordsPresent) {
  struct Case {
    const char* what;
    std::string file;
    size_t held;
    const char* logged;  // nullptr: nothing
  };
  std::string many;
  for (int i = 0; i < 201; ++i) many += Station(static_cast<uint16_t>(i + 1));
  const Case cases[] = {
      {"whole", CartCountedFile(2, Station(1) + Station(2)), 2, nullptr},
      {"zero", CartCountedFile(0, Station(1)), 0, nullptr},
      {"short of its count", CartCountedFile(5, Station(1) + Station(2)), 2, "the file holds 2"},
      {"cut inside a record", CartCountedFile(2, Station(1) + Station(2).substr(0, 35)), 1, "the file holds 1"},
      {"above the table", CartCountedFile(201, many), 200, "the table holds 200"},
      {"negative", CartCountedFile(-1, Station(1)), 0, "says -1"},
      {"no count", std::string("\x01\x00", 2), 0, "no record count"},
  };
  for (const Case& c : cases) {
    clock->Advance(100000);  // past the log's window for lines of one shape
    const size_t logged = logs.ErrorText().size();
    tables.ParseStations(c.file);
    EXPECT_EQ(tables.Stations.size(), c.held) << c.what;
    const std::string added = logs.ErrorText().substr(logged);
    if (c.logged)
      EXPECT_NE(added.find(c.logged), std::string::npos) << c.what << ": " << added;
    else
      EXPECT_EQ(added, "") << c.what;
  }
  std::string lines;
  for (int i = 0; i < 151; ++i) lines += CartLineFileRecord({}, {});
  tables.ParseLines(CartCountedFile(151, lines));
  EXPECT_EQ(tables.Lines.size(), 150u);
}

TEST_F(CartLines, AStationFileOfNoRecordsFindsNoStationAnywhere) {
  tables.ParseStations(CartCountedFile(0, ""));
  tables.ParseLines(testkit::CartSampleLineFile());
  for (int32_t number = 0; number <= 0xFFFF; ++number) ASSERT_EQ(tables.StationIndexOfNumber(number), -1) << number;
  for (int32_t line = 0; line <= 8; ++line)
    for (int32_t code = 0; code <= 255; ++code) ASSERT_EQ(tables.StationOfCode(code, line), 1) << line << " " << code;
}

TEST_F(CartLines, StationIndexOfNumberGivesTheFirstRecordOfThatNumber) {
  tables.ParseStations(CartCountedFile(4, Station(7) + Station(3) + Station(7) + Station(0)));
  EXPECT_EQ(tables.StationIndexOfNumber(7), 1);
  EXPECT_EQ(tables.StationIndexOfNumber(3), 2);
  EXPECT_EQ(tables.StationIndexOfNumber(0), 4);
  EXPECT_EQ(tables.StationIndexOfNumber(8), -1);
  EXPECT_EQ(tables.StationRecord(0), nullptr);
  EXPECT_EQ(tables.StationRecord(5), nullptr);
  EXPECT_EQ(tables.StationRecord(4)->StationNumber, 0);
}

TEST_F(CartLines, StationOfCodeNamesTheStopsStationOrOne) {
  LoadSample();  // line 1: stations 1, 10, 2, 3, 18, 4, 19, 5, 17, 1; records of 1 and 10
  struct Case {
    int32_t code, line;
    uint16_t station;
  };
  const Case cases[] = {
      {1, 1, 1},   {2, 1, 1},  // at stop 1, between stops 1 and 2
      {3, 1, 10},  {4, 1, 10},  // stop 2
      {5, 1, 1},               // stop 3 is station 2, which has no record
      {19, 1, 1},  {20, 1, 1},  // stop 10 (station 1), and past the last stop
      {21, 1, 1},  {59, 1, 1}, {61, 1, 1}, {0, 1, 1}, {255, 1, 1},
      {3, 2, 1},  // line 2 has no record
      {3, 7, 1},  {3, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(tables.StationOfCode(c.code, c.line), c.station) << c.code << " " << c.line;
}

TEST_F(CartLines, CodeOfStationFindsTheLastStopOfAHomeStationOnceTheCartHasLeft) {
  LoadSample();
  struct Case {
    int32_t station, line, current;
    uint8_t code;
  };
  const Case cases[] = {
      {1, 1, 0, 1},  {1, 1, 1, 1},  {1, 1, 2, 1},  {1, 1, 3, 19}, {1, 1, 18, 19},
      {10, 1, 1, 3}, {10, 1, 3, 3}, {17, 1, 0, 17}, {99, 1, 0, 0}, {10, 2, 0, 0},
      {10, 0, 0, 0}, {10, 9, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tables.CodeOfStation(c.station, c.line, c.current), c.code) << c.station << " " << c.current;
}

TEST_F(CartLines, LegOfStopIsTheLegBeforeTheFirstThatStartsLater) {
  LoadSample();  // stop positions 0, 50, 100, ...; legs start at 20, 40, 70, ... 440
  struct Case {
    int32_t line, code, stop;
    int32_t leg;
  };
  const Case cases[] = {
      {1, 0, 1, 0},    // below every leg's start value
      {1, 0, 0, 0},    // no code and no stop: stop 1
      {1, 0, 2, 2},    {1, 3, 0, 2}, {1, 4, 9, 2},  // the code wins over the stop number
      {1, 0, 10, 18},  // beyond every leg: the leg count
      {1, 0, 11, 0},   {1, 0, 31, 0}, {1, 0, -1, 0}, {1, 61, 0, 0},
      {2, 0, 2, 0},    {7, 0, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tables.LegOfStop(c.line, c.code, c.stop), c.leg) << c.line << " " << c.code << " " << c.stop;
}

TEST_F(CartLines, LegCountsOutsideTheRecordAreHeld) {
  const std::vector<CartSampleStop> stops = {{1, 0, 1000}};
  const std::vector<CartSampleLeg> legs = {{1000, 10, 0, 0}};
  tables.ParseLines(CartCountedFile(3, CartLineFileRecord(stops, legs, 1, -5) + CartLineFileRecord(stops, legs, 40, 99) +
                                           CartLineFileRecord(stops, legs, 1, 1)));
  EXPECT_EQ(tables.LegCountOf(1), 0);
  EXPECT_EQ(tables.LegOfStop(1, 0, 1), 0);
  EXPECT_EQ(tables.StopCountOf(2), 30);
  EXPECT_EQ(tables.LegCountOf(2), 30);
  EXPECT_EQ(tables.LegOfStop(2, 0, 1), 30);  // legs 2..30 start at 0
  EXPECT_EQ(tables.LegOfStop(3, 0, 1), 1);
}

TEST_F(CartLines, PathRecordsFillTheirLinesSlots) {
  const CartSamplePoints three = {{10, 20}, {30, 40}, {50, 60}};
  std::string records = CartPathFileRecord(1, 1, three) + CartPathFileRecord(2, 27, {{7, 8}}) +
                        CartPathFileRecord(3, 23, three) + CartPathFileRecord(6, 8, three) +
                        // skipped: no line, slots outside their lines
                        CartPathFileRecord(0, 1, three) + CartPathFileRecord(7, 1, three) +
                        CartPathFileRecord(1, 28, three) + CartPathFileRecord(3, 24, three) +
                        CartPathFileRecord(5, 9, three) + CartPathFileRecord(4, 0, three) +
                        // a later record for a slot replaces the earlier one
                        CartPathFileRecord(3, 23, {{1, 2}, {3, 4}});
  tables.ParsePaths(CartCountedFile(11, records));
  ASSERT_EQ(tables.PathOfSlot(1, 1)->size(), 3u);
  EXPECT_EQ((*tables.PathOfSlot(1, 1))[2].X, 50);
  EXPECT_EQ((*tables.PathOfSlot(1, 1))[2].Y, 60);
  EXPECT_EQ(tables.PathOfSlot(2, 27)->size(), 1u);
  ASSERT_EQ(tables.PathOfSlot(3, 23)->size(), 2u);
  EXPECT_EQ((*tables.PathOfSlot(3, 23))[1].X, 3);
  EXPECT_EQ(tables.PathOfSlot(6, 8)->size(), 3u);
  int32_t filled = 0;
  for (int32_t line = 1; line <= 6; ++line)
    for (int32_t slot = 1; slot <= LinePathSlotCount(line); ++slot) filled += !tables.PathOfSlot(line, slot)->empty();
  EXPECT_EQ(filled, 4);
  EXPECT_EQ(tables.PathOfSlot(1, 28), nullptr);
  EXPECT_EQ(tables.PathOfSlot(7, 1), nullptr);
}

TEST_F(CartLines, APathOfNoPointsEmptiesItsSlotAndPointCountsAreHeldAt49) {
  CartSamplePoints fifty;
  for (uint16_t i = 0; i < 50; ++i) fifty.push_back({i, static_cast<uint16_t>(i * 2)});
  tables.ParsePaths(CartCountedFile(3, CartPathFileRecord(1, 2, {{1, 1}, {2, 2}}) + CartPathFileRecord(1, 2, {}) +
                                           CartPathFileRecord(1, 3, fifty, 200)));
  EXPECT_TRUE(tables.PathOfSlot(1, 2)->empty());
  ASSERT_EQ(tables.PathOfSlot(1, 3)->size(), 49u);
  EXPECT_EQ((*tables.PathOfSlot(1, 3))[48].Y, 96);
  EXPECT_NE(logs.ErrorText().find("a path holds 49"), std::string::npos);
  // A new file replaces every slot.
  tables.ParsePaths(CartCountedFile(0, ""));
  EXPECT_TRUE(tables.PathOfSlot(1, 3)->empty());
}

TEST_F(CartLines, CopyPathPointsSkipsElementZeroAndTheByteBeforeEachPoint) {
  const unsigned char elements[] = {9, 9, 9, 9, 9,  0xAA, 0x34, 0x12, 0x78, 0x56,  0xBB, 0x01, 0x00, 0x02, 0x00};
  CartPathList list = {{5, 5}, {5, 5}, {5, 5}};
  CopyPathPoints(list, elements, 2);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].X, 0x1234);
  EXPECT_EQ(list[0].Y, 0x5678);
  EXPECT_EQ(list[1].X, 1);
  EXPECT_EQ(list[1].Y, 2);
  CopyPathPoints(list, elements, 0);
  EXPECT_TRUE(list.empty());
}

TEST_F(CartLines, PathOfSegmentFollowsTheLinesSegmentList) {
  LoadSample();
  EXPECT_EQ(tables.PathOfSegment(1, 1, 2), tables.PathOfSlot(1, 1));
  EXPECT_EQ(tables.PathOfSegment(1, 45, 46), tables.PathOfSlot(1, 27));
  EXPECT_EQ(tables.PathOfSegment(2, 12, 13), tables.PathOfSlot(2, 7));
  EXPECT_EQ(tables.PathOfSegment(3, 2, 3), tables.PathOfSlot(3, 2));
  EXPECT_EQ(tables.PathOfSegment(4, 35, 36), tables.PathOfSlot(4, 23));
  EXPECT_EQ(tables.PathOfSegment(6, 14, 15), tables.PathOfSlot(6, 8));
  EXPECT_EQ(tables.PathOfSegment(1, 2, 1), nullptr);   // the wrong way
  EXPECT_EQ(tables.PathOfSegment(1, 2, 3), nullptr);   // a node pair no segment joins
  EXPECT_EQ(tables.PathOfSegment(1, 1, 102), nullptr);  // would read as code 202 run together
  EXPECT_EQ(tables.PathOfSegment(7, 1, 2), nullptr);
  struct Case {
    int32_t line, from, to, slot;  // slot 0: no path
  };
  const Case cases[] = {{1, 1, 2, 1}, {1, 45, 46, 27}, {2, 12, 13, 7}, {3, 2, 3, 2}, {5, 14, 15, 8},
                        {1, 3, 4, 2}, {1, 4, 5, 0},    {3, 3, 4, 0},   {0, 1, 2, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(tables.PathOfSegment(c.line, c.from, c.to), c.slot ? tables.PathOfSlot(c.line, c.slot) : nullptr)
        << c.line << " " << c.from << "-" << c.to;
}

TEST_F(CartLines, TheSamplesFirstPathRunsFromTheFirstStationsDockToTheSecondsAlongStopOnesDeparture) {
  LoadSample();
  const CartSegment* departure = StopDeparture(1, 1);
  const CartPathList* path = tables.PathOfSegment(1, departure->FromNode, departure->ToNode);
  ASSERT_NE(path, nullptr);
  ASSERT_GE(path->size(), 2u);
  const CartStationRecord* first = tables.StationRecord(tables.StationIndexOfNumber(tables.StationOfCode(1, 1)));
  const CartStationRecord* second = tables.StationRecord(tables.StationIndexOfNumber(tables.StationOfCode(3, 1)));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->StationNumber, testkit::kCartSampleSecondStation);
  EXPECT_EQ(path->front().X, first->DockX1);
  EXPECT_EQ(path->front().Y, first->DockY1);
  EXPECT_EQ(path->back().X, second->DockX1);
  EXPECT_EQ(path->back().Y, second->DockY1);
  for (const CartStationRecord& r : tables.Stations) {  // carts stand on even x + y
    EXPECT_EQ((r.DockX1 + r.DockY1) % 2, 0);
    EXPECT_EQ((r.DockX2 + r.DockY2) % 2, 0);
  }
  // Docked at stop 1 the cart lies in no leg yet; at stop 2 it has entered two.
  EXPECT_EQ(tables.LegOfStop(1, 1, 0), 0);
  EXPECT_EQ(tables.LegOfStop(1, 3, 0), 2);
}

// Whether the segment (from, to) is one of the line's path slots.
bool LineHasSegment(int32_t line, int32_t from, int32_t to) {
  for (int32_t slot = 1; slot <= LinePathSlotCount(line); ++slot) {
    const CartSegment* s = LineSegmentOfSlot(line, slot);
    if (s && s->FromNode == from && s->ToNode == to) return true;
  }
  return false;
}

TEST(CartNetwork, TheBuiltInTablesAnswerInsideTheirRowsOnly) {
  const int32_t slots[] = {27, 27, 23, 23, 8, 8};
  const int32_t departures[] = {10, 10, 12, 12, 3, 3};
  const int32_t legs[] = {18, 18, 12, 12, 6, 6};
  for (int32_t line = 1; line <= 6; ++line) {
    EXPECT_EQ(LinePathSlotCount(line), slots[line - 1]);
    EXPECT_EQ(StopDepartureCount(line), departures[line - 1]);
    EXPECT_EQ(MapLegSegmentCount(line), legs[line - 1]);
    EXPECT_EQ(LineStopNameCount(line), departures[line - 1]);
    EXPECT_EQ(StopDeparture(line, 0), nullptr);
    EXPECT_EQ(StopDeparture(line, departures[line - 1] + 1), nullptr);
    EXPECT_EQ(MapLegSegment(line, legs[line - 1] + 1), nullptr);
    EXPECT_EQ(LineSegmentOfSlot(line, slots[line - 1] + 1), nullptr);
    // Every departure and leg segment has a path slot on its line.
    for (int32_t j = 1; j <= departures[line - 1]; ++j) {
      const CartSegment* s = StopDeparture(line, j);
      EXPECT_TRUE(LineHasSegment(line, s->FromNode, s->ToNode)) << line << " stop " << j;
      EXPECT_LT(s->Direction, 8);
    }
    for (int32_t i = 1; i <= legs[line - 1]; ++i) {
      const CartSegment* s = MapLegSegment(line, i);
      EXPECT_TRUE(LineHasSegment(line, s->FromNode, s->ToNode)) << line << " leg " << i;
    }
  }
  for (int32_t line : {0, 7, -1, 256}) {
    EXPECT_EQ(LinePathSlotCount(line), 0);
    EXPECT_EQ(StopDeparture(line, 1), nullptr);
    EXPECT_EQ(MapLegSegment(line, 1), nullptr);
    EXPECT_FALSE(IsQuietStopNode(line, 1));
  }
  const CartSegment* last = StopDeparture(4, 12);
  EXPECT_EQ(last->FromNode * 100 + last->ToNode, 102);
  EXPECT_EQ(last->Direction, 6);
  const CartSegment* leg = MapLegSegment(2, 18);
  EXPECT_EQ(leg->FromNode * 100 + leg->ToNode, 4546);
  EXPECT_EQ(leg->Direction, 7);
  EXPECT_EQ(LineSegmentOfSlot(2, 7)->FromNode, 12);
}

TEST(CartNetwork, QuietNodesAndBuiltInDocks) {
  struct Quiet {
    int32_t line, node;
    bool quiet;
  };
  const Quiet quiet[] = {{1, 1, true},  {1, 41, true}, {1, 2, false}, {2, 13, true}, {2, 11, false},
                         {3, 36, true}, {4, 9, true},  {4, 8, false}, {5, 8, true},  {6, 15, true},
                         {6, 14, false}, {1, 0, false}};
  for (const Quiet& q : quiet) EXPECT_EQ(IsQuietStopNode(q.line, q.node), q.quiet) << q.line << " " << q.node;
  int32_t x = -1, y = -1;
  EXPECT_TRUE(BuiltInDockPosition(3, 1, x, y));
  EXPECT_EQ(x, 5686);
  EXPECT_EQ(y, 3727);
  EXPECT_TRUE(BuiltInDockPosition(4, 8, x, y));
  EXPECT_EQ(x, 4486);
  EXPECT_EQ(y, 5647);
  EXPECT_TRUE(BuiltInDockPosition(4, 12, x, y));
  EXPECT_EQ(x, 5926);
  x = y = -1;
  EXPECT_FALSE(BuiltInDockPosition(4, 13, x, y));
  EXPECT_FALSE(BuiltInDockPosition(3, 0, x, y));
  EXPECT_FALSE(BuiltInDockPosition(1, 1, x, y));
  EXPECT_FALSE(BuiltInDockPosition(5, 1, x, y));
  EXPECT_EQ(x, -1);
}

TEST(CartNames, TheNameTablesAndTheirEnds) {
  EXPECT_STREQ(LineNames(1), "京华上行线");
  EXPECT_STREQ(LineNames(6), "扬州赤嵌线");
  EXPECT_STREQ(LineNames(0), "");
  EXPECT_STREQ(LineNames(7), "");
  EXPECT_STREQ(LineStopNames(1, 1), "京 城 站");
  EXPECT_STREQ(LineStopNames(2, 2), "外国市集");
  EXPECT_STREQ(LineStopNames(3, 5), "峨嵋逍遥洞站");
  EXPECT_STREQ(LineStopNames(4, 12), "西夏站");
  EXPECT_STREQ(LineStopNames(5, 2), "艋舯港");
  EXPECT_STREQ(LineStopNames(6, 2), "赤嵌港");
  EXPECT_STREQ(LineStopNames(1, 11), "");  // after the last station
  EXPECT_STREQ(LineStopNames(5, 4), "");
  EXPECT_STREQ(LineStopNames(1, 0), "");
  EXPECT_STREQ(LineStopNames(0, 1), "");
  EXPECT_STREQ(StationNames(1), "京城站");
  EXPECT_STREQ(StationNames(10), "扬州");
  EXPECT_STREQ(StationNames(19), "回族市集");
  EXPECT_STREQ(StationNames(0), "");
  EXPECT_STREQ(StationNames(20), "");
}

}  // namespace cart_lines_test
