#pragma once
// The coach and boat lines' files and their sample: "dat\CartSta.dat"
// (36-byte station records), "dat\CartRoot.dat" (572-byte line records)
// and "dat\CartPath.dat" (256-byte path records), each a signed 32-bit
// little-endian record count and the records (docs/formats.md).
//
// The sample holds line 1 (京华上行线) with its ten stops and eighteen map
// legs, the records of its first two stations, 京城站 (1) and 扬州 (10),
// both on map 1000 south of the arrival point, and the path of its first
// segment (nodes 1-2, path slot 1) across map 1000 from the first station's
// dock to the second's.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

constexpr uint16_t kCartSampleFirstStation = 1;    // 京城站, stop 1 of line 1
constexpr uint16_t kCartSampleSecondStation = 10;  // 扬州, stop 2 of line 1
// Where a line-1 cart docks at the two stations (x + y even) and where its
// passengers get off.
constexpr uint16_t kCartSampleDockX = 800, kCartSampleDockY = 1300;
constexpr uint16_t kCartSampleNextDockX = 2600, kCartSampleNextDockY = 1500;
constexpr uint16_t kCartSampleAlightX = 860, kCartSampleAlightY = 1200;
constexpr uint16_t kCartSampleNextAlightX = 2660, kCartSampleNextAlightY = 1400;

struct CartSampleStop {
  uint16_t Station = 0;
  int32_t ArrivalMinute = 0;
  int32_t RoutePosition = 0;
};
struct CartSampleLeg {
  uint16_t Map = 0, StartValue = 0, X = 0, Y = 0;
};
using CartSamplePoints = std::vector<std::pair<uint16_t, uint16_t>>;

// The count and the records as one file.
std::string CartCountedFile(int32_t count, const std::string& records);
// One station record: dock points of lines 1/5 and 2/6, alighting points
// of lines 1/4/5 and 2/3/6; the bytes not read hold zeros.
std::string CartStationFileRecord(uint16_t station, uint16_t dockX1, uint16_t dockY1, uint16_t dockX2, uint16_t dockY2,
                                  uint16_t alightX1, uint16_t alightY1, uint16_t alightX2, uint16_t alightY2);
// The stop or leg count a line record takes from its list.
constexpr int32_t kCartListSize = INT32_MIN;
// One line record with its stops and legs (at most 30 of each are written);
// the stop and leg counts are the lists' sizes unless given.
std::string CartLineFileRecord(const std::vector<CartSampleStop>& stops, const std::vector<CartSampleLeg>& legs,
                               int32_t stopCount = kCartListSize, int32_t legCount = kCartListSize);
// One path record: line, slot, the point count byte (the points' number
// unless given) and the points as elements 1..n (at most 49 written).
std::string CartPathFileRecord(uint8_t line, uint8_t slot, const CartSamplePoints& points, int32_t pointCount = -1);

// The sample's line 1: its stops and legs, and the path of its segment 1-2.
std::vector<CartSampleStop> CartSampleLine1Stops();
std::vector<CartSampleLeg> CartSampleLine1Legs();
CartSamplePoints CartSampleFirstPath();

// The sample's three files.
std::string CartSampleStationFile();
std::string CartSampleLineFile();
std::string CartSamplePathFile();

}  // namespace testkit
