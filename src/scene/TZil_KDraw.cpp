#include "scene/TZil_KDraw.h"

#include <algorithm>

#include "battle/model/TVH_Fight.h"
#include "scene/TROV_KDraw.h"

TZil_KDraw* Zil_KDraw = nullptr;

TZil_KDraw::TZil_KDraw(TConfig config) : TKCellGrid(config) {
  if (config == TConfig::Headquarters) OpenArea = {0, 0, kCells - 1, kCells - 1};
  ClearBlocked();
}

void TZil_KDraw::ClearBlocked() {
  for (int32_t u = 0; u < kCells; ++u)
    for (int32_t v = 0; v < kCells; ++v) SetCellBlocked(u, v, false);
}

void TZil_KDraw::LoadZone(int32_t map) {
  ZoneMap = map;
  ZoneItems.clear();
}

void TZil_KDraw::PlaceZoneItem(uint8_t kind, uint8_t column, uint8_t row) { ZoneItems.push_back({kind, column, row}); }

TKCellGrid* DiamondRenderer(uint8_t sceneMode) {
  if (sceneMode == 8 || sceneMode == 9) return ROV_KDraw;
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
