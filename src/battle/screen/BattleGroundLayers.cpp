// The flat layers of the battle field that lie under everything standing:
// the backdrop picture of war kind 4 and the flat cell objects (bushes,
// rocks, ruins) of war kinds 4 and 9. Standing objects (kind 2) are sorted
// with the fighters by the draw list instead.
#include <cstdint>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "media/TRect.h"

namespace battle_ground_layers {

constexpr uint8_t kBackdropWar = 4;
constexpr int32_t kBackdropShown = 2;
constexpr int32_t kBackdropW = 728, kBackdropH = 407;

// One kind of flat cell object: the frame size, the sheet row its frames
// sit on (one frame per look, side by side) and the offset from the cell.
struct TObjectFrame {
  int32_t w, h, sheetY, dx, dy;
};

constexpr TObjectFrame kLowObject{100, 50, 0, 0, -26};
constexpr TObjectFrame kBigObject{100, 100, 250, -3, -43};
constexpr TObjectFrame kBigObjectStyle3{100, 100, 450, -3, -43};
constexpr TObjectFrame kWideObject{150, 100, 150, -25, -38};

// The frame of a cell object's kind under the field's object style; nullptr
// when the kind is not drawn flat.
const TObjectFrame* FrameOfKind(uint8_t kind, int32_t style) {
  switch (kind) {
    case 1: return &kLowObject;
    case 3:
      if (style == 3) return &kBigObjectStyle3;
      if ((style >= 0 && style <= 2) || style == 4) return &kBigObject;
      return nullptr;
    case 9: return &kWideObject;
    default: return nullptr;
  }
}

// A position plus an offset, wrapping like the 32-bit sums the screen
// positions are (a far view must not overflow).
int32_t Shifted(int32_t base, int32_t view) {
  return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(view));
}

}  // namespace battle_ground_layers

void TVH::DrawWarBackdrop() {
  namespace g = battle_ground_layers;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  if (f.warKind != g::kBackdropWar || f.backdropStage != g::kBackdropShown) return;
  const TRect whole{0, 0, g::kBackdropW, g::kBackdropH};
  if (f.backdropVariant == 0) DrawSlotKeyed(kSlotB10200, whole, g::Shifted(f.viewX, 527), g::Shifted(f.viewY, 98));
  else if (f.backdropVariant == 1) DrawSlotKeyed(kSlotB11200, whole, g::Shifted(f.viewX, -3), g::Shifted(f.viewY, 99));
}

void TVH::DrawCellObjects() {
  namespace g = battle_ground_layers;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  if (f.GameMasterViewing()) return;
  if (f.warKind != 4 && f.warKind != 9) return;
  if (f.cells.empty() || f.terrain.empty()) return;
  const int32_t last = f.areaSizeMinus1;
  for (int32_t row = 0; row <= last; ++row) {
    for (int32_t col = 0; col <= last; ++col) {
      const TTerrainCell* t = f.TerrainAt(row, col);
      const TBattleCell* cell = f.CellAt(row, col);
      if (!t || !cell || t->inPlay == 0 || cell->onScreen == 0) continue;
      const g::TObjectFrame* frame = g::FrameOfKind(cell->terrainKind, f.objectStyle);
      if (!frame) continue;
      const int32_t x = g::Shifted(cell->anchorX, f.viewX);
      const int32_t y = g::Shifted(cell->anchorY, f.viewY);
      const int32_t left = cell->featureValue * frame->w;
      DrawSlotKeyed(kSlotObj0, TRect{left, frame->sheetY, left + frame->w, frame->sheetY + frame->h},
                    g::Shifted(x, frame->dx), g::Shifted(y, frame->dy));
    }
  }
}
