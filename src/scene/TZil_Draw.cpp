#include "scene/TZil_Draw.h"

#include <cstddef>
#include <utility>

TZil_Draw* Zil_Draw = nullptr;

namespace {

bool GridBlocked(const std::vector<uint8_t>& grid, int32_t width, int32_t height, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return true;
  const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  return i < grid.size() && grid[i] != 0;
}

}  // namespace

void TZil_Draw::SetWalkGrid(int32_t columns, int32_t rows, std::vector<uint8_t> cells) {
  columns_ = columns < 0 ? 0 : columns;
  rows_ = rows < 0 ? 0 : rows;
  cells_ = std::move(cells);
  walkKnown_ = true;
}

void TZil_Draw::SetShipGrid(int32_t width, int32_t height, std::vector<uint8_t> points) {
  shipWidth_ = width < 0 ? 0 : width;
  shipHeight_ = height < 0 ? 0 : height;
  ship_ = std::move(points);
  shipKnown_ = true;
}

bool TZil_Draw::IsCellBlocked(int32_t column, int32_t row) const {
  return walkKnown_ && GridBlocked(cells_, columns_, rows_, column, row);
}

bool TZil_Draw::IsShipBlockedAt(int32_t x, int32_t y) const {
  return shipKnown_ && GridBlocked(ship_, shipWidth_, shipHeight_, x, y);
}

bool TileCellBlockedAt(int32_t x, int32_t y) {
  return Zil_Draw && Zil_Draw->IsCellBlocked(x / TZil_Draw::kWalkCell, y / TZil_Draw::kWalkCell);
}
