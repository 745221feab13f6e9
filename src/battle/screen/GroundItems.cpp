// The items lying on battle cells, drawn flat under the fighters. Most
// battles show them only once the server has announced items (the
// overlay flag); the flag-and-supply battles, the guardian battle and the
// bomb field of war kind 15 always show their own items.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/Tqo_DXSurItemDB.h"
#include "world/ItemTable.h"
#include "world/Tqo_Role.h"

namespace ground_items {

constexpr uint16_t kNameColour = 0xFFE0;
constexpr int32_t kNameLineHeight = 15;
constexpr int32_t kMarkedItemsMap = 1736603;

bool OnScreen(int32_t x, int32_t y) { return x >= -96 && x <= 899 && y >= -32 && y <= 699; }
bool IsCampItem(uint16_t id) { return id >= 58027 && id <= 58030; }

// Writes the cell's screen position from its anchor and the view; false
// when the cell is off the screen then.
bool Place(const TVH_Fight& f, TBattleCell& cell) {
  cell.screenX = static_cast<int32_t>(static_cast<uint32_t>(cell.anchorX) + static_cast<uint32_t>(f.viewX));
  cell.screenY = static_cast<int32_t>(static_cast<uint32_t>(cell.anchorY) + static_cast<uint32_t>(f.viewY));
  cell.onScreen = OnScreen(cell.screenX, cell.screenY) ? 1 : 0;
  return cell.onScreen != 0;
}

void DrawItem(const TVH_Fight& f, int32_t value, uint16_t id, int32_t x, int32_t y) {
  if (ItemPictureDB) ItemPictureDB->DrawGroundPicture(x, y, 1, value, id, f.mouseX, f.mouseY);
}

// A name centred over the cell, 8 pixels a byte.
void DrawName(TVH& vh, const std::string& name, int32_t x, int32_t y) {
  vh.DrawStyledText(1, x - 4 * static_cast<int32_t>(name.size()) + 48, y, name, kNameLineHeight, kNameColour);
}

bool InPlay(const TVH_Fight& f, int32_t row, int32_t col) {
  const TTerrainCell* t = f.TerrainAt(row, col);
  return t && t->inPlay != 0;
}

// The flag cell, then (once the model keeps them) the supply cells.
void DrawFlagCell(const TVH_Fight& f) {
  const TVH_Fight::TItemCell c = f.itemCellA;
  if (!InPlay(f, c.row, c.col)) return;
  const TBattleCell* cell = f.CellAt(c.row, c.col);
  if (!cell || !cell->onScreen || cell->itemId == 0) return;
  DrawItem(f, cell->itemWord, cell->itemId, cell->screenX + 29, cell->screenY - 6);
}

// The bomb field of war kind 15: the role's two codes of each cell.
constexpr uint16_t kFirstCodeItems[10] = {0, 0, 0, 0, 58028, 58029, 58030, 58031, 0, 58027};
constexpr const char* kFirstCodeNames[10] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                             "特制炸弹",  "疯狂炸弹",  "遥控炸弹",  nullptr, "普通炸弹"};
constexpr uint16_t kSecondCodeItems[10] = {0, 28055, 28056, 28059, 28060, 28042, 28043, 28036, 26022, 58027};

void DrawBombField(TVH& vh, TVH_Fight& f, int32_t n) {
  if (!Role) return;
  const int32_t side = static_cast<int32_t>(Role->BattleCellMarks.size());
  for (int32_t i = 0; i < n && i < side; ++i) {
    for (int32_t j = 0; j < n && j < side; ++j) {
      if (!InPlay(f, i, j)) continue;
      TBattleCell* cell = f.CellAt(i, j);
      if (!cell || !cell->onScreen) continue;
      const TBattleCellMark& codes = Role->BattleCellMarks[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (codes.Mark < 10 && kFirstCodeItems[codes.Mark] != 0) {
        if (!Place(f, *cell)) continue;
        DrawItem(f, 0, kFirstCodeItems[codes.Mark], cell->screenX + 29, cell->screenY - 5);
        if (f.gmViewFlag && kFirstCodeNames[codes.Mark])
          DrawName(vh, kFirstCodeNames[codes.Mark], cell->screenX, cell->screenY);
      }
      if (codes.ItemMark >= 1 && codes.ItemMark <= 9) {
        if (!Place(f, *cell)) continue;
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
    for (int32_t e = 0; e < 100; ++e) {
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
      if (cell->itemId != 0 && Place(f, *cell)) {
        if (!IsCampItem(cell->itemId))
          DrawItem(f, cell->itemWord, cell->itemId, cell->screenX + 29, cell->screenY - 6);
        else if (cell->itemWord == ownCamp)
          DrawItem(f, cell->itemWord, cell->itemId, cell->screenX + 29, cell->screenY);
      }
      const uint8_t mark = marks ? marked[static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)] : 0;
      if (mark != 0) {
        const TCellMark* m = f.CellMarkAt(2, mark - 1);
        if (m && Place(f, *cell))
          DrawItem(f, 0, static_cast<uint16_t>(m->picture), cell->screenX + 29, cell->screenY - 6);
      }
    }
  }
}

}  // namespace ground_items

// Least version: the supply cells of war kinds 5 and 7 and the ten item slots of war kind 13 are not drawn (the battle model keeps neither list yet)
void TVH::DrawGroundItems() {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.cells.empty() || f.terrain.empty()) return;
  const int32_t n = static_cast<int32_t>(f.areaSizeMinus1) + 1;
  switch (f.warKind) {
    case 5:
    case 7: ground_items::DrawFlagCell(f); break;
    case 13: break;
    case 15: ground_items::DrawBombField(*this, f, n); break;
    default:
      if (f.cellOverlayShown) ground_items::DrawAnnouncedItems(f, n);
  }
}
