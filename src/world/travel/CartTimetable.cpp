#include "world/travel/CartTimetable.h"

#include <cmath>

#include "world/travel/TDru_Cart.h"

namespace cart_timetable {

enum RefKind : uint8_t { kStop, kLeg };

// (line, even station code, map) -> the stop whose arrival minute or the
// leg whose start value marks the end of the run's segment on that map.
struct ReferenceEntry {
  uint8_t Line, Code;
  uint16_t Map;
  RefKind Kind;
  uint8_t Index;
};

// Boats of code 4 on map 9804 run segment 14-15 into the home port, stop 3:
// they take stop 3's minute like every other row takes the end of its
// segment (stop 2's would put them at the path's end whatever the time).
constexpr ReferenceEntry kReferences[] = {
    {1, 2, 5000, kLeg, 1},   {1, 2, 7000, kLeg, 2},   {1, 2, 8000, kStop, 2},  {1, 4, 4000, kStop, 3},
    {1, 4, 7000, kLeg, 4},   {1, 4, 8000, kLeg, 3},   {1, 6, 3000, kLeg, 6},   {1, 6, 4000, kLeg, 5},
    {1, 6, 9351, kStop, 4},  {1, 8, 9351, kStop, 5},  {1, 10, 1000, kLeg, 9},  {1, 10, 3000, kLeg, 8},
    {1, 10, 6000, kStop, 6}, {1, 10, 9351, kLeg, 7},  {1, 12, 6000, kLeg, 10}, {1, 12, 9352, kStop, 7},
    {1, 14, 1000, kLeg, 13}, {1, 14, 2000, kStop, 8}, {1, 14, 6000, kLeg, 12}, {1, 14, 9352, kLeg, 11},
    {1, 16, 2000, kLeg, 14}, {1, 16, 5000, kLeg, 15}, {1, 16, 9151, kLeg, 16}, {1, 16, 9350, kStop, 9},
    {1, 18, 5000, kStop, 10}, {1, 18, 9151, kLeg, 18}, {1, 18, 9350, kLeg, 17},

    {2, 2, 5000, kLeg, 1},   {2, 2, 9151, kLeg, 2},   {2, 2, 9350, kStop, 2},  {2, 4, 2000, kStop, 3},
    {2, 4, 5000, kLeg, 5},   {2, 4, 9151, kLeg, 4},   {2, 4, 9350, kLeg, 3},   {2, 6, 1000, kLeg, 7},
    {2, 6, 2000, kLeg, 6},   {2, 6, 6000, kLeg, 8},   {2, 6, 9352, kStop, 4},  {2, 8, 6000, kStop, 5},
    {2, 8, 9352, kLeg, 9},   {2, 10, 1000, kLeg, 11}, {2, 10, 3000, kLeg, 12}, {2, 10, 6000, kLeg, 10},
    {2, 10, 9351, kStop, 6}, {2, 12, 9351, kStop, 7}, {2, 14, 3000, kLeg, 14}, {2, 14, 4000, kStop, 8},
    {2, 14, 9351, kLeg, 13}, {2, 16, 4000, kLeg, 15}, {2, 16, 7000, kLeg, 16}, {2, 16, 8000, kStop, 9},
    {2, 18, 5000, kStop, 10}, {2, 18, 7000, kLeg, 18}, {2, 18, 8000, kLeg, 17},

    {3, 2, 6000, kStop, 2},  {3, 4, 1000, kStop, 3},  {3, 4, 6000, kLeg, 1},   {3, 6, 1000, kLeg, 2},
    {3, 6, 3000, kLeg, 3},   {3, 6, 9351, kStop, 4},  {3, 8, 3000, kLeg, 5},   {3, 8, 4000, kStop, 5},
    {3, 8, 9351, kLeg, 4},   {3, 10, 4000, kLeg, 6},  {3, 10, 7000, kStop, 6}, {3, 12, 7000, kLeg, 7},
    {3, 12, 8000, kStop, 7}, {3, 14, 8000, kStop, 8}, {3, 16, 5000, kStop, 9}, {3, 16, 7000, kLeg, 9},
    {3, 16, 8000, kLeg, 8},  {3, 18, 5000, kStop, 10}, {3, 20, 2000, kStop, 11}, {3, 20, 5000, kLeg, 10},
    {3, 22, 1000, kLeg, 12}, {3, 22, 2000, kLeg, 11}, {3, 22, 6000, kStop, 12},

    {4, 2, 1000, kLeg, 2},   {4, 2, 2000, kStop, 2},  {4, 2, 6000, kLeg, 1},   {4, 4, 2000, kLeg, 3},
    {4, 4, 5000, kStop, 3},  {4, 6, 5000, kStop, 4},  {4, 8, 5000, kLeg, 4},   {4, 8, 7000, kLeg, 5},
    {4, 8, 8000, kStop, 5},  {4, 10, 8000, kStop, 6}, {4, 12, 7000, kStop, 7}, {4, 12, 8000, kLeg, 6},
    {4, 14, 4000, kStop, 8}, {4, 14, 7000, kLeg, 7},  {4, 16, 3000, kLeg, 9},  {4, 16, 4000, kLeg, 8},
    {4, 16, 9351, kStop, 9}, {4, 18, 1000, kStop, 10}, {4, 18, 3000, kLeg, 11}, {4, 18, 9351, kLeg, 10},
    {4, 20, 1000, kLeg, 12}, {4, 20, 6000, kStop, 11}, {4, 22, 6000, kStop, 12},

    {5, 2, 9804, kLeg, 1},   {5, 2, 9809, kLeg, 2},   {5, 2, 9819, kLeg, 3},   {5, 2, 9853, kStop, 2},
    {5, 4, 9804, kStop, 3},  {5, 4, 9809, kLeg, 6},   {5, 4, 9819, kLeg, 5},   {5, 4, 9853, kLeg, 4},

    {6, 2, 9804, kLeg, 1},   {6, 2, 9809, kLeg, 2},   {6, 2, 9819, kLeg, 3},   {6, 2, 9854, kStop, 2},
    {6, 4, 9804, kStop, 3},  {6, 4, 9809, kLeg, 6},   {6, 4, 9819, kLeg, 5},   {6, 4, 9854, kLeg, 4},
};

// (line, even station code, map) -> the segment the run travels there.
struct PlacementEntry {
  uint8_t Line, Code;
  uint16_t Map;
  uint8_t FromNode, ToNode;
};

// Line 4 on maps 5000 and 7000 pairs codes and segments as its stop
// departures, map legs and the reference table do: 4 -> 8-9, 6 -> 9-10,
// 8 -> 10-11 on 5000, 12 -> 18-19, 14 -> 19-20 on 7000.
constexpr PlacementEntry kPlacements[] = {
    {1, 2, 5000, 1, 2},    {1, 2, 7000, 3, 4},    {1, 2, 8000, 5, 6},    {1, 4, 4000, 10, 11},  {1, 4, 7000, 8, 9},
    {1, 4, 8000, 6, 7},    {1, 6, 3000, 13, 14},  {1, 6, 4000, 11, 12},  {1, 6, 9351, 15, 16},  {1, 8, 9351, 16, 17},
    {1, 10, 1000, 21, 22}, {1, 10, 3000, 19, 20}, {1, 10, 6000, 23, 24}, {1, 10, 9351, 17, 18}, {1, 12, 6000, 24, 25},
    {1, 12, 9352, 26, 27}, {1, 14, 1000, 31, 32}, {1, 14, 2000, 33, 34}, {1, 14, 6000, 29, 30}, {1, 14, 9352, 27, 28},
    {1, 16, 2000, 34, 35}, {1, 16, 5000, 36, 37}, {1, 16, 9151, 38, 39}, {1, 16, 9350, 40, 41}, {1, 18, 5000, 45, 46},
    {1, 18, 9151, 43, 44}, {1, 18, 9350, 41, 42},

    {2, 2, 5000, 1, 2},    {2, 2, 9151, 3, 4},    {2, 2, 9350, 5, 6},    {2, 4, 2000, 12, 13},  {2, 4, 5000, 10, 11},
    {2, 4, 9151, 8, 9},    {2, 4, 9350, 6, 7},    {2, 6, 1000, 15, 16},  {2, 6, 2000, 13, 14},  {2, 6, 6000, 17, 18},
    {2, 6, 9352, 19, 20},  {2, 8, 6000, 22, 23},  {2, 8, 9352, 20, 21},  {2, 10, 1000, 25, 26}, {2, 10, 3000, 27, 28},
    {2, 10, 6000, 23, 24}, {2, 10, 9351, 29, 30}, {2, 12, 9351, 30, 31}, {2, 14, 3000, 33, 34}, {2, 14, 4000, 35, 36},
    {2, 14, 9351, 31, 32}, {2, 16, 4000, 36, 37}, {2, 16, 7000, 38, 39}, {2, 16, 8000, 40, 41}, {2, 18, 5000, 45, 46},
    {2, 18, 7000, 43, 44}, {2, 18, 8000, 41, 42},

    {3, 2, 6000, 1, 2},    {3, 4, 1000, 4, 5},    {3, 4, 6000, 2, 3},    {3, 6, 1000, 5, 6},    {3, 6, 3000, 7, 8},
    {3, 6, 9351, 9, 10},   {3, 8, 3000, 12, 13},  {3, 8, 4000, 14, 15},  {3, 8, 9351, 10, 11},  {3, 10, 4000, 15, 16},
    {3, 10, 7000, 17, 18}, {3, 12, 7000, 18, 19}, {3, 12, 8000, 20, 21}, {3, 14, 8000, 21, 22}, {3, 16, 5000, 26, 27},
    {3, 16, 7000, 24, 25}, {3, 16, 8000, 22, 23}, {3, 18, 5000, 27, 28}, {3, 20, 2000, 30, 31}, {3, 20, 5000, 28, 29},
    {3, 22, 1000, 33, 34}, {3, 22, 2000, 31, 32}, {3, 22, 6000, 35, 36},

    {4, 2, 1000, 3, 4},    {4, 2, 2000, 5, 6},    {4, 2, 6000, 1, 2},    {4, 4, 2000, 6, 7},    {4, 4, 5000, 8, 9},
    {4, 6, 5000, 9, 10},   {4, 8, 5000, 10, 11},  {4, 8, 7000, 12, 13},  {4, 8, 8000, 14, 15},  {4, 10, 8000, 15, 16},
    {4, 12, 7000, 18, 19}, {4, 12, 8000, 16, 17}, {4, 14, 4000, 21, 22}, {4, 14, 7000, 19, 20}, {4, 16, 3000, 24, 25},
    {4, 16, 4000, 22, 23}, {4, 16, 9351, 26, 27}, {4, 18, 1000, 31, 32}, {4, 18, 3000, 29, 30}, {4, 18, 9351, 27, 28},
    {4, 20, 1000, 32, 33}, {4, 20, 6000, 34, 35}, {4, 22, 6000, 35, 36},

    {5, 2, 9804, 1, 2},    {5, 2, 9809, 3, 4},    {5, 2, 9819, 5, 6},    {5, 2, 9853, 7, 8},    {5, 4, 9804, 14, 15},
    {5, 4, 9809, 12, 13},  {5, 4, 9819, 10, 11},  {5, 4, 9853, 8, 9},

    {6, 2, 9804, 1, 2},    {6, 2, 9809, 3, 4},    {6, 2, 9819, 5, 6},    {6, 2, 9854, 7, 8},    {6, 4, 9804, 14, 15},
    {6, 4, 9809, 12, 13},  {6, 4, 9819, 10, 11},  {6, 4, 9854, 8, 9},
};

template <typename Entry, size_t N>
const Entry* Find(const Entry (&table)[N], int32_t line, int32_t code, int32_t map) {
  for (const Entry& e : table)
    if (e.Line == line && e.Code == code && e.Map == map) return &e;
  return nullptr;
}

}  // namespace cart_timetable

int32_t RunOffsetMinutes(int32_t line, int32_t run) {
  switch (line) {
    case 1:
    case 2: return run * 120;
    case 3:
    case 4: return run * 120 + 30;
    case 5:
    case 6: return run * 60 + 60;
    default: return 0;
  }
}

int32_t TimetableBaseMinute(const TCartLineTables& tables, int32_t line, int32_t code, int32_t mapNumber) {
  const cart_timetable::ReferenceEntry* e = cart_timetable::Find(cart_timetable::kReferences, line, code, mapNumber);
  const CartLineRecord* record = tables.LineRecord(line);
  if (!e || !record) return 0;
  return e->Kind == cart_timetable::kStop ? record->Stops[e->Index - 1].ArrivalMinute : record->Legs[e->Index - 1].StartValue;
}

bool TimetableSegment(int32_t line, int32_t code, int32_t mapNumber, uint8_t& fromNode, uint8_t& toNode) {
  const cart_timetable::PlacementEntry* e = cart_timetable::Find(cart_timetable::kPlacements, line, code, mapNumber);
  if (!e) return false;
  fromNode = e->FromNode;
  toNode = e->ToNode;
  return true;
}

float TimetableDistance(int32_t speed, int32_t arrivalMinute, int32_t gameMinute) {
  // An arrival minute from the file may be any 32-bit number: the products
  // are taken in 64 bits so none overflows.
  const int64_t pixels = static_cast<int64_t>(speed) * ((static_cast<int64_t>(arrivalMinute) - gameMinute) * 5);
  return static_cast<float>(static_cast<double>(pixels) / 2.3);
}

void PlaceByTimetable(TDru_Cart& cart, int32_t line, int32_t code, const TCartLineTables& tables,
                      const CartPlacementMoment& at, float& distanceSum) {
  const int64_t arrival =
      static_cast<int64_t>(TimetableBaseMinute(tables, line, code, at.MapNumber)) + RunOffsetMinutes(line, cart.RunNumber);
  // Held to 32 bits: a base minute near the limit from a damaged file only
  // puts the cart at its path's middle.
  const int32_t u = arrival > INT32_MAX ? INT32_MAX : arrival < INT32_MIN ? INT32_MIN : static_cast<int32_t>(arrival);
  PlaceOnPathByDistance(cart, code, TimetableDistance(cart.Speed, u, at.GameMinute), tables, at, distanceSum);
}

void PlaceOnPathByDistance(TDru_Cart& cart, int32_t code, float distance, const TCartLineTables& tables,
                           const CartPlacementMoment& at, float& distanceSum) {
  distanceSum = 0.0f;
  uint8_t from = 0, to = 0;
  if (!TimetableSegment(cart.Line, code, at.MapNumber, from, to)) return;
  const CartPathList* path = tables.PathOfSegment(cart.Line, from, to);
  if (!path || path->empty()) return;
  const int32_t p = PathPointAtDistanceFromEnd(*path, distance, distanceSum);
  PutCartOnPathPoint(cart, *path, p, to, from, at.Now);
}

int32_t PathPointAtDistanceFromEnd(const CartPathList& path, float distance, float& distanceSum) {
  const int32_t n = static_cast<int32_t>(path.size());
  int32_t result = (n - 1) / 2;
  for (int32_t q = n - 1; q >= 1; --q) {
    const float dx = static_cast<float>(path[q].X) - static_cast<float>(path[q - 1].X);
    const float dy = static_cast<float>(path[q].Y) - static_cast<float>(path[q - 1].Y);
    distanceSum += std::sqrt(dx * dx + dy * dy);
    if (std::trunc(distanceSum) >= distance) {
      result = q;
      break;
    }
  }
  return result;
}

void PutCartOnPathPoint(TDru_Cart& cart, const CartPathList& path, int32_t pointIndex, uint8_t toNode,
                        uint8_t fromNode, uint32_t now) {
  if (pointIndex < 0 || static_cast<size_t>(pointIndex) >= path.size()) return;
  const CartPathPoint& p = path[pointIndex];
  cart.X = cart.TargetX = cart.SourceX = p.X;
  cart.Y = cart.TargetY = cart.SourceY = p.Y;
  cart.Moving = 1;
  cart.FromNode = fromNode;
  cart.ToNode = toNode;
  cart.PointCounter = static_cast<uint8_t>(pointIndex + 1);
  cart.LegStartTime = now;
}
