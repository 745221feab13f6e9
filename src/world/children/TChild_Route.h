#pragma once
// The errand routes of the children, read once from the data folder when the
// world is made: "dat\ChildLine.dat" holds the routes between the city
// gates (86-byte records of 20 points, found by city and route number) and
// "dat\CityChild.dat" the walks inside the destination maps (blocks of 100
// waypoints, compacted into five walk lists). A missing file leaves its
// table empty. A route code names a route and the direction it is walked
// in; RouteByCode and the two progress queries read the tables at the
// children's walking pace of 130 pixels per second. The layouts are in
// docs/formats.md ("The children's routes").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TChildRoutePoint {
  uint16_t X = 0;
  uint16_t Y = 0;
};

// One route as RouteByCode gives it, its points in walking order; a code
// without a route gives a zero record.
struct TChildRouteRecord {
  static constexpr int32_t kPoints = 20;
  uint8_t Number = 0;
  uint16_t RouteCity = 0;  // city map number
  uint16_t RouteEnd = 0;   // end map (the record's 16-bit value)
  std::array<TChildRoutePoint, kPoints> RoutePoints{};
  uint8_t Value = 0;           // the record's last byte, kept
  uint8_t DirectionDigit = 0;  // 1 forward, anything else backward
};

struct TChildWaypoint {
  int32_t MapNo = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
};

class TChild_Route {
 public:
  static constexpr int32_t kWaypointLists = 5;
  static constexpr int32_t kPixelsPerSecond = 130;
  static constexpr size_t kLineRecordSize = 86;
  static constexpr size_t kWaypointsPerList = 100, kWaypointSize = 8;

  // Reads both route files of the data folder.
  TChild_Route();
  // The route file's bytes: a 16-bit count, then the 86-byte records; a
  // file cut inside a record keeps the whole records before it.
  void ReadLines(const std::string& bytes);
  // The city walks' bytes: a 16-bit list count, then blocks of 100 8-byte
  // waypoints; the first five blocks are kept, each without its empty
  // waypoints (map number or x 0). A cut block is not read; blocks past
  // the fifth are passed over with one error-log line.
  void ReadCityWalks(const std::string& bytes);
  // Builds the five walk lists from the raw waypoints: list i holds, in
  // file order, the waypoints of block i whose map number and x are both
  // non-zero.
  void SplitWaypoints();

  TChildRouteRecord RouteByCode(int32_t code) const;
  // The three route codes of a city map (9804 is asked as 7000 by the
  // callers): the city becomes its first code and the other two are given;
  // for any other map the first two codes become 0 and the third is left.
  static void CityRouteCodes(int32_t& city, int32_t& second, int32_t& third);
  // The point reached after `seconds` on the route of a code: 1 + the leg
  // (0..18) being walked, 19 when the route is done; found is false for a
  // code without a route and for 0 seconds (the walk has not begun).
  bool LineWalkProgress(int32_t code, int32_t seconds, int32_t& index) const;
  // The index of the waypoint ending the leg walked after `seconds` (legs
  // between waypoints of different maps take no time), the last index when
  // every leg is done; found is false for a list the file does not hold or
  // an empty one.
  bool CityWalkProgress(int32_t list, int32_t seconds, int32_t& index) const;

  // The route file's records, points in stored order.
  struct TLine {
    uint8_t Number = 0;
    uint16_t City = 0;
    uint16_t Value = 0;
    std::array<TChildRoutePoint, TChildRouteRecord::kPoints> Points{};
    uint8_t LastByte = 0;
  };
  std::vector<TLine> Lines;
  // How many walk lists the city-walk file holds (at most five are kept).
  int32_t CityListCount = 0;
  // The kept blocks' waypoints as stored, 100 a block, empty slots included.
  std::vector<TChildWaypoint> RawWaypoints;
  std::array<std::vector<TChildWaypoint>, kWaypointLists> Waypoints;
};

extern TChild_Route* Child_Route;
