#pragma once
// One effect of a map event, as the scene's effect queue holds it.
#include <cstdint>

struct TZil_Effect {
  uint8_t EffType = 0;  // the effect's type
};
