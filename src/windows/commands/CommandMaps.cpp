#include "windows/commands/CommandMaps.h"

#include <initializer_list>

namespace {

struct TRange {
  int32_t First;
  int32_t Last;
};

bool InAny(int32_t map, std::initializer_list<TRange> ranges) {
  for (const TRange& r : ranges)
    if (map >= r.First && map <= r.Last) return true;
  return false;
}

}  // namespace

bool IsSpecialCommandMap(int32_t map) { return InAny(map, {{1741, 1743}, {6457, 6457}, {15904, 15933}, {15935, 15949}}); }

bool IsSilentCommandMap(int32_t map) { return InAny(map, {{17004, 17004}, {17011, 17090}}); }

bool IsNoFightMap(int32_t map) {
  return InAny(map, {{1206, 1206},
                     {2106, 2106},
                     {2206, 2206},
                     {2446, 2446},
                     {2505, 2505},
                     {3102, 3102},
                     {4103, 4103},
                     {4306, 4306},
                     {4385, 4385},
                     {5102, 5102},
                     {5202, 5202},
                     {6460, 6462},
                     {17108, 17108}});
}

bool IsTournamentMap(int32_t map) { return InAny(map, {{64, 64}, {1744, 1744}, {1755, 1755}}); }

bool IsHeadquartersMap(int32_t map, bool forFight) {
  if (forFight && (map == 2885 || map == 9141)) return true;
  return InAny(map, {{9601, 9613}, {9701, 9705}, {9711, 9713}});
}

bool IsHomeMap(int32_t map) { return InAny(map, {{21000, 21009}, {22000, 22006}, {23001, 24500}}); }

bool IsNoPrivateFightMap(int32_t map) { return InAny(map, {{1706, 1721}}); }

bool IsNoPorterMap(int32_t map) {
  return InAny(map, {{2885, 2885}, {9116, 9124}, {9134, 9134}, {9140, 9141}, {9801, 9825}, {10100, 10109},
                     {10200, 10201}, {10300, 10311}, {10400, 10404}});
}
