#include "testkit/CartLineSamples.h"

#include <algorithm>


namespace testkit {

namespace {

void PutCartU16(std::string& s, size_t at, uint16_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}

void PutCartI32(std::string& s, size_t at, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Line 1's stop nodes and map-leg entry nodes; the run-0 timetable gives
// node k the minute (k - 1) * 10, which is also its route position.
constexpr uint16_t kCartLine1Stations[] = {1, 10, 2, 3, 18, 4, 19, 5, 17, 1};
constexpr int32_t kCartLine1StopNodes[] = {1, 6, 11, 16, 17, 24, 27, 34, 41, 46};
constexpr int32_t kCartLine1LegNodes[] = {3, 5, 8, 10, 13, 15, 19, 21, 23, 26, 29, 31, 33, 36, 38, 40, 43, 45};
constexpr uint16_t kCartLine1LegMaps[] = {7000, 8000, 7000, 4000, 3000, 9351, 3000, 1000, 6000,
                                      9352, 6000, 1000, 2000, 5000, 9151, 9350, 9151, 5000};

int32_t CartNodeMinute(int32_t node) { return (node - 1) * 10; }

}  // namespace

std::string CartCountedFile(int32_t count, const std::string& records) {
  std::string head(4, '\0');
  PutCartI32(head, 0, count);
  return head + records;
}

std::string CartStationFileRecord(uint16_t station, uint16_t dockX1, uint16_t dockY1, uint16_t dockX2, uint16_t dockY2,
                                  uint16_t alightX1, uint16_t alightY1, uint16_t alightX2, uint16_t alightY2) {
  std::string r(36, '\0');
  PutCartU16(r, 0, station);
  const uint16_t fields[] = {dockX1, dockY1, dockX2, dockY2, alightX1, alightY1, alightX2, alightY2};
  for (size_t i = 0; i < 8; ++i) PutCartU16(r, 20 + 2 * i, fields[i]);
  return r;
}

std::string CartLineFileRecord(const std::vector<CartSampleStop>& stops, const std::vector<CartSampleLeg>& legs,
                               int32_t stopCount, int32_t legCount) {
  std::string r(572, '\0');
  PutCartU16(r, 26, static_cast<uint16_t>(stopCount == kCartListSize ? stops.size() : static_cast<size_t>(stopCount)));
  for (size_t j = 0; j < std::min<size_t>(stops.size(), 30); ++j) {
    PutCartU16(r, 28 + 10 * j, stops[j].Station);
    PutCartI32(r, 30 + 10 * j, stops[j].ArrivalMinute);
    PutCartI32(r, 34 + 10 * j, stops[j].RoutePosition);
  }
  PutCartI32(r, 328, legCount == kCartListSize ? static_cast<int32_t>(legs.size()) : legCount);
  for (size_t i = 0; i < std::min<size_t>(legs.size(), 30); ++i) {
    PutCartU16(r, 332 + 8 * i, legs[i].Map);
    PutCartU16(r, 334 + 8 * i, legs[i].StartValue);
    PutCartU16(r, 336 + 8 * i, legs[i].X);
    PutCartU16(r, 338 + 8 * i, legs[i].Y);
  }
  return r;
}

std::string CartPathFileRecord(uint8_t line, uint8_t slot, const CartSamplePoints& points, int32_t pointCount) {
  std::string r(256, '\0');
  r[0] = static_cast<char>(line);
  r[1] = static_cast<char>(slot);
  r[3] = static_cast<char>(pointCount < 0 ? static_cast<int32_t>(points.size()) : pointCount);
  for (size_t e = 1; e <= std::min<size_t>(points.size(), 49); ++e) {
    PutCartU16(r, 6 + 5 * e + 1, points[e - 1].first);
    PutCartU16(r, 6 + 5 * e + 3, points[e - 1].second);
  }
  return r;
}

std::vector<CartSampleStop> CartSampleLine1Stops() {
  std::vector<CartSampleStop> stops;
  for (size_t j = 0; j < std::size(kCartLine1Stations); ++j)
    stops.push_back({kCartLine1Stations[j], CartNodeMinute(kCartLine1StopNodes[j]), CartNodeMinute(kCartLine1StopNodes[j])});
  return stops;
}

std::vector<CartSampleLeg> CartSampleLine1Legs() {
  std::vector<CartSampleLeg> legs;
  for (size_t i = 0; i < std::size(kCartLine1LegNodes); ++i)
    legs.push_back({kCartLine1LegMaps[i], static_cast<uint16_t>(CartNodeMinute(kCartLine1LegNodes[i])),
                    static_cast<uint16_t>(1000 + 200 * i), 3000});
  return legs;
}

CartSamplePoints CartSampleFirstPath() {
  return {{kCartSampleDockX, kCartSampleDockY},
          {1400, 1300},
          {2000, 1500},
          {kCartSampleNextDockX, kCartSampleNextDockY}};
}

std::string CartSampleStationFile() {
  // Line 2's carts dock 100 pixels below line 1's and let their passengers
  // off beside them.
  return CartCountedFile(
      2, CartStationFileRecord(kCartSampleFirstStation, kCartSampleDockX, kCartSampleDockY, kCartSampleDockX,
                               kCartSampleDockY + 100, kCartSampleAlightX, kCartSampleAlightY, kCartSampleAlightX,
                               kCartSampleAlightY + 300) +
             CartStationFileRecord(kCartSampleSecondStation, kCartSampleNextDockX, kCartSampleNextDockY,
                                   kCartSampleNextDockX, kCartSampleNextDockY + 100, kCartSampleNextAlightX,
                                   kCartSampleNextAlightY, kCartSampleNextAlightX, kCartSampleNextAlightY + 300));
}

std::string CartSampleLineFile() { return CartCountedFile(1, CartLineFileRecord(CartSampleLine1Stops(), CartSampleLine1Legs())); }

std::string CartSamplePathFile() { return CartCountedFile(1, CartPathFileRecord(1, 1, CartSampleFirstPath())); }

}  // namespace testkit
