#include "battle/model/GroundItemCells.h"

#include "battle/model/BattleAiServices.h"
#include "battle/model/TVH_Fight.h"

namespace ground_item_cells {

constexpr uint16_t kWarKind7Item = 24025;
constexpr uint16_t kItemB = 40421, kItemC = 40422;
constexpr int32_t kHighestCell = 250;

TBattleCell* CellOf(int32_t row, int32_t col) {
  if (!VH_Fight || row < 0 || col < 0 || row > kHighestCell || col > kHighestCell) return nullptr;
  return VH_Fight->CellAt(row, col);
}

TVH_Fight::TItemCell At(int32_t row, int32_t col) {
  return TVH_Fight::TItemCell{static_cast<uint8_t>(row), static_cast<uint8_t>(col)};
}

}  // namespace ground_item_cells

bool IsTallyItem(uint16_t itemId) {
  return (itemId >= 40421 && itemId <= 40425) || (itemId >= 33731 && itemId <= 33733);
}

void NoteGroundItemPlaced(int32_t row, int32_t col) {
  namespace g = ground_item_cells;
  TBattleCell* cell = g::CellOf(row, col);
  if (!cell) return;
  TVH_Fight& f = *VH_Fight;
  const uint16_t item = cell->itemId;
  switch (f.warKind) {
    case 5:
      if (IsTallyItem(item)) {
        f.itemCellA = g::At(row, col);
        UpdateObjectReach();
      }
      break;
    case 7:
      if (item == g::kWarKind7Item) f.itemCellA = g::At(row, col);
      break;
    case 11:
    case 13:
      if (item == g::kItemB) f.itemCellB = g::At(row, col);
      if (item == g::kItemC) f.itemCellC = g::At(row, col);
      UpdateObjectReach();
      break;
    default:
      break;
  }
}

void NoteGroundItemTaken(int32_t row, int32_t col) {
  namespace g = ground_item_cells;
  TBattleCell* cell = g::CellOf(row, col);
  if (!cell) return;
  TVH_Fight& f = *VH_Fight;
  const uint16_t item = cell->itemId;
  switch (f.warKind) {
    case 5:
      if (IsTallyItem(item)) {
        f.itemCellA = {};
        cell->itemId = 0;
        UpdateObjectReach();
      }
      break;
    case 7:
      // War kind 7 records the cell again; its item cell is never cleared.
      if (item == g::kWarKind7Item) f.itemCellA = g::At(row, col);
      break;
    case 11:
    case 13:
      if (item == g::kItemB || item == g::kItemC) {
        cell->itemId = 0;
        UpdateObjectReach();
      }
      break;
    default:
      break;
  }
}
