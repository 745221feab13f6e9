#include "battle/model/BattleRangeMarks.h"

#include <algorithm>

#include "battle/model/BattleFormations.h"
#include "battle/model/BattleRanges.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace battle_range_marks {

constexpr int32_t kGridLast = TVH_Fight::kTerrainSide - 1;
constexpr uint8_t kMoveCommand = 1, kLightFootCommand = 18;
constexpr int32_t kFormationRadius = 2, kRefreshRadius = 10;
constexpr uint16_t kMostReach = 99;
constexpr int32_t kLocal = 1;  // side A for the range tests

enum Mode : int32_t { kCursor = 0, kMove = 1, kAttack = 2, kAll = 3, kFormation = 4, kArea = 5, kJump = 8 };

bool OnGrid(int32_t y, int32_t x) { return y >= 0 && x >= 0 && y <= kGridLast && x <= kGridLast; }

bool InPlay(const TVH_Fight& f, int32_t y, int32_t x) {
  const TTerrainCell* t = f.TerrainAt(y, x);
  return t && t->inPlay != 0;
}

// The commands that aim at a cell and so get attack and area marks.
bool IsAimedCommand(uint8_t command) {
  switch (command) {
    case 2: case 3: case 4: case 5: case 6: case 17: case 19: case 20: case 27:
      return true;
    default:
      return false;
  }
}

bool IsBattleObjectMap(const TVH_Fight& f) { return f.battleMapId >= 9601 && f.battleMapId <= 9603; }

int32_t RadiusOf(int32_t mode, const Human& local) {
  switch (mode) {
    case kMove: return local.moveRange;
    case kAttack: case kArea: return local.attackRange;
    case kAll: return std::max(local.attackRange, local.moveRange);
    case kFormation: return kFormationRadius;
    case kJump: return local.lightFootRange;
    default: return kRefreshRadius;
  }
}

// The cursor cell from the pointer. A point off the battle area keeps the
// cell it had (the cell is a byte of the grid, never past its last index).
void RefreshCursor(TVH_Fight& f) {
  f.lastHoverCellY = f.clickedCellY;
  f.lastHoverCellX = f.clickedCellX;
  const TVH::TCell c = TVH::ScreenToCell(f.mouseX, f.mouseY, f.viewX, f.viewY, f.mapPixelWidth, f.mapPixelHeight);
  if (c.row < 0 || c.col < 0 || c.row > f.areaSizeMinus1 || c.col > f.areaSizeMinus1) return;
  f.clickedCellY = static_cast<uint8_t>(c.row);
  f.clickedCellX = static_cast<uint8_t>(c.col);
}

// Both the move and the jump mark: the command, a closed menu, a standing
// fighter, the reach within `reach`, walkable terrain and no own camp in
// the way (its presence is 99 and more on its fighters' cells).
void MarkStep(int32_t y, int32_t x, uint8_t command, int32_t reach, bool jump) {
  if (!VH_Fight || !OnGrid(y, x)) return;
  TVH_Fight& f = *VH_Fight;
  TBattleCell* cell = f.CellAt(y, x);
  const Human& local = f.sideA[0];
  const uint8_t terrain = cell->terrainKind;
  bool mark = f.commandUi.pendingCommand == command && f.commandUi.screenReady == 0 && local.arrived != 0 &&
              local.fallen == 0 && cell->reachCost <= reach && (terrain == 0 || terrain == 1 || terrain == 5) &&
              f.PresenceAt(y, x, local.camp) <= local.moveRange;
  if (mark && jump) mark = f.TerrainAt(y, x)->obstacle <= local.moveRange;
  cell->moveMark = mark ? 1 : 0;
  if (mark) f.moveMarksPresent[0] = 1;
  TrimMoveMarkByZone(y, x);
}

}  // namespace battle_range_marks

void MarkRangeCells(int32_t mode, int32_t index) {
  namespace m = battle_range_marks;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (mode == m::kCursor) return m::RefreshCursor(f);
  const Human* centre = f.SideA(index);
  if (!centre) return;
  const Human& local = f.sideA[0];
  const int32_t r = m::RadiusOf(mode, local);
  const uint8_t kind = f.warKind;
  const bool aimModes = mode == m::kAttack || mode == m::kAll || mode == m::kArea;
  if ((kind == 5 || kind == 15) && aimModes) ClearObjectAreaFlags();
  if ((kind == 6 || kind == 10) && (mode == m::kMove || mode == m::kJump)) return;
  if (kind == 8 && aimModes) ClearStructureAreaHits();

  const int32_t last = std::min<int32_t>(f.areaSizeMinus1, m::kGridLast);
  const int32_t fy = centre->cellY, fx = centre->cellX;
  const int32_t top = std::max(0, fy - r), bottom = std::min(fy + r, last);
  const int32_t left = std::max(0, fx - r), right = std::min(fx + r, last);
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      if (!m::InPlay(f, y, x)) continue;
      if (mode != m::kJump) {
        TBattleCell* cell = f.CellAt(y, x);
        // The view offset moves every cell alike; a far view wraps as the
        // screen's 32-bit arithmetic does.
        cell->screenX = static_cast<int32_t>(static_cast<uint32_t>(cell->anchorX) + static_cast<uint32_t>(f.viewX));
        cell->screenY = static_cast<int32_t>(static_cast<uint32_t>(cell->anchorY) + static_cast<uint32_t>(f.viewY));
      }
      switch (mode) {
        case m::kMove: MarkMoveCell(y, x); break;
        case m::kAttack: MarkAttackCell(y, x); break;
        case m::kAll:
          MarkMoveCell(y, x);
          MarkAttackCell(y, x);
          MarkAreaCell(y, x);
          break;
        case m::kFormation: MarkFormationCell(y, x, index); break;
        case m::kArea: MarkAreaCell(y, x); break;
        case m::kJump: MarkJumpCell(y, x); break;
        default: break;
      }
    }
  }
  const uint8_t command = f.commandUi.pendingCommand;
  const bool objectKinds = kind == 5 || kind == 11 || kind == 12 || kind == 13 || kind == 15;
  if (objectKinds && (command == m::kMoveCommand || command == m::kLightFootCommand)) UpdateObjectReach();
}

void MarkMoveCell(int32_t y, int32_t x) {
  namespace m = battle_range_marks;
  if (!VH_Fight) return;
  m::MarkStep(y, x, m::kMoveCommand, VH_Fight->sideA[0].moveRange, false);
}

void MarkJumpCell(int32_t y, int32_t x) {
  namespace m = battle_range_marks;
  if (!VH_Fight) return;
  m::MarkStep(y, x, m::kLightFootCommand, VH_Fight->sideA[0].lightFootRange, true);
}

void MarkAttackCell(int32_t y, int32_t x) {
  namespace m = battle_range_marks;
  if (!VH_Fight || !m::OnGrid(y, x)) return;
  TVH_Fight& f = *VH_Fight;
  TBattleCell* cell = f.CellAt(y, x);
  const Human& local = f.sideA[0];
  // An action under way keeps the marks it was aimed with.
  if (local.actionState == 0) {
    const uint8_t command = f.commandUi.pendingCommand;
    const bool mark = local.arrived != 0 && m::InPlay(f, y, x) && f.commandUi.screenReady == 0 &&
                      m::IsAimedCommand(command) && cell->attackReachCost <= m::kMostReach &&
                      IsInAttackRange(y, x, local.cellY, local.cellX, command, m::kLocal, 0);
    cell->aimMark = mark ? 1 : 0;
    if (mark) f.attackMarksPresent[0] = f.targetFlags[1] = 1;
  }
  if (IsZoneWarKind(f.warKind)) {
    // No attack reaches into the safe zone from outside it.
    if (cell->aimMark != 0 && !InSafeZone(local.cellY) && InSafeZone(y)) {
      cell->aimMark = 0;
      f.attackNoticeFlag = 1;
    }
    MarkObjectsUnderAttack(y, x);
  } else if (f.warKind == 8) {
    MarkStructureAttackTarget(y, x);
  }
}

void MarkAreaCell(int32_t y, int32_t x) {
  namespace m = battle_range_marks;
  if (!VH_Fight || !m::OnGrid(y, x)) return;
  TVH_Fight& f = *VH_Fight;
  TBattleCell* cell = f.CellAt(y, x);
  const Human& local = f.sideA[0];
  cell->areaMark = 0;
  const int32_t cy = f.clickedCellY, cx = f.clickedCellX;
  const TBattleCell* cursor = f.CellAt(cy, cx);
  const uint8_t command = f.commandUi.pendingCommand;
  if (local.actionState == 0 && local.arrived != 0 && m::InPlay(f, y, x) && f.commandUi.screenReady == 0 &&
      cell->aimMark != 0 && cursor && cursor->aimMark != 0) {
    const auto aroundCursor = [&] { return IsInSkillRange(y, x, cy, cx, cy, cx, command, m::kLocal, 0); };
    bool mark = m::IsAimedCommand(command) && aroundCursor();
    if (!mark && (command == 3 || command == 27)) {
      // Shapes that spread around their aim take the cursor as the centre;
      // the others (and those that miss so) reach out from the fighter.
      const int32_t shape = local.actionLevel;
      const bool cursorShape = shape == 4 || shape == 5 || shape == 8 || (shape >= 10 && shape <= 12);
      const bool fighterShape = (shape >= 0 && shape <= 4) || shape == 6 || shape == 7 || shape == 9;
      mark = cursorShape && aroundCursor();
      if (!mark && (cursorShape || fighterShape))
        mark = IsInSkillRange(y, x, local.cellY, local.cellX, cy, cx, command, m::kLocal, 0);
    }
    cell->areaMark = mark ? 1 : 0;
  }
  const uint8_t kind = f.warKind;
  if (kind == 5 || kind == 15) MarkObjectsInArea(y, x);
  if (kind == 8) MarkStructureAreaHit(y, x);
  const bool specialCells = kind == 11 || kind == 13 || kind == 15 || (kind == 12 && m::IsBattleObjectMap(f));
  if (specialCells && IsAreaSpecialCell(y, x)) f.areaSpecial = 1;
}
