#pragma once
// Small animated decorations a map effect puts on the scene: the volley of
// arrows and the mechanism trap next to the NPC that set it off. Each is a
// plain object in a global of its own (nil when none), made by the effect
// that starts it; today they keep their state and are not drawn.
#include <cstdint>

// Least version: made active; no arrow pictures, flight or drawing
class Tmek_MovingArrow {
 public:
  uint8_t Active = 1;
};

// Least version: keeps its kind and map position; no frames are loaded or drawn
class Tmek_MovinGjiguan {
 public:
  // Makes the trap global (a trap already there is replaced) with the kind
  // (1-10) and the map position.
  static Tmek_MovinGjiguan& Create(uint8_t kind, int32_t x, int32_t y);
  uint8_t Active = 1;
  uint8_t Kind = 0;
  int32_t X = 0;
  int32_t Y = 0;
  uint32_t LastStep = 0;
  uint8_t Frame = 0;
};

extern Tmek_MovingArrow* MovingArrow;
extern Tmek_MovinGjiguan* MovinGjiguan;
