#include "core/Tqo_CacheArray.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace {

void EmptyPicture(Tqo_CahPic* picture) {
  if (!picture) return;
  picture->Key = 0;
  SetCahPicFlags(*picture, 0);
}

// The amount `delta` as a rotation of `size` places to the left: the new
// place i takes what was at (i + delta) mod size.
ptrdiff_t LeftRotation(int32_t delta, int32_t size) {
  int32_t r = delta % size;
  return r < 0 ? r + size : r;
}

}  // namespace

void SetCahPicFlags(Tqo_CahPic& picture, uint8_t value) { picture.LayerFlags.fill(value); }

void Tqo_CacheArray::SetSize(int32_t columns, int32_t rows) {
  if (columns < 3 || rows < 3) throw std::invalid_argument("invalid row, col");
  Columns = columns;
  Rows = rows;
  cells_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), TCacheCell{});
}

size_t Tqo_CacheArray::At(int32_t x, int32_t y) const {
  if (x < 0 || x >= Columns || y < 0 || y >= Rows) throw std::out_of_range("invalid index");
  return static_cast<size_t>(x) * static_cast<size_t>(Rows) + static_cast<size_t>(y);
}

void Tqo_CacheArray::SetCellObject(int32_t x, int32_t y, Tqo_CahPic* picture) { cells_[At(x, y)].Picture = picture; }

void Tqo_CacheArray::SetCellState(int32_t x, int32_t y, uint8_t state) { cells_[At(x, y)].State = state; }

const TCacheCell& Tqo_CacheArray::GetCell(int32_t x, int32_t y) const { return cells_[At(x, y)]; }

void Tqo_CacheArray::Reset(int32_t x, int32_t y) {
  OriginX = x;
  OriginY = y;
  for (TCacheCell& c : cells_) c.State = 0;
}

void Tqo_CacheArray::ResetKeep(int32_t x, int32_t y) {
  Reset(x, y);
  for (TCacheCell& c : cells_) EmptyPicture(c.Picture);
}

void Tqo_CacheArray::ScrollTo(int32_t x, int32_t y) { Scroll(x, y, false); }

void Tqo_CacheArray::ScrollToReload(int32_t x, int32_t y) { Scroll(x, y, true); }

void Tqo_CacheArray::Scroll(int32_t x, int32_t y, bool reload) {
  const int64_t dx = int64_t{x} - OriginX;
  const int64_t dy = int64_t{y} - OriginY;
  if (cells_.empty()) {
    OriginX = x;
    OriginY = y;
    return;
  }
  if (dx >= Columns || -dx >= Columns || dy >= Rows || -dy >= Rows) {
    if (reload) ResetKeep(x, y);
    else Reset(x, y);
    return;
  }
  // New window cell (i, j) shows what old cell (i + dx, j + dy) showed. A
  // cyclic turn of the columns by dx and of each column by dy puts every
  // kept record there, and the records that wrap round are exactly those
  // that left, landing on the positions that became visible.
  const auto sdx = static_cast<int32_t>(dx), sdy = static_cast<int32_t>(dy);
  const ptrdiff_t rows = Rows;
  std::rotate(cells_.begin(), cells_.begin() + LeftRotation(sdx, Columns) * rows, cells_.end());
  const ptrdiff_t turn = LeftRotation(sdy, Rows);
  for (int32_t i = 0; i < Columns; ++i) {
    auto column = cells_.begin() + i * rows;
    std::rotate(column, column + turn, column + rows);
  }
  for (int32_t i = 0; i < Columns; ++i) {
    const bool newColumn = i + sdx < 0 || i + sdx >= Columns;
    for (int32_t j = 0; j < Rows; ++j) {
      if (!newColumn && j + sdy >= 0 && j + sdy < Rows) continue;
      TCacheCell& c = cells_[static_cast<size_t>(i) * static_cast<size_t>(Rows) + static_cast<size_t>(j)];
      c.State = 0;
      if (reload) EmptyPicture(c.Picture);
    }
  }
  OriginX = x;
  OriginY = y;
}
