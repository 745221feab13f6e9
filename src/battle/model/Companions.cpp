#include "battle/model/Companions.h"

#include <cstdint>
#include <string>

#include "battle/model/BattleStep.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH_Fight.h"
#include "core/TextUtils.h"
#include "session/TNoteLog.h"

namespace companions {

constexpr int32_t kCompanionKind = 38179;
constexpr int32_t kRetreatingKind = 60393;
constexpr uint8_t kFleeMode = 7;
constexpr uint8_t kWalking = 1;
constexpr uint8_t kHidden = 1, kShown = 0;
constexpr uint8_t kPresenceAlways = 1, kPresenceShape = 0;
constexpr uint8_t kFleeCell = 1;
constexpr int32_t kConfusion = 10;
using battle_step::kSpriteFootX;
using battle_step::kSpriteFootY;
constexpr int32_t kHighestCell = 250;
constexpr size_t kNoticeBytes = 24;

bool IsFleeingKind(int32_t kind) { return kind >= 40116 && kind <= 40122; }

Human* SideBFighter(int32_t slot) {
  if (!VH_Fight || slot < 0 || slot >= TVH_Fight::kSideSlots) return nullptr;
  return &VH_Fight->sideB[static_cast<size_t>(slot)];
}

// The sprite position a fighter standing on the cell walks to: the cell's
// screen position less the sprite's foot and the view. A cell off the grid
// leaves the position as it was.
void WalkToCell(const TVH_Fight& f, int32_t row, int32_t col, int32_t& x, int32_t& y) {
  const TBattleCell* cell = f.CellAt(row, col);
  if (!cell) return;
  x = cell->screenX - kSpriteFootX - f.viewX;
  y = cell->screenY - kSpriteFootY - f.viewY;
}

bool OwnedByLocal(const TVH_Fight& f, const Human& companion) {
  return companion.ownerId == f.sideA[0].fighterId;
}

}  // namespace companions

void LinkCompanionToOwner(int32_t slot) {
  namespace c = companions;
  Human* companion = c::SideBFighter(slot);
  if (!companion || companion->characterId != c::kCompanionKind) return;
  TVH_Fight& f = *VH_Fight;
  for (int32_t i = 0; i < f.countA && i < TVH_Fight::kSideSlots; ++i) {
    Human& owner = f.sideA[static_cast<size_t>(i)];
    if (owner.characterId != companion->ownerId) continue;
    companion->ownerSlot = i;
    owner.companionSlot = slot;
    companion->cellY = owner.cellY;
    companion->cellX = owner.cellX;
    break;
  }
  Human& local = f.sideA[0];
  if (c::OwnedByLocal(f, *companion)) {
    companion->gaugeInterval = local.gaugeInterval;
    companion->moveRange = local.moveRange;
    local.placement = c::kHidden;
  } else {
    companion->placement = c::kHidden;
  }
}

void SyncCompanionToOwner(int32_t index) {
  namespace c = companions;
  if (!VH_Fight || index < 0 || index >= TVH_Fight::kSideSlots) return;
  TVH_Fight& f = *VH_Fight;
  const Human& owner = f.sideA[static_cast<size_t>(index)];
  Human* companion = c::SideBFighter(owner.companionSlot);
  if (!companion || companion->characterId != c::kCompanionKind) return;
  companion->cellY = owner.cellY;
  companion->cellX = owner.cellX;
  companion->facing = owner.facing;
  c::WalkToCell(f, owner.cellY, owner.cellX, companion->screenX, companion->screenY);
  companion->actionState = c::kWalking;
  companion->arrived = 0;
}

void PlaceOwnerAtCompanion(int32_t slot) {
  namespace c = companions;
  Human* companion = c::SideBFighter(slot);
  if (!companion) return;
  TVH_Fight& f = *VH_Fight;
  if (c::OwnedByLocal(f, *companion)) {
    Human& local = f.sideA[0];
    companion->placement = c::kHidden;
    local.placement = c::kShown;
    local.actionGauge = companion->actionGauge;
    local.cellY = companion->cellY;
    local.cellX = companion->cellX;
    local.facing = companion->facing;
    local.drawX = companion->drawX;
    local.drawY = companion->drawY;
    c::WalkToCell(f, local.cellY, local.cellX, local.screenX, local.screenY);
    // The presence is added by mode, row, column, camp and footprint shape;
    // the local fighter stands on one cell (shape 0).
    f.AddCellPresence(c::kPresenceAlways, local.cellY, local.cellX, local.camp, c::kPresenceShape);
  }
  // An unlinked companion (-1) is the ordinary case, not a bad index: only a
  // set link is looked up (and a corrupt one logged by the checked access).
  if (companion->ownerSlot != -1)
    if (Human* owner = f.SideA(companion->ownerSlot)) owner->companionSlot = -1;
  companion->ownerSlot = -1;
  companion->ownerId = 0;
}

void FollowCompanion(int32_t slot) {
  namespace c = companions;
  const Human* companion = c::SideBFighter(slot);
  if (!companion) return;
  TVH_Fight& f = *VH_Fight;
  Human& local = f.sideA[0];
  c::WalkToCell(f, companion->cellY, companion->cellX, local.screenX, local.screenY);
  local.drawX = local.screenX;
  local.drawY = local.screenY;
  local.cellY = companion->cellY;
  local.cellX = companion->cellX;
  local.facing = companion->facing;
}

void CancelAutoOnClick() {
  namespace c = companions;
  TVH_Fight* f = VH_Fight;
  if (!f) return;
  const Human& local = f->sideA[0];
  if (local.status[c::kConfusion] != 0 || f->autoActive == 0) return;
  const Human* companion = c::SideBFighter(local.companionSlot);
  if (!companion || companion->characterId != c::kCompanionKind) return;
  f->autoActive = 0;
  if (NoteLog) NoteLog->AddSystemMessage("自动功能取消", 0);
}

void BeginFlee(int32_t slot, bool& fleeing, int32_t& row, int32_t& column) {
  namespace c = companions;
  Human* h = c::SideBFighter(slot);
  if (!h || h->fleeing == 0 || !c::IsFleeingKind(h->characterId) || h->escaped != 0) return;
  TVH_Fight& f = *VH_Fight;
  row = h->fleeRow;
  column = h->fleeColumn;
  // A flee cell outside the grid stays as it is for the mover to refuse;
  // only a cell on the grid becomes the step target.
  if (row >= 0 && row <= c::kHighestCell && column >= 0 && column <= c::kHighestCell) {
    h->stepTargetY = static_cast<uint8_t>(row);
    h->stepTargetX = static_cast<uint8_t>(column);
  }
  c::WalkToCell(f, h->cellY, h->cellX, h->screenX, h->screenY);
  h->aiMode = c::kFleeMode;
  h->targetIndex = -1;
  fleeing = true;
}

void CheckFleeCell(int32_t slot) {
  namespace c = companions;
  Human* h = c::SideBFighter(slot);
  if (!h || h->fleeing == 0 || !c::IsFleeingKind(h->characterId) || h->ownerId != 0) return;
  TVH_Fight& f = *VH_Fight;
  const TTerrainCell* cell = f.TerrainAt(h->cellY, h->cellX);
  if (!cell || cell->exitMark != c::kFleeCell) return;
  if (NoteLog) NoteLog->AddSystemMessage(CutTextAt(h->name + "逃跑", c::kNoticeBytes), 0);
  h->fleeing = 0;
  h->escaped = 1;
  h->inUse = 0;
  f.RecountFighters();
  f.CountCamps();
  f.sideAMoved = f.endJudgeDue = f.rangeFlagsStale = 1;
}

void CheckRetreatAtLowHealth(int32_t slot) {
  namespace c = companions;
  Human* h = c::SideBFighter(slot);
  if (!h || h->characterId != c::kRetreatingKind) return;
  if (h->curHp > h->maxHp / 5 || h->aiMode == c::kFleeMode) return;
  h->aiMode = c::kFleeMode;
  InitFighterAI(slot);
  h->aiParams = VH_Fight->aiBlocks[static_cast<size_t>(slot)];
}
