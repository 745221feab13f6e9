#pragma once
// One character on the current map.
#include <cstdint>

class Tqo_Man {
 public:
  explicit Tqo_Man(int32_t id = 0) : Id(id) {}

  // Position in map pixels.
  int32_t X() const { return FX; }
  int32_t Y() const { return FY; }
  void SetX(int32_t x) { FX = x; }
  void SetY(int32_t y) { FY = y; }

  int32_t Id = 0;      // character id (the own character's is that of Tqo_Role)
  uint16_t MapNo = 0;  // map the character is on

 private:
  int32_t FX = 0;
  int32_t FY = 0;
};
