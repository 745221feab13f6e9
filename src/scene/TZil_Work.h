#pragma once
// The gathering work of the own character on the map.
// Today no work is done; the work steps only count their calls.
#include <cstdint>

// Least version: no work is done; the work steps only count their calls
class TZil_Work {
 public:
  void WorkStep(int32_t /*tool*/, int32_t /*value*/, uint8_t /*workByte*/) { ++WorkSteps; }
  void AreaStep() { ++AreaSteps; }
  int32_t WorkSteps = 0;
  int32_t AreaSteps = 0;
};

extern TZil_Work* Zil_Work;
