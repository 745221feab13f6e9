#pragma once
// The sea-headquarters map's equipment (towers, gates, mines) and the mark
// of the headquarters zone, as the ship manager keeps them for the gates
// and the explosive ship's contact test.
#include <cstdint>

// Least version: the records only; the equipment list message does not fill them yet and nothing steps, fires or draws
struct Tmek_SeaZoneEqu {
  int32_t X = 0, Y = 0;
  uint32_t Look = 0;
  uint8_t Kind = 0;
  bool Active = false;
  // The two regions a contact is tested against (left, top, right, bottom).
  int32_t Region[2][4] = {};
};

struct Tmek_SeaZoneMark {
  int32_t Region[4] = {};
};
