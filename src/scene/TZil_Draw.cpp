#include "scene/TZil_Draw.h"

#include <cstddef>
#include <utility>

#include "media/TRect.h"
#include "world/TMapDrawSink.h"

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

namespace {
constexpr uint16_t kTileGround = 0x4A67;      // a dusty green-brown
constexpr uint16_t kTileGridLines = 0x5AE9;
}  // namespace

void DrawFlatGround(int32_t viewLeft, int32_t viewTop, uint16_t ground, uint16_t lines) {
  constexpr int32_t kWidth = 800, kHeight = 600, kTile = TZil_Draw::kTile;
  TMapDrawSink& sink = DrawSink();
  sink.Fill(TRect{0, 0, kWidth, kHeight}, ground);
  // The first grid line at or right of (below) the screen's edge.
  const auto first = [](int32_t view) {
    int32_t r = view % kTile;
    if (r < 0) r += kTile;
    return r == 0 ? 0 : kTile - r;
  };
  for (int32_t x = first(viewLeft); x < kWidth; x += kTile) sink.Fill(TRect{x, 0, x + 1, kHeight}, lines);
  for (int32_t y = first(viewTop); y < kHeight; y += kTile) sink.Fill(TRect{0, y, kWidth, y + 1}, lines);
}

const std::vector<TTileObject>& TZil_Draw::DrawGround(int32_t viewLeft, int32_t viewTop) {
  DrawFlatGround(viewLeft, viewTop, kTileGround, kTileGridLines);
  return objects_;
}
