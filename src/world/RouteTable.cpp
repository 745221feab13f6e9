#include "world/RouteTable.h"

namespace {

// The race's fixed points; points not listed are zero.
constexpr TRoutePoint kRoutes[kRouteCount][kRoutePoints] = {
    {{7392, 2352, 3}, {8688, 2064, 11}, {8208, 1680, 1}},
    {{6816, 2352, 9}, {5136, 2688, 11}},
    {},
    {},
};

}  // namespace

const TRoutePoint* RoutePointAt(int route, int point) {
  if (route < 1 || route > kRouteCount || point < 1 || point > kRoutePoints) return nullptr;
  return &kRoutes[route - 1][point - 1];
}
