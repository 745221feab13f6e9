// The isometric grid's geometry: a cell is a 96 x 32 diamond; a step along
// the column moves it 48 right and 16 down, a step along the row 48 left
// and 16 down. The battle grid and the home grid both use it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/model/TVH.h"

namespace {

constexpr int32_t kHalfWidth = 48, kWidth = 96, kHeight = 32, kHalfHeight = 16;
constexpr int32_t kMostAreaSize = 250;

// 64-bit: a view or a pointer far off the map must not overflow.
int64_t X0(int64_t row, int64_t col, int64_t ox, int64_t w) { return ox + w / 2 + (col - row) * kHalfWidth - kWidth; }
int64_t Y0(int64_t row, int64_t col, int64_t oy, int64_t h) { return oy - h / 2 + (row + col) * kHalfHeight; }

// The nearest whole number, a half to the even neighbour; a point far past
// the grid (a pointer near the 32-bit ends) is held a million cells out,
// which no grid reaches.
int32_t BattleGridNearest(double v) {
  constexpr double kFar = 1e6;
  return static_cast<int32_t>(std::nearbyint(std::clamp(v, -kFar, kFar)));
}

}  // namespace

TVH::TPoint TVH::CellToScreen(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h) {
  // Screen arithmetic wraps as 32-bit values do.
  return {static_cast<int32_t>(static_cast<uint32_t>(X0(row, col, ox, w) + kHalfWidth)),
          static_cast<int32_t>(static_cast<uint32_t>(Y0(row, col, oy, h) + kHalfHeight))};
}

bool TVH::PointInCell(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t px,
                      int32_t py) {
  const int64_t x0 = X0(row, col, ox, w), y0 = Y0(row, col, oy, h);
  if (!(x0 < px && px < x0 + kWidth && y0 < py && py < y0 + kHeight)) return false;
  const int32_t dx = static_cast<int32_t>(px - x0), dy = static_cast<int32_t>(py - y0);
  // The slope constant is 0.333, not a third: the diamond's edges are drawn
  // with it.
  const double s = dx * 0.333 + dy;
  return 16 < s && s < 48 && dy * 3 - 48 < dx && dx < dy * 3 + 48;
}

TVH::TCell TVH::ScreenToCell(int32_t px, int32_t py, int32_t ox, int32_t oy, int32_t w, int32_t h) {
  const int32_t col = BattleGridNearest(py / 32.0 + px / 96.0 - oy / 32.0 - w / 192.0 + 3.0 * h / 192.0 - ox / 96.0);
  const int32_t row = BattleGridNearest(py / 16.0 - oy / 16.0 + h / 32.0 - col - 1);
  return ResolveCell(row, col, ox, oy, w, h, px, py);
}

TVH::TCell TVH::ResolveCell(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t px,
                            int32_t py) {
  if (!PointInCell(row, col, ox, oy, w, h, px, py)) {
    static constexpr int32_t kTries[8][2] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {1, 0}, {0, 1}};
    for (const auto& t : kTries) {
      if (PointInCell(row + t[0], col + t[1], ox, oy, w, h, px, py)) {
        row += t[0];
        col += t[1];
        break;
      }
    }
  }
  return {row < 0 ? 0 : row, col < 0 ? 0 : col};
}

int32_t TVH::NearestEven(double v) { return BattleGridNearest(v); }

bool TVH::IsCellInView(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t extraRows,
                       uint8_t pages) {
  const int64_t x = X0(row, col, ox, w), y = Y0(row, col, oy, h);
  return x >= -296 && x < 1000 && y >= -32 && y < int64_t{pages} * 600 + int64_t{extraRows} * kHeight;
}

uint8_t TVH::HeightToAreaSize(int32_t h) {
  // Heights of 4016 and more would give 251..255, past the 251-cell grids.
  if (h < 0) return 0;
  const int32_t size = h / 16;
  return static_cast<uint8_t>(size > kMostAreaSize ? kMostAreaSize : size);
}
