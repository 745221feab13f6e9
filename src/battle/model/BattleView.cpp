// The battle view: the per-frame scrolling of the view origin and the
// camera target that the commands, the messages and the talk aim at.
//
// The view origin is the screen position of the map's pixel (0, 0): a
// screen point is a map point plus (viewX, viewY). Every sum here is taken
// in 64 bits: the camera shift also comes from server messages and may be
// any 32-bit value, and the bounds bring the result back into range.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"

namespace battle_view {

constexpr int64_t kScreenWidth = 800, kScreenHeight = 600;
// The bottom bar covers the screen's lowest 35 rows: the map's bottom edge
// may rise to 565 but no further.
constexpr int64_t kFieldBottom = 565;
constexpr int64_t kArrowStep = 60, kMouseStep = 30;
constexpr int32_t kEdgeLow = 1, kEdgeRight = 797, kEdgeBottom = 597;
// How far the view may pass the map's left edge in the two wide-field war
// kinds.
constexpr int64_t kWideLeftMargin = 200;
constexpr int32_t kShake = 20, kShakeHalf = 10;
// A sprite's cell point lies 81 right and 91 below its sprite position.
constexpr int32_t kSpriteToCellX = 81, kSpriteToCellY = 91;
constexpr int32_t kCentreX = 400, kCentreY = 300;
constexpr int32_t kLabelOffsetX = 48, kLabelOffsetY = 16;
constexpr int32_t kArenaCentreRow = 90, kArenaCentreCol = 60;
constexpr uint8_t kWatching = 6;
constexpr int32_t kCompanionKind = 38179;

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The pending commands that mark attack cells, which follow the hovered cell.
bool MarksAttackCells(uint8_t command) {
  return (command >= 2 && command <= 6) || command == 17 || command == 19 || command == 20 ||
         (command >= 22 && command <= 25) || command == 27;
}

}  // namespace battle_view

void TVH_Fight::ScrollView() {
  const int64_t b = (warKind == 4 || warKind == 9) ? battle_view::kWideLeftMargin : 0;
  const int64_t width = mapPixelWidth, height = mapPixelHeight;
  int64_t x = viewX, y = viewY;
  // 1. The player's scrolling, held off while the talk is shown.
  const bool talkShown = VH && VH->talkPlaying;
  if (!talkShown) {
    if (arrowLeftHeld || arrowRightHeld || arrowUpHeld || arrowDownHeld) {
      if (arrowLeftHeld && x <= b) x += battle_view::kArrowStep;
      if (arrowRightHeld && x + width >= battle_view::kScreenWidth) x -= battle_view::kArrowStep;
      if (arrowUpHeld && y <= 0) y += battle_view::kArrowStep;
      if (arrowDownHeld && y + height >= battle_view::kFieldBottom) y -= battle_view::kArrowStep;
    } else {
      if (mouseX <= battle_view::kEdgeLow && x <= b) x += battle_view::kMouseStep;
      if (mouseX >= battle_view::kEdgeRight && x + width >= battle_view::kScreenWidth) x -= battle_view::kMouseStep;
      if (mouseY <= battle_view::kEdgeLow && y <= 0) y += battle_view::kMouseStep;
      if (mouseY >= battle_view::kEdgeBottom && y + height >= battle_view::kFieldBottom) y -= battle_view::kMouseStep;
    }
  }
  // 2. The view follows the local fighter's walk.
  if ((x + width >= battle_view::kScreenWidth && localMoveDX < 0) || (x <= 0 && localMoveDX > 0)) x += localMoveDX;
  if ((y + height >= battle_view::kScreenHeight && localMoveDY < 0) || (y <= 0 && localMoveDY > 0)) y += localMoveDY;
  // 3. The camera shift.
  if ((x + width >= battle_view::kScreenWidth && cameraShiftX > 0) || (x <= 0 && cameraShiftX < 0)) x -= cameraShiftX;
  if ((y + height >= battle_view::kScreenHeight && cameraShiftY > 0) || (y <= 0 && cameraShiftY < 0)) y -= cameraShiftY;
  // 4. The bounds; the lower ones win for a map smaller than the screen.
  if (x > b) x = b;
  if (y > 0) y = 0;
  if (x + width < battle_view::kScreenWidth) x = battle_view::kScreenWidth - width;
  if (y + height < battle_view::kFieldBottom) y = battle_view::kFieldBottom - height;
  viewX = battle_view::Saturate(x);
  viewY = battle_view::Saturate(y);
  // 5. The moves and shifts live for one frame.
  localMoveDX = localMoveDY = 0;
  cameraShiftX = cameraShiftY = 0;
  // 6. The destruction effect shakes the view, past the bounds by up to
  // 10 pixels.
  if (destructionShown) {
    viewX = battle_view::Saturate(int64_t{viewX} + ProgramRandom(battle_view::kShake) - battle_view::kShakeHalf);
    viewY = battle_view::Saturate(int64_t{viewY} + ProgramRandom(battle_view::kShake) - battle_view::kShakeHalf);
  }
  // The cell under the mouse may have changed with the view.
  MarkRangeCells(0);
  if (clickedCellY == lastHoverCellY && clickedCellX == lastHoverCellX) return;
  if (const TBattleCell* cell = CellAt(clickedCellY, clickedCellX)) {
    labelAnchorX = battle_view::Saturate(int64_t{cell->anchorX} + viewX + battle_view::kLabelOffsetX);
    labelAnchorY = battle_view::Saturate(int64_t{cell->anchorY} + viewY + battle_view::kLabelOffsetY);
  }
  if (battle_view::MarksAttackCells(commandUi.pendingCommand)) MarkRangeCells(5);
  UpdateRangeFlags();
  MarkObjectsUnderCursor();
  UpdateCursorOverStructures();
}

void TVH_Fight::UpdateCameraTarget(int32_t x, int32_t y) {
  int64_t tx = x, ty = y;
  // The sprite position whose cell point is the cell's screen point.
  auto aimAtCell = [&](int32_t row, int32_t col) {
    if (const TBattleCell* cell = CellAt(row, col)) {
      tx = int64_t{cell->screenX} - battle_view::kSpriteToCellX - viewX;
      ty = int64_t{cell->screenY} - battle_view::kSpriteToCellY - viewY;
    }
  };
  if (IsZoneWarKind(warKind)) {
    // A watcher of the arenas looks at the arena's centre.
    if (viewMode == battle_view::kWatching) {
      aimAtCell(battle_view::kArenaCentreRow, battle_view::kArenaCentreCol);
      mouseX = battle_view::kCentreX;
      mouseY = battle_view::kCentreY;
    }
  } else {
    if (viewMode == battle_view::kWatching) {
      // A watcher follows the fighter he watches.
      for (int32_t slot = 0; slot < countA && slot < kSideSlots; ++slot) {
        const Human& h = sideA[static_cast<size_t>(slot)];
        if (!h.inUse || h.fighterId != battleValue) continue;
        aimAtCell(h.cellY, h.cellX);
        mouseX = h.drawX;
        mouseY = h.drawY;
        break;
      }
    }
    // The camera follows the local fighter's companion rather than him.
    for (int32_t slot = 0; slot < countB && slot < kSideSlots; ++slot) {
      const Human& h = sideB[static_cast<size_t>(slot)];
      if (h.characterId != battle_view::kCompanionKind || h.ownerId != sideA[0].fighterId) continue;
      tx = h.drawX;
      ty = h.drawY;
      break;
    }
  }
  cameraShiftX = battle_view::Saturate(tx + battle_view::kSpriteToCellX - battle_view::kCentreX + viewX);
  cameraShiftY = battle_view::Saturate(ty + battle_view::kSpriteToCellY - battle_view::kCentreY + viewY);
}
