// The items lying on battle cells, drawn flat under the fighters. Most
// battles show them only once the server has announced items (the
// overlay flag); the flag-and-supply battles (war kinds 5 and 7), the
// guardian battle's ten item slots (war kind 13) and the bomb field of war
// kind 15 always show their own items. Camp items (58027-58030) show only
// to the players of the camp written in their item value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/Tqo_DXSurItemDB.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace ground_items {

constexpr uint16_t kNameColour = 0xFFE0;
constexpr int32_t kNameLineHeight = 15;
constexpr int32_t kMarkedItemsMap = 1736603;
constexpr int32_t kLastCell = TVH_Fight::kTerrainSide - 1;

bool IsCampItem(uint16_t id) { return id >= 58027 && id <= 58030; }

// The cell (row, col) of the grid's capacity; nullptr outside it (a bad
// record must not reach the model's logged lookups every frame).
TBattleCell* CellIn(TVH_Fight& f, int32_t row, int32_t col) {
  if (row < 0 || row > kLastCell || col < 0 || col > kLastCell) return nullptr;
  return f.CellAt(row, col);
}

bool InPlay(const TVH_Fight& f, int32_t row, int32_t col) {
  const TTerrainCell* t = f.TerrainAt(row, col);
  return t && t->inPlay != 0;
}

// Writes the cell's screen position from its anchor and the view (32-bit
// sums that wrap, as a far view must not overflow).
void Place(const TVH_Fight& f, TBattleCell& cell) {
  cell.screenX = static_cast<int32_t>(static_cast<uint32_t>(cell.anchorX) + static_cast<uint32_t>(f.viewX));
  cell.screenY = static_cast<int32_t>(static_cast<uint32_t>(cell.anchorY) + static_cast<uint32_t>(f.viewY));
}

// Places the cell and tests it for the screen again (the flag is
// rewritten); true while it is still on the screen.
bool PlaceAndTest(TVH_Fight& f, TBattleCell& cell, int32_t row, int32_t col) {
  Place(f, cell);
  return f.CellOnScreen(row, col);
}

void DrawItem(const TVH_Fight& f, int32_t value, uint16_t id, int32_t x, int32_t y) {
  if (ItemPictureDB) ItemPictureDB->DrawGroundPicture(x, y, 1, value, id, f.mouseX, f.mouseY);
}

// A name centred over the cell, 8 pixels a byte.
void DrawName(TVH& vh, const std::string& name, int32_t x, int32_t y) {
  vh.DrawStyledText(1, x - 4 * static_cast<int32_t>(name.size()) + 48, y, name, kNameLineHeight, kNameColour);
}

// War kinds 5 and 7: the flag cell, then the supply cells, whose camp items
// show to their own camp.
void DrawFlagCell(TVH_Fight& f) {
  const TVH_Fight::TItemCell c = f.itemCellA;
  if (!InPlay(f, c.row, c.col)) return;
  const TBattleCell* cell = CellIn(f, c.row, c.col);
  if (!cell || !cell->onScreen || cell->itemId == 0) return;
  DrawItem(f, cell->itemWord, cell->itemId, cell->screenX + 29, cell->screenY - 6);
}

void DrawSupplyCells(TVH_Fight& f) {
  const uint8_t ownCamp = f.sideA[0].camp;
  const size_t count = std::min(f.supplyCells.size(), TVH_Fight::kSupplyCells);
  for (size_t k = 0; k < count; ++k) {
    const TVH_Fight::TSupplyCell c = f.supplyCells[k];
    if (!InPlay(f, c.row, c.col)) continue;
    const TBattleCell* cell = CellIn(f, c.row, c.col);
    if (!cell || !cell->onScreen || !IsCampItem(cell->itemId) || cell->itemWord != ownCamp) continue;
    DrawItem(f, 0, cell->itemId, cell->screenX + 29, cell->screenY);
  }
}

// War kind 13: the ten item slots; their names while the control key is held.
void DrawItemSlots(TVH& vh, TVH_Fight& f) {
  for (const TVH_Fight::TWarItemSlot& slot : f.warItemSlots) {
    if (slot.itemId == 0) continue;
    TBattleCell* cell = CellIn(f, slot.row, slot.col);
    if (!cell || !cell->onScreen) continue;
    Place(f, *cell);
    DrawItem(f, 0, slot.itemId, cell->screenX + 29, cell->screenY - 5);
    if (f.gmViewFlag) DrawName(vh, ItemNameOf(slot.itemId), cell->screenX, cell->screenY);
  }
}

// The bomb field of war kind 15: the role's two codes of each cell, both
// at the same point (the second over the first).
constexpr uint16_t kFirstCodeItems[10] = {0, 0, 0, 0, 58028, 58029, 58030, 58031, 0, 58027};
constexpr const char* kFirstCodeNames[10] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                             "特制炸弹",  "疯狂炸弹",  "遥控炸弹",  nullptr, "普通炸弹"};
constexpr uint16_t kSecondCodeItems[10] = {0, 28055, 28056, 28059, 28060, 28042, 28043, 28036, 26022, 58027};

void DrawBombField(TVH& vh, TVH_Fight& f, int32_t n) {
  if (!Role) return;
  // The role's field map covers rows and columns 0..150 only.
  const int32_t side = std::min(n, static_cast<int32_t>(Role->BattleCellMarks.size()));
  for (int32_t i = 0; i < side; ++i) {
    for (int32_t j = 0; j < side; ++j) {
      if (!InPlay(f, i, j)) continue;
      TBattleCell* cell = f.CellAt(i, j);
      if (!cell || !cell->onScreen) continue;
      const TBattleCellMark& codes = Role->BattleCellMarks[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (codes.Mark < 10 && kFirstCodeItems[codes.Mark] != 0) {
        Place(f, *cell);
        DrawItem(f, 0, kFirstCodeItems[codes.Mark], cell->screenX + 29, cell->screenY - 5);
        if (f.gmViewFlag && kFirstCodeNames[codes.Mark])
          DrawName(vh, kFirstCodeNames[codes.Mark], cell->screenX, cell->screenY);
      }
      if (codes.ItemMark >= 1 && codes.ItemMark <= 9) {
        Place(f, *cell);
        const uint16_t id = kSecondCodeItems[codes.ItemMark];
        DrawItem(f, 0, id, cell->screenX + 29, cell->screenY - 5);
        if (f.gmViewFlag)
          DrawName(vh, codes.ItemMark == 9 ? std::string("普通炸弹") : ItemNameOf(id), cell->screenX, cell->screenY);
      }
    }
  }
}

// Every other battle, once items were announced.
void DrawAnnouncedItems(TVH_Fight& f, int32_t n) {
  // 1 + the entry of the first active mark of list 2 on each cell.
  std::vector<uint8_t> marked;
  const bool marks = f.warKind == 14 && f.battleMapId == kMarkedItemsMap;
  if (marks) {
    marked.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0);
    for (int32_t e = 0; e < TVH_Fight::kMarkEntries; ++e) {
      const TCellMark* m = f.CellMarkAt(2, e);
      if (!m || !m->inUse || m->row < 0 || m->row >= n || m->col < 0 || m->col >= n) continue;
      uint8_t& slot = marked[static_cast<size_t>(m->row) * static_cast<size_t>(n) + static_cast<size_t>(m->col)];
      if (slot == 0) slot = static_cast<uint8_t>(e + 1);
    }
  }
  const uint8_t ownCamp = f.sideA[0].camp;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      if (!InPlay(f, i, j)) continue;
      TBattleCell* cell = f.CellAt(i, j);
      if (!cell || !cell->onScreen) continue;
      if (cell->itemId != 0 && PlaceAndTest(f, *cell, i, j)) {
        if (!IsCampItem(cell->itemId))
          DrawItem(f, cell->itemWord, cell->itemId, cell->screenX + 29, cell->screenY - 6);
        else if (cell->itemWord == ownCamp)
          DrawItem(f, cell->itemWord, cell->itemId, cell->screenX + 29, cell->screenY);
      }
      const uint8_t mark = marks ? marked[static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)] : 0;
      const TCellMark* m = mark != 0 ? f.CellMarkAt(2, mark - 1) : nullptr;
      if (m) {
        Place(f, *cell);
        DrawItem(f, 0, static_cast<uint16_t>(m->picture), cell->screenX + 29, cell->screenY - 6);
      }
    }
  }
}

}  // namespace ground_items

void TVH::DrawGroundItems() {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.cells.empty() || f.terrain.empty()) return;
  const int32_t n = static_cast<int32_t>(f.areaSizeMinus1) + 1;
  switch (f.warKind) {
    case 5:
    case 7:
      ground_items::DrawFlagCell(f);
      ground_items::DrawSupplyCells(f);
      break;
    case 13: ground_items::DrawItemSlots(*this, f); break;
    case 15: ground_items::DrawBombField(*this, f, n); break;
    default:
      if (f.cellOverlayShown) ground_items::DrawAnnouncedItems(f, n);
  }
}
