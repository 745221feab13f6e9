#pragma once
// The renderer of the guild headquarters.
// Today it draws nothing and holds no headquarters.
#include <cstdint>

// Least version: draws nothing and holds no headquarters
class TZil_KDraw {
 public:
  TZil_KDraw() = default;
};

extern TZil_KDraw* Zil_KDraw;
