#pragma once
// The errand routes of the children: fixed routes between the city gates,
// each an 87-byte record of 20 points found by its route code, and five
// waypoint lists that lead from a route's end into a destination map.
// Today the tables hold what the demo's route file gives
// ("Dat\DemoChildRoutes.dat", docs/formats.md "The demo's child routes",
// read when the routes are made; a missing file leaves them empty) and what
// tests put into them; RouteByCode and the two progress queries read them
// at the children's walking pace of 130 pixels per second.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct TChildRoutePoint {
  int16_t X = 0;
  int16_t Y = 0;
};

// One route as RouteByCode gives it; a code without a route gives a zero
// record.
struct TChildRouteRecord {
  static constexpr int32_t kPoints = 20;
  uint8_t Number = 0;
  uint16_t RouteCity = 0;  // city map number
  uint16_t RouteEnd = 0;   // end map
  std::array<TChildRoutePoint, kPoints> RoutePoints{};
  uint16_t Value = 0;          // kept
  uint8_t DirectionDigit = 0;  // kept
};

struct TChildWaypoint {
  int32_t MapNo = 0;
  int16_t X = 0;
  int16_t Y = 0;
};

// Least version: the route table and the waypoint lists are not read from the game's data; they hold the demo's route file and what is put into them
class TChild_Route {
 public:
  static constexpr int32_t kWaypointLists = 5;
  static constexpr int32_t kPixelsPerSecond = 130;

  static constexpr uint8_t kRouteTag = 'R', kWaypointTag = 'W';
  static constexpr size_t kRouteEntrySize = 91, kWaypointEntrySize = 10;

  // Reads the demo's route file.
  TChild_Route();
  // Adds the entries of a demo route file's bytes; a cut or unknown entry
  // ends the reading (what came before it is kept).
  void ReadDemoRoutes(const std::string& bytes);

  TChildRouteRecord RouteByCode(int32_t code) const;
  // The three route codes of a city map (9804 is asked as 7000 by the
  // callers): the city becomes its first code and the other two are given;
  // for any other map the first two codes become 0 and the third is left.
  static void CityRouteCodes(int32_t& city, int32_t& second, int32_t& third);
  // 1 + the leg (0..18) walked after `seconds` at 130 px per second, 19
  // when the route is done; found is false for a code without a route.
  bool RouteProgress(int32_t code, int32_t seconds, int32_t& index) const;
  // The index of the waypoint ending the leg walked after `seconds` (legs
  // between waypoints of different maps take no time), the last index when
  // every leg is done; found is false for a list outside 0..4 or empty.
  bool WaypointProgress(int32_t list, int32_t seconds, int32_t& index) const;

  std::unordered_map<int32_t, TChildRouteRecord> Routes;
  std::array<std::vector<TChildWaypoint>, kWaypointLists> Waypoints;
};

extern TChild_Route* Child_Route;
