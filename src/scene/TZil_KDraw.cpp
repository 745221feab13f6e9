#include "scene/TZil_KDraw.h"

#include <algorithm>

#include "battle/model/TVH_Fight.h"

TZil_KDraw* Zil_KDraw = nullptr;
TROV_KDraw* ROV_KDraw = nullptr;

namespace {
int32_t ZilKDrawFloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

TZil_KDraw::TZil_KDraw() : blocked_(static_cast<size_t>(kSide * kSide), 0) {}

TDiamondCell TZil_KDraw::PointToCell(int32_t x, int32_t y) const {
  const int32_t v = y - kOriginY;
  // x - v = 96 row, x + v = 32 column at the centres.
  return {ZilKDrawFloorDiv(x - v + 48, 96), ZilKDrawFloorDiv(x + v + 16, 32)};
}

TPathPoint TZil_KDraw::CellToPoint(TDiamondCell cell) const {
  return {48 * cell.Row + 16 * cell.Column, kOriginY - 48 * cell.Row + 16 * cell.Column};
}

bool TZil_KDraw::IsCellBlocked(int32_t column, int32_t row) const {
  if (row < 0 || column < 0 || row >= kSide || column >= kSide) return true;
  return blocked_[static_cast<size_t>(row * kSide + column)] != 0;
}

void TZil_KDraw::SetBlocked(int32_t row, int32_t column, bool blocked) {
  if (row < 0 || column < 0 || row >= kSide || column >= kSide) return;
  blocked_[static_cast<size_t>(row * kSide + column)] = blocked ? 1 : 0;
}

void TZil_KDraw::ClearBlocked() { std::fill(blocked_.begin(), blocked_.end(), 0); }

void TZil_KDraw::LoadZone(int32_t map) {
  ZoneMap = map;
  ZoneItems.clear();
}

void TZil_KDraw::PlaceZoneItem(uint8_t kind, uint8_t column, uint8_t row) { ZoneItems.push_back({kind, column, row}); }

TZil_KDraw* DiamondRenderer(uint8_t sceneMode) {
  if (sceneMode == 8) return ROV_KDraw;
  return Zil_KDraw;
}

void TZil_KDraw::DrawItem(size_t index, int32_t ox, int32_t oy, uint8_t light) {
  DrawnItems.push_back(std::to_string(index) + " " + std::to_string(ox) + " " + std::to_string(oy));
  DrawnItemLights.push_back(light);
}

void TZil_KDraw::DrawCell(int32_t row, int32_t column, int32_t ox, int32_t oy) {
  DrawnCells.push_back(std::to_string(row) + " " + std::to_string(column) + " " + std::to_string(ox) + " " +
                       std::to_string(oy));
}

void TZil_KDraw::ItemsAt(int32_t row, int32_t column) {
  FoundCount = 0;
  FoundItems.clear();
  if (!VH_Fight || row < 0 || column < 0 || row >= TVH_Fight::kTerrainSide || column >= TVH_Fight::kTerrainSide)
    return;
  const TVH_Fight& f = *VH_Fight;
  // Only the objects of the count are placed; a negative count places none.
  const int64_t count = std::min<int64_t>({int64_t{f.objectCount}, int64_t{TVH_Fight::kObjects},
                                           static_cast<int64_t>(f.objects.size())});
  for (int64_t i = 0; i < count; ++i) {
    const TBattleObject& o = f.objects[static_cast<size_t>(i)];
    if (!o.inUse) continue;
    // The footprint: footRows rows and footCols columns ending at the anchor.
    const int64_t r = row, c = column;
    if (r > o.anchorRow || c > o.anchorCol) continue;
    if (r <= int64_t{o.anchorRow} - o.footRows || c <= int64_t{o.anchorCol} - o.footCols) continue;
    FoundItems.push_back(static_cast<int32_t>(i));
  }
  FoundCount = static_cast<int32_t>(FoundItems.size());
}
