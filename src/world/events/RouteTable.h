#pragma once
// The horse-race track on map 6457: 4 routes of 75 points, each a map pixel
// position and a marker kind (0 the end point, 1..12 a checkpoint picture).
// Points beyond a route's last are zero.
#include <cstdint>

struct TRoutePoint {
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Kind = 0;
};

constexpr int kRouteCount = 4;
constexpr int kRoutePoints = 75;

// The point of a route, both numbers 1-based; nil outside 1..4 and 1..75.
const TRoutePoint* RoutePointAt(int route, int point);
