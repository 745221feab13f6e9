#pragma once
// The renderer of home interiors.
// Today it draws nothing and holds no home.
#include <cstdint>

// Least version: draws nothing and holds no home
class TROV_KDraw {
 public:
  TROV_KDraw() = default;
};

extern TROV_KDraw* ROV_KDraw;
