#pragma once
#include <cstdint>

// A listed layer-3 element of a scene map and its depth key.
struct TSceneElement {
  int32_t Index = 0;
  int32_t DepthKey = 0;
};
