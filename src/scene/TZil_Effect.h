#pragma once
// An entry of the scene's effect queue. It holds only the effect's type;
// no effect is run.
#include <cstdint>

// Least version: only the effect type; map-event effects are not run
struct TZil_Effect {
  uint8_t EffType = 0;  // the effect's type
};
