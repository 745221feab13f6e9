// The battle grid's per-camp presence counters, the grid distance and the
// three cell-mark lists of the battle model.
#include <cstdlib>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"

namespace {

constexpr uint16_t kHeavy = 99, kLight = 1;
constexpr uint16_t kMostPresence = 65535;
constexpr uint8_t kCellPresenceAlways = 1, kOutsideStartZones = 0;

}  // namespace

uint16_t TVH_Fight::PresenceAt(int32_t row, int32_t col, uint8_t camp) const {
  if (camp >= kCamps || row < -1 || col < -1 || row >= kTerrainSide || col >= kTerrainSide) return 0;
  const auto& grid = presence_[camp];
  if (!grid) return 0;
  return grid[static_cast<size_t>(row + 1) * kCellSide + static_cast<size_t>(col + 1)];
}

void TVH_Fight::ChangeOneCell(bool add, uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint16_t amount) {
  // Negative cells are the border's, and a neighbour past the last row or
  // column (a fighter on row or column 250) lies outside the grid: both
  // are skipped.
  if (row < 0 || col < 0 || row >= kTerrainSide || col >= kTerrainSide) return;
  const TTerrainCell& t = *TerrainAt(row, col);
  if (mode == kOutsideStartZones) {
    if (t.startZone != 0) return;
  } else if (mode != kCellPresenceAlways) {
    return;
  }
  if (!add && t.inPlay == 0) return;
  auto& grid = presence_[camp];
  if (!grid) {
    if (!add) return;  // nothing counted for this camp yet
    grid = std::make_unique<uint16_t[]>(static_cast<size_t>(kCellSide) * kCellSide);
  }
  uint16_t& counter = grid[static_cast<size_t>(row + 1) * kCellSide + static_cast<size_t>(col + 1)];
  if (add) counter = static_cast<uint16_t>(counter + amount > kMostPresence ? kMostPresence : counter + amount);
  else counter = static_cast<uint16_t>(counter < amount ? 0 : counter - amount);
}

void TVH_Fight::ChangePresence(bool add, uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint8_t shape) {
  if (camp >= kCamps) {
    WriteErrorLog("battle model: camp " + std::to_string(camp) + " lies outside the presence counters");
    return;
  }
  ChangeOneCell(add, mode, row, col, camp, kHeavy);
  if (shape == 5 && !IsLargeWarKind()) shape = 0;
  auto block = [&](int32_t rows, int32_t cols) {
    for (int32_t r = row - rows + 1; r <= row; ++r)
      for (int32_t c = col - cols + 1; c <= col; ++c)
        if (r != row || c != col) ChangeOneCell(add, mode, r, c, camp, kHeavy);
  };
  switch (shape) {
    case 3: block(3, 3); break;
    case 4: block(2, 2); break;
    case 5: block(3, 2); break;
    default:
      ChangeOneCell(add, mode, row - 1, col, camp, kLight);
      ChangeOneCell(add, mode, row, col - 1, camp, kLight);
      ChangeOneCell(add, mode, row + 1, col, camp, kLight);
      ChangeOneCell(add, mode, row, col + 1, camp, kLight);
      break;
  }
}

void TVH_Fight::AddCellPresence(uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint8_t shape) {
  ChangePresence(true, mode, row, col, camp, shape);
}

void TVH_Fight::RemoveCellPresence(uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint8_t shape) {
  ChangePresence(false, mode, row, col, camp, shape);
}

int32_t TVH_Fight::GridDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return std::abs(x1 - x2) + std::abs(y1 - y2);
}

int32_t TVH_Fight::FindCellMark(uint8_t list, int32_t col, int32_t row) const {
  if (list < 1 || list > 3) return -1;
  const auto& entries = markLists_[list - 1];
  for (int32_t i = 0; i < kMarkEntries; ++i)
    if (entries[static_cast<size_t>(i)].col == col && entries[static_cast<size_t>(i)].row == row) return i;
  return -1;
}

void TVH_Fight::SetCellMark(uint8_t col, uint8_t row, bool remove, uint16_t picture, uint8_t list) {
  if (list < 1 || list > 3) return;
  auto& entries = markLists_[list - 1];
  int32_t& count = markCounts_[list - 1];
  if (!remove) {
    if (count >= kMarkEntries) {
      // A full list keeps its marks; the first refused add is logged.
      if (!markFullLogged_[list - 1])
        WriteErrorLog("battle model: cell-mark list " + std::to_string(list) + " is full; a mark was dropped");
      markFullLogged_[list - 1] = true;
      return;
    }
    entries[static_cast<size_t>(count)] = TCellMark{1, picture, col, row};
    ++count;
    return;
  }
  const int32_t found = FindCellMark(list, col, row);
  if (found < 0 || count <= 0) return;
  if (found >= count) return;  // a cleared entry that happens to match
  entries[static_cast<size_t>(found)] = entries[static_cast<size_t>(count - 1)];
  entries[static_cast<size_t>(count - 1)] = TCellMark{};
  --count;
}

void TVH_Fight::SetCellMarkPicture(uint8_t list, int32_t entry, int32_t picture) {
  if (list < 1 || list > 3 || entry < 0 || entry >= kMarkEntries) {
    WriteErrorLog("battle model: mark entry " + std::to_string(entry) + " of list " + std::to_string(list) +
                  " lies outside the lists");
    return;
  }
  markLists_[list - 1][static_cast<size_t>(entry)].picture = picture;
}

const TCellMark* TVH_Fight::CellMarkAt(uint8_t list, int32_t entry) const {
  if (list < 1 || list > 3 || entry < 0 || entry >= kMarkEntries) {
    WriteErrorLog("battle model: mark entry " + std::to_string(entry) + " of list " + std::to_string(list) +
                  " lies outside the lists");
    return nullptr;
  }
  return &markLists_[list - 1][static_cast<size_t>(entry)];
}

int32_t TVH_Fight::CellMarkCount(uint8_t list) const { return list >= 1 && list <= 3 ? markCounts_[list - 1] : 0; }
