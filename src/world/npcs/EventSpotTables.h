#pragma once
// The fixed spots of the server-run event NPCs:
// - the event spots 1..260 (map, x, y) where the server sets NPCs 59000-59004
//   and 59011-59024 down: twenty spots on each of the thirteen maps those
//   NPCs visit (1000, 2000, ... 9000, 9151, 9350, 9351, 9352, in that order),
//   in a row of twenty cells of 48 pixels; no two spots share x and y, so a
//   spot is found by its position alone (docs/formats.md gives the table);
// - the practice spots 1..24 of map 2885 (x, y, group) where the practice
//   NPCs 56660-56665 stand;
// - the wandering spots 1..24 (map, x, y) of NPC 60375.
#include <cstdint>

struct TEventSpot {
  uint16_t Map = 0;
  int32_t X = 0, Y = 0;
};

struct TPracticeSpot {
  int32_t X = 0, Y = 0;
  uint8_t Group = 0;
};

constexpr int32_t kEventSpotCount = 260;
constexpr int32_t kPracticeSpotCount = 24;
constexpr int32_t kWanderingSpotCount = 24;
// The maps of the event spots, twenty spots each.
constexpr int32_t kEventSpotMaps = 13;
constexpr int32_t kEventSpotsPerMap = 20;

// Spot n (1..260); nullptr outside.
const TEventSpot* EventSpot(int32_t n);
// The first event spot (1..260) at (x, y); 0 for none.
int32_t EventSpotAt(int32_t x, int32_t y);
// Spot n (1..24) of map 2885; nullptr outside.
const TPracticeSpot* PracticeSpot(int32_t n);
// The practice spot (1..24) at (x, y); 0 for none.
int32_t PracticeSpotAt(int32_t x, int32_t y);
// Wandering spot n (1..24); nullptr outside.
const TEventSpot* WanderingSpot(int32_t n);
// The first wandering spot on the map; nullptr for none.
const TEventSpot* WanderingSpotOnMap(uint16_t map);
// The player directory's placed-NPC record of a kind: 0..4 for
// 59000-59004 and 5..18 for 59011-59024 (the event spots' NPCs), 19 for
// 60234 and 20 for 60235 (the tournament's); -1 for another kind.
int32_t PlacedNpcRecordOf(int32_t kind);
// The last record the event spots' NPCs use.
constexpr int32_t kLastEventSpotRecord = 18;
// Whether one of the event spots lies on the map (the maps where NPCs
// 59000-59004 and 59011-59024 may stand).
bool IsEventSpotMap(uint16_t map);
