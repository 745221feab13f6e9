// What lies on the battle field besides fighters and items: the remains of
// fallen fighters and the fallen marks, the cells' screen positions with
// war kind 19's flags, and the short-lived cell effects the battle
// messages start.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "battle/model/BattleEndRules.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_decorations {

constexpr int32_t kLastCell = TVH_Fight::kTerrainSide - 1;  // 250
constexpr uint8_t kNoMark = 2;                              // a fallen fighter that leaves nothing
constexpr int32_t kStandAction = 2;

// A position plus an offset, wrapping like the 32-bit sums the screen
// positions are (a far view must not overflow).
int32_t Shifted(int32_t base, int32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(offset));
}

// A fixed figure of the field: standing, facing the first direction, its
// frame running with the battle's frame counter so animated looks move.
void StandingFigure(const TVH_Fight& f, int32_t look, int32_t x, int32_t y) {
  DrawSink().Figure(TFigureRoutine::Figure, x, y, look, kStandAction, 0, f.animCounter, SpriteStyles::Ordinary,
                    nullptr);
}

// --- Ground marks -------------------------------------------------------------------

// One kind of remains: its picture slot, how many frames (rows) the strip
// has (1: a single frame), the frame's size and left edge in the strip, and
// where it lies from the cell's screen point.
struct TMarkLook {
  int32_t slot;
  uint8_t frames;
  int32_t w, h, left, dx, dy;
};

constexpr TMarkLook kBones{kSlotBone, 4, 160, 72, 0, -46, -17};
constexpr TMarkLook kRemains1{kSlotABone, 2, 60, 68, 0, 14, -17};
constexpr TMarkLook kRemains3{kSlotABone, 2, 54, 68, 57, 17, -19};
constexpr TMarkLook kRemains4{kSlotABone, 2, 83, 68, 110, 2, -13};
constexpr TMarkLook kRemains5{kSlotABone, 2, 72, 68, 195, 2, -13};
constexpr TMarkLook kRemains6{kSlotABone, 2, 132, 68, 266, -18, -13};
constexpr TMarkLook kBroken{kSlotBk916, 1, 105, 56, 0, -6, -12};

const TMarkLook* MarkLookOf(uint8_t kind) {
  switch (kind) {
    case 0: return &kBones;
    case 1: return &kRemains1;
    case 3: return &kRemains3;
    case 4: return &kRemains4;
    case 5: return &kRemains5;
    case 6: return &kRemains6;
    case 7:
    case 8: return &kBroken;
    default: return nullptr;
  }
}

// The remains of mark kind `kind` at the cell's screen point; the frame is
// the shared random number of `index`, so every client shows the same one.
void DrawMark(const TVH_Fight& f, uint8_t kind, uint8_t index, int32_t x, int32_t y) {
  const TMarkLook* look = MarkLookOf(kind);
  if (!look) return;
  const int32_t frame = look->frames > 1 ? f.SharedRandom(index, look->frames) : 0;
  DrawSlotKeyed(look->slot, StackedFrame(frame, look->w, look->h, look->left), Shifted(x, look->dx),
                Shifted(y, look->dy));
}

// The cell (row, col) when it lies within the grid and is marked on screen.
const TBattleCell* ShownCell(const TVH_Fight& f, int32_t row, int32_t col) {
  if (row < 0 || row > kLastCell || col < 0 || col > kLastCell) return nullptr;
  const TBattleCell* cell = f.CellAt(row, col);
  return cell && cell->onScreen ? cell : nullptr;
}

// --- Cell effects -------------------------------------------------------------------

constexpr int32_t kEffectFigure = 42007;
constexpr int32_t kEffectLastAge = 100;
constexpr int32_t kEffectRows = 151;     // rows and columns an effect may reach
constexpr int32_t kEffectRowLimit = 90;  // rows from here on show no effect

int32_t EffectReach(int32_t kind) {
  switch (kind) {
    case 5: return 7;
    case 6: return 8;
    case 7:
    case 9: return 4;
    default: return 0;
  }
}

// One cell of an effect's pattern: drawn when it lies within the grid (and
// the rows an effect reaches), is on screen, is plainly in play (first
// byte exactly 1) and lies above the effect row limit. Cells before row or
// column 0 are outside the grid and skipped.
void EffectCell(TVH_Fight& f, int32_t row, int32_t col) {
  const int32_t last = f.areaSizeMinus1;
  if (row < 0 || col < 0 || row >= kEffectRows || col >= kEffectRows || row > last || col > last) return;
  if (!f.CellOnScreen(row, col)) return;
  const TTerrainCell* t = f.TerrainAt(row, col);
  if (!t || t->inPlay != 1 || row >= kEffectRowLimit) return;
  const TBattleCell* cell = f.CellAt(row, col);
  if (!cell) return;
  StandingFigure(f, kEffectFigure, Shifted(Shifted(cell->anchorX, f.viewX), 50),
                 Shifted(Shifted(cell->anchorY, f.viewY), 50));
}

// A filled triangle of cells (dr, dc) with dr, dc >= 1 and dr + dc <= sum,
// stepping rows by rowStep and columns by colStep from the effect cell.
void EffectTriangle(TVH_Fight& f, int32_t row, int32_t col, int32_t rowStep, int32_t colStep, int32_t sum) {
  for (int32_t dr = 1; dr < sum; ++dr)
    for (int32_t dc = 1; dr + dc <= sum; ++dc) EffectCell(f, row + rowStep * dr, col + colStep * dc);
}

}  // namespace battle_decorations

void TVH::DrawGroundMarks() {
  namespace d = battle_decorations;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  if (f.cells.empty()) return;
  const int32_t count = std::min<int32_t>(int32_t{f.countA} + int32_t{f.countB}, TVH_Fight::kCombinedSlots);
  for (int32_t i = 0; i < count; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    // A fighter that escaped the field (a fled horse) is gone, remains and all.
    if (!h.inUse || !h.fallen || h.escaped || h.npcSizeUnits == d::kNoMark) continue;
    const TBattleCell* cell = d::ShownCell(f, h.cellY, h.cellX);
    if (!cell) continue;
    const uint8_t index = static_cast<uint8_t>(h.cellX + h.cellY + h.facing);
    d::DrawMark(f, h.npcSizeUnits, index, cell->screenX, cell->screenY);
  }
  for (const TFallenMark& m : f.fallenMarks) {
    if (m.cellX == 0 && m.cellY == 0) continue;
    const TBattleCell* cell = d::ShownCell(f, m.cellY, m.cellX);
    if (!cell) continue;
    d::DrawMark(f, m.sizeUnits, m.variant, cell->screenX, cell->screenY);
  }
}

void TVH::DrawWarFlags() {
  namespace d = battle_decorations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.cells.empty() || f.terrain.empty()) return;
  const Tqo_Man* own = f.warKind == 19 ? OwnMan() : nullptr;
  const uint16_t map = own ? own->MapNo : 0;
  const int32_t last = f.areaSizeMinus1;
  for (int32_t row = 0; row <= last; ++row) {
    for (int32_t col = 0; col <= last; ++col) {
      const TTerrainCell* t = f.TerrainAt(row, col);
      TBattleCell* cell = f.CellAt(row, col);
      if (!t || !cell || t->inPlay == 0) continue;
      cell->screenX = d::Shifted(cell->anchorX, f.viewX);
      cell->screenY = d::Shifted(cell->anchorY, f.viewY);
      if (!f.CellOnScreen(row, col) || f.warKind != 19) continue;
      const bool flag = (map == 17128 && col == 50 && row >= 38 && row <= 41) ||
                        (map == 17129 && col == 51 && row >= 70 && row <= 74);
      if (flag) d::StandingFigure(f, 10762, d::Shifted(cell->screenX, 40), d::Shifted(cell->screenY, 24));
    }
  }
}

void TVH::DrawCellEffects() {
  namespace d = battle_decorations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.CellEffect.empty()) return;
  const int32_t last = f.areaSizeMinus1;
  for (int32_t row = 0; row <= last; ++row) {
    for (int32_t col = 0; col <= last; ++col) {
      TCellEffect* e = f.CellEffectAt(row, col);
      if (!e || !e->active) continue;
      if (e->age > d::kEffectLastAge) {
        // An ending effect leaves the rest of its row for this frame: the
        // row's other effects are neither aged nor drawn until the next one.
        e->active = 0;
        e->age = 0;
        break;
      }
      ++e->age;
      DrawCellEffectShape(e->kind, row, col);
    }
  }
}

void TVH::DrawCellEffectShape(int32_t kind, int32_t row, int32_t column) {
  namespace d = battle_decorations;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t reach = d::EffectReach(kind);
  if (reach == 0 || f.cells.empty() || f.terrain.empty()) return;
  // Rows and columns far outside the grid would only be skipped cell by cell.
  if (row < -reach || column < -reach || row > d::kLastCell + reach || column > d::kLastCell + reach) return;
  for (int32_t r = row - reach; r <= row + reach; ++r) d::EffectCell(f, r, column);
  for (int32_t c = column - reach; c <= column + reach; ++c) d::EffectCell(f, row, c);
  if (kind != 6) return;
  d::EffectTriangle(f, row, column, -1, -1, 8);
  d::EffectTriangle(f, row, column, +1, +1, 7);
  d::EffectTriangle(f, row, column, +1, -1, 8);
  d::EffectTriangle(f, row, column, -1, +1, 8);
}
