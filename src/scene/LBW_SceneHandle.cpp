#include "scene/LBW_SceneHandle.h"

#include <algorithm>

#include "scene/TZil_Draw.h"

#include <cstddef>
#include <utility>

LBW_SceneHandle* SceneHandle = nullptr;

void LBW_SceneHandle::SetBlockGrid(int32_t columns, int32_t rows, std::vector<uint8_t> cells) {
  columns_ = columns < 0 ? 0 : columns;
  rows_ = rows < 0 ? 0 : rows;
  cells_ = std::move(cells);
  known_ = true;
}

bool LBW_SceneHandle::IsBlocked(int32_t row, int32_t column) const {
  if (!known_) return false;
  if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return true;
  const size_t i = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  return i < cells_.size() && cells_[i] != 0;
}

bool SceneCellBlockedAt(int32_t x, int32_t y) {
  return SceneHandle && SceneHandle->IsBlocked(y / LBW_SceneHandle::kSceneCell, x / LBW_SceneHandle::kSceneCell);
}

const std::vector<TSceneElement>& LBW_SceneHandle::DrawLowerLayers(int32_t viewLeft, int32_t viewTop) {
  constexpr uint16_t kSceneGround = 0x6B4D, kSceneGridLines = 0x7BCF;
  DrawFlatGround(viewLeft, viewTop, kSceneGround, kSceneGridLines);
  return elements_;
}

void LBW_SceneHandle::NearestFreePos(int32_t& x, int32_t& y) const {
  const int32_t column = x / kSceneCell, row = y / kSceneCell;
  if (!IsBlocked(row, column)) return;
  for (int32_t r = 1; r <= 10; ++r)
    for (int32_t dr = -r; dr <= r; ++dr)
      for (int32_t dc = -r; dc <= r; ++dc) {
        if (std::max(dr < 0 ? -dr : dr, dc < 0 ? -dc : dc) != r || IsBlocked(row + dr, column + dc)) continue;
        x = (column + dc) * kSceneCell + kSceneCell / 2;
        y = (row + dr) * kSceneCell + kSceneCell / 2;
        return;
      }
}

void LBW_SceneHandle::BlockStatueFootprint(int32_t sprite, int32_t x, int32_t y) {
  if (sprite < 41378 || sprite > 41390 || !known_ || x < 0 || y < 0) return;
  const int32_t row = y / kSceneCell, column = x / kSceneCell;
  const size_t cells = static_cast<size_t>(rows_) * static_cast<size_t>(columns_);
  if (cells_.size() < cells) cells_.resize(cells, 0);
  for (int32_t r = row - 6; r <= row + 1; ++r)
    for (int32_t c = column - 2; c <= column + 2; ++c)
      if (r >= 0 && r < rows_ && c >= 0 && c < columns_) cells_[static_cast<size_t>(r * columns_ + c)] = 1;
}
