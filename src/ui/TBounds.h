#pragma once
// A rectangle as owners give the places of a control's parts: left, top,
// width, height.
#include <cstdint>

struct TBounds {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};
