#include "sea/model/ShipLanterns.h"

#include <algorithm>

int32_t LanternPictureIndex(uint8_t kind, uint8_t lightFrame) {
  const int32_t second = lightFrame != 0 ? 1 : 0;
  if (kind == 5 || kind == 6) return 0 + second;
  if (kind == 3 || kind == 4) return 2 + second;
  if (kind == 1 || kind == 2 || kind == 7 || kind == 8) return 4 + second;
  return -1;
}

bool ShowsLanterns(uint8_t shichen, bool sunk) { return !sunk && (shichen == 0 || shichen == 1 || shichen == 11); }

TLanternClip ClipLanternRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;
  const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
  const int32_t x1 = std::min(left + std::max(width, 0), kScreenWidth);
  const int32_t y1 = std::min(top + std::max(height, 0), kScreenHeight);
  if (x1 <= x0 || y1 <= y0) return {};
  return {false, x0 - left, y0 - top, x0, y0, x1 - x0, y1 - y0};
}
