#include "sea/model/NpcShipRules.h"

#include <algorithm>

uint8_t NpcShipKind(int32_t id) {
  const int32_t k = id % 10;
  return k >= 1 && k <= 6 ? static_cast<uint8_t>(k) : 0;
}

uint16_t NpcMaxDurability(uint8_t kind) { return kind >= 1 && kind <= 6 ? static_cast<uint16_t>(500 * kind) : 0; }

uint8_t NpcGunCount(uint8_t kind) { return kind >= 1 && kind <= 6 ? static_cast<uint8_t>((kind + 1) / 2) : 0; }

TSeaArea4 ClampedSeaArea(int32_t x, int32_t y, int32_t halfWidth, int32_t halfHeight) {
  TSeaArea4 a{x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
  a.Left = std::max(a.Left, 0);
  a.Top = std::max(a.Top, 0);
  if (a.Right > 12799) a.Right = 12750;
  if (a.Bottom > 9599) a.Bottom = 9550;
  return a;
}
