#pragma once
// The six coach and boat lines: the three data files that describe their
// stations, stops, map legs and paths, the network the program keeps built
// in (segments and path slots, stop departures, map legs, quiet stop nodes,
// the dock positions of lines 3 and 4), the name tables, and the lookups
// that turn a station code into a station, a station into a code and a stop
// into a map leg.
//
// Lines 1-4 are coach lines, 5 and 6 boat lines. A station code tells where
// a cart is on its line: 2j - 1 at stop j, 2j between stops j and j + 1.
// A segment is a directed pair of line nodes; its code is from * 100 + to.
//
// The cart manager owns one TCartLineTables, filled once when it is made;
// nothing writes the tables after loading. Every lookup stays inside its
// table whatever the line, stop, code or record counts are.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TDru_Cart;

constexpr int32_t kCartLineCount = 6;
constexpr int32_t kLineStopSlots = 30;    // stop entries of a line record
constexpr int32_t kLineLegSlots = 30;     // map leg entries of a line record
constexpr int32_t kMaxCartStations = 200;  // station records held
constexpr int32_t kMaxCartLines = 150;     // line records held
constexpr int32_t kMaxCartPathRecords = 150;
constexpr int32_t kMaxCartPathPoints = 49;
constexpr int32_t kCartPathElements = 50;  // element 0 is never used
constexpr int32_t kCartStationNumbers = 19;

constexpr size_t kCartFileHeadSize = 4;  // signed 32-bit record count
constexpr size_t kCartStationRecordSize = 36;
constexpr size_t kCartLineRecordSize = 572;
constexpr size_t kCartPathRecordSize = 256;
constexpr size_t kCartPathElementSize = 5;
constexpr size_t kCartPathElementsOffset = 6;

constexpr const char* kCartStationFile = "dat\\CartSta.dat";
constexpr const char* kCartLineFile = "dat\\CartRoot.dat";
constexpr const char* kCartPathFile = "dat\\CartPath.dat";

// A station of the world, 36 bytes in the file.
struct CartStationRecord {
  uint16_t StationNumber = 0;
  uint16_t DockX1 = 0, DockY1 = 0;      // where a cart of line 1 or 5 docks
  uint16_t DockX2 = 0, DockY2 = 0;      // where a cart of line 2 or 6 docks
  uint16_t AlightX1 = 0, AlightY1 = 0;  // a passenger of line 1, 4 or 5 gets off here
  uint16_t AlightX2 = 0, AlightY2 = 0;  // a passenger of line 2, 3 or 6 gets off here
};

// Stop j of a line.
struct LineStopEntry {
  uint16_t StationNumber = 0;
  int32_t ArrivalMinute = 0;  // game minute at which run 0 arrives here
  int32_t RoutePosition = 0;  // on the scale of the legs' start values
};

// A map the line enters, in route order.
struct LineMapLeg {
  uint16_t MapNumber = 0;
  uint16_t StartValue = 0;  // game minute at which run 0 enters the map
  uint16_t X = 0, Y = 0;    // where a cart enters it
};

// Line L is record L; 572 bytes in the file.
struct CartLineRecord {
  uint16_t StopCount = 0;  // as the file says; the stops held are at most 30
  std::array<LineStopEntry, kLineStopSlots> Stops{};  // stop j at [j - 1]
  int32_t LegCount = 0;    // as the file says; the legs held are at most 30
  std::array<LineMapLeg, kLineLegSlots> Legs{};       // leg i at [i - 1]
};

struct CartPathPoint {
  uint16_t X = 0, Y = 0;
};
using CartPathList = std::vector<CartPathPoint>;

// A segment of a line's network, with the direction (0..7) a cart has on
// it where a table gives one.
struct CartSegment {
  uint8_t FromNode = 0, ToNode = 0, Direction = 0;
};

// --- Built-in network --------------------------------------------------------------------------

// The number of path slots of a line (27, 27, 23, 23, 8, 8); 0 outside 1..6.
int32_t LinePathSlotCount(int32_t line);
// The segment of path slot 1..LinePathSlotCount of a line; nullptr outside.
const CartSegment* LineSegmentOfSlot(int32_t line, int32_t slot);
// The number of stops the departure table has for a line (10, 10, 12, 12,
// 3, 3); 0 outside 1..6.
int32_t StopDepartureCount(int32_t line);
// The segment a cart leaves stop 1.. of a line on, and its docked
// direction; nullptr outside the table.
const CartSegment* StopDeparture(int32_t line, int32_t stop);
// The number of map legs the leg table has for a line; 0 outside 1..6.
int32_t MapLegSegmentCount(int32_t line);
// The segment a cart runs on after entering the map of leg 1.. of a line,
// and its direction; nullptr outside the table.
const CartSegment* MapLegSegment(int32_t line, int32_t leg);
// Whether a node of the line is a stop node at which the rider is not shown
// the waiting cursor.
bool IsQuietStopNode(int32_t line, int32_t node);
// The built-in dock position of stop 1.. of line 3 or 4; false for other
// lines and stops (those take theirs from the station records).
bool BuiltInDockPosition(int32_t line, int32_t stop, int32_t& x, int32_t& y);

// --- Name tables -------------------------------------------------------------------------------

// The line's name ("京华上行线" ...); "" outside 1..6.
const char* LineNames(int32_t line);
// The name of stop 1.. of a line ("京 城 站" ...); "" beyond the line's
// names.
const char* LineStopNames(int32_t line, int32_t stop);
// How many stop names a line has (10, 10, 12, 12, 3, 3); 0 outside 1..6.
int32_t LineStopNameCount(int32_t line);
// The name of station 1..19 ("京城站" ...); "" outside.
const char* StationNames(int32_t station);

// --- Paths -------------------------------------------------------------------------------------

// Copies point elements 1..n (x, y after a byte not read; 5 bytes each,
// element e at elements + 5e) into list entries 0..n - 1; the list is
// resized to n first. `elements` must hold n + 1 elements.
void CopyPathPoints(CartPathList& list, const uint8_t* elements, int32_t n);

// --- Loaded tables -----------------------------------------------------------------------------

class TCartLineTables {
 public:
  // Reads "dat\CartSta.dat" and "dat\CartRoot.dat" from the program folder.
  // A missing file leaves its table empty without a message.
  void LoadStationsAndLines();
  // Reads "dat\CartPath.dat" from the program folder and fills the path
  // lists; a missing file leaves every list empty.
  void LoadPaths();

  // The parse steps of the loads, on a file's bytes. A count above the
  // table's capacity is held at it, a file shorter than its count gives its
  // whole records only; each logs one line. A negative count reads none.
  void ParseStations(std::string_view bytes);
  void ParseLines(std::string_view bytes);
  void ParsePaths(std::string_view bytes);

  // One path record's points into slot 1.. of line 1..6 (one routine for
  // the six lines); a slot outside the line's range is skipped. pointCount
  // is held at 49 (logged by the caller). `elements` is the record's 50
  // point elements.
  void StorePathLine(int32_t line, int32_t slot, int32_t pointCount, const uint8_t* elements);

  // The path of a line's segment (from node, to node); nullptr when the
  // segment has no path slot. An empty list is a path of no points.
  const CartPathList* PathOfSegment(int32_t line, int32_t fromNode, int32_t toNode) const;
  // The list of path slot 1.. of a line; nullptr outside.
  const CartPathList* PathOfSlot(int32_t line, int32_t slot) const;

  // 1-based record index of the first station record with that number, -1
  // when none.
  int32_t StationIndexOfNumber(int32_t stationNumber) const;
  // Station record 1..count; nullptr outside.
  const CartStationRecord* StationRecord(int32_t index) const;
  // Line record 1..6 when the file holds it; nullptr otherwise.
  const CartLineRecord* LineRecord(int32_t line) const;
  // The stops of a line record that the record holds: its count held at 30.
  int32_t StopCountOf(int32_t line) const;
  // The legs of a line record that the record holds: its count held at
  // 0..30.
  int32_t LegCountOf(int32_t line) const;

  // The station number of the stop a code names (j = code div 2 for an even
  // code, code div 2 + 1 for an odd one); 1 when j is outside 1..30 or the
  // line's stops, the line has no record or the station has no record.
  uint16_t StationOfCode(int32_t code, int32_t line) const;
  // The odd code 2i - 1 of the first stop of the line at that station, stop
  // 1 skipped once currentCode is above 2; 0 when the line does not stop
  // there.
  uint8_t CodeOfStation(int32_t stationNumber, int32_t line, int32_t currentCode) const;
  // The map leg a stop lies in: the stop is named by the code when it is not
  // 0, else by stopNumber when that is not 0, else it is stop 1. 0 for a
  // stop outside 1..30 or the line's stops, for a line without a record, and
  // for a stop before every leg's start value.
  int32_t LegOfStop(int32_t line, int32_t code, int32_t stopNumber) const;

  std::vector<CartStationRecord> Stations;  // at most 200, file order
  std::vector<CartLineRecord> Lines;        // at most 150; line L at [L - 1]
  // Line L's path slot s at Paths[L - 1][s - 1]; every slot exists.
  std::array<std::vector<CartPathList>, kCartLineCount> Paths;

  TCartLineTables();
};

// The path of the cart's current segment (its line, from node and to node)
// in the cart manager's tables; nullptr without a manager or when the
// segment has no path slot.
const CartPathList* PathOfSegment(const TDru_Cart& cart);
