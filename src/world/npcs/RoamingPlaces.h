#pragma once
// The 104 places where the server may put the two roaming NPCs (kinds
// 60234 and 60235): map number and map point. The server names a place by
// its point only, so no two places share a point. The same table is
// written out in docs/formats.md; the loopback test server reads it here.
#include <cstdint>

struct TRoamingPlace {
  uint16_t Map;
  int16_t X, Y;
};

constexpr int kRoamingPlaces = 104;
// Place 0..103; the table's first place for any other index.
const TRoamingPlace& RoamingPlaceAt(int index);
// The first place at the point, or nullptr.
const TRoamingPlace* RoamingPlaceAtPoint(int32_t x, int32_t y);
