// Side B's share of the automation step and the thinker's moves of the
// computer's fighters. Every client walks side B and settles its arrivals;
// the thinker decides for the NPCs and every client for its own companion,
// with the program's own random numbers (no other client repeats the draw:
// the decisions travel as 212, 211, 215 and 222 commands).
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "battle/model/BattleAI.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/Companions.h"
#include "battle/model/BattleZones.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleStep.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace side_b_step {

constexpr uint8_t kPresenceAlways = 1;
constexpr uint8_t kStepSearchMode = 0;  // a new search (the recursion passes 1..4)
constexpr int32_t kMostDraws = 11;     // redraws of a chasing NPC, over the whole move
constexpr int32_t kMostAttempts = 3;   // a fourth failed attempt keeps the NPC where it is
constexpr int32_t kThinkers = 40;      // about this many NPCs think on one step
constexpr uint8_t kFullGauge = 35;
constexpr int32_t kCompanionKind = 38179;
constexpr int32_t kNoTurnKinds[] = {42102, 38179, 44001, 44002, 44008};

bool In(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

bool IsWildHorse(int32_t kind) { return In(kind, 40116, 40122); }

// Statuses 3, 6 and 9 (paralysis, the sixth status, coma) keep an NPC from
// thinking; so do the kinds that never decide.
bool MayThinkNow(const TVH_Fight& f, const Human& h) {
  if (!Commute || !Commute->Connected) return false;
  if (Session && Session->InputBlocked != 0) return false;
  if (f.gmMark != 0 || f.closingStarted != 0) return false;
  if (ProgramRandom(f.countB) >= kThinkers) return false;
  if (h.status[3] != 0 || h.status[6] != 0 || h.status[9] != 0) return false;
  if (In(h.characterId, 44009, 44013) || In(h.characterId, 44019, 44021)) return false;
  if ((h.characterId == 60236 || h.characterId == 60237) && h.curHp < 2) return false;
  return true;
}

bool HasGoalCell(const TEndRuleRecord& r) { return r.goalCellX != 0 && r.goalCellY != 0; }

// A plain far NPC (no owner, an ordinary kind, a weak table row) may give
// up early and waits with an empty gauge.
bool GivesUpEarly(const Human& h, int32_t d0) {
  if (d0 <= 5 || h.ownerId != 0 || h.characterId == 50001 || h.characterId == kCompanionKind) return false;
  if (!NpcTable || h.npcIndex < 1 || h.npcIndex > NpcCount) return false;
  const uint8_t* row = NpcTable[h.npcIndex].Bytes;
  const int32_t value73 = static_cast<int32_t>(static_cast<uint32_t>(row[73]) | static_cast<uint32_t>(row[74]) << 8 |
                                               static_cast<uint32_t>(row[75]) << 16 |
                                               static_cast<uint32_t>(row[76]) << 24);
  const int16_t value125 = static_cast<int16_t>(row[125] | row[126] << 8);
  return value73 < 1000000 && value125 < 100;
}

// The combined-list entry of the fighter's target; nullptr for none (-1) or
// an index the list does not hold.
const Human* TargetOf(const TVH_Fight& f, const Human& h) {
  if (h.targetIndex < 0 || h.targetIndex >= f.countA + f.countB) return nullptr;
  return f.Combined(h.targetIndex);
}

// A cell the battle area holds (rows and columns 0..areaSizeMinus1); a drawn
// or hooked cell past it is never used.
bool InArea(const TVH_Fight& f, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x <= f.areaSizeMinus1 && y <= f.areaSizeMinus1;
}

bool Acceptable(const TVH_Fight& f, const Human& h, int32_t x, int32_t y) {
  if (!InArea(f, x, y)) return false;
  const TTerrainCell* terrain = f.TerrainAt(y, x);
  const TBattleCell* cell = f.CellAt(y, x);
  if (!terrain || !cell || terrain->inPlay == 0) return false;
  const uint16_t stepCost = static_cast<uint16_t>(cell->reachCost);
  return stepCost <= h.moveRange && f.PresenceAt(y, x, h.camp) <= h.moveRange;
}

// Camp 1 keeps to the rows above 85 moving down, the others to the rows
// below 35 moving up, four times in five.
bool CampRuleHolds(const Human& h, int32_t cy) {
  const int32_t fy = h.cellY;
  const bool away = h.camp == 1 ? (fy < 85 && cy < fy) : (fy > 35 && cy > fy);
  return away && ProgramRandom(5) != 0;
}

// The cell vetoes of the war kinds and maps.
bool Vetoed(const TVH_Fight& f, const Human& h, const Human* target, int32_t cx, int32_t cy) {
  const int32_t kind = h.characterId;
  const int32_t map = f.battleMapId;
  const uint8_t wk = f.warKind;
  if ((h.aiMode == 1 || h.aiMode == 2) && target && cx == target->cellX && cy == target->cellY) return true;
  if (wk == 14) {
    if ((map == 430200 || map == 460000 || map == 480200) && kind != 58120 && IsBarrierCellA(cy, cx)) return true;
    if ((map == 645500 || map == 645600 || map == 819100) && IsBarrierCellB(cy, cx)) return true;
  }
  if (wk == 19) {
    if (IsBarrierCell19(cy, cx)) return true;
    const Tqo_Man* own = OwnMan();
    const int32_t ownMap = own ? own->MapNo : 0;
    if (ownMap == 17128 && kind == 60850 && cy > 52) return true;
    if (ownMap == 17129 && kind == 60851 && cy < 68) return true;
  }
  if (wk == 26 && InStripZone(cy, cx)) return true;
  if (wk == 5 && In(map, 9606, 9613)) {
    if (InWarMapArea(cy, cx)) return true;
    if (h.camp == 3 && kind == kCompanionKind && In(h.ownerId, 1, 99999999) && InBufferZone(cy) && h.cellY < cy)
      return true;
  }
  if (wk == 5 || wk == 11 || wk == 13 || wk == 15 || In(map, 9601, 9603)) {
    if (InSafeZone(cy) && h.cellY < cy) return true;
    if (kind == 44001 || kind == 44002 || kind == 44008) {
      if (CampRuleHolds(h, cy)) return true;
      if (h.aiMode == 3 && TVH_Fight::GridDistance(cx, cy, h.cellX, h.cellY) <= 1) return true;
    }
    if (In(kind, 47001, 49999) && CampRuleHolds(h, cy)) return true;
    if (h.ownerSlot >= 0 && h.camp == 1 && InBufferZone(cy)) return true;
  }
  return false;
}

}  // namespace side_b_step

void TVH_Fight::UpdateSideB() {
  using namespace side_b_step;
  if (VH && VH->talkPlaying) return;
  for (int32_t slot = 0; slot < std::min<int32_t>(countB, kSideSlots); ++slot) {
    Human& h = sideB[static_cast<size_t>(slot)];
    if (!h.inUse || h.fallen) continue;
    if (battle_step::Walk(*this, 2, slot, false)) {
      // A goal cell in the end rules is judged as soon as anyone arrives.
      if (HasGoalCell(endRules[0]) || HasGoalCell(endRules[1])) JudgeBattleEnd();
      sideBMoved = 1;
    }
    if (!h.arrived) continue;
    CheckFleeCell(slot);
    if (!h.inUse) continue;
    if (!MayThinkNow(*this, h)) continue;
    if (warKind == 19 && std::find(h.warModeStates.begin(), h.warModeStates.end(), 1) != h.warModeStates.end()) break;
    AIThinkStep(slot);
    FaceNearestEnemy(slot);
  }
}

void TVH_Fight::NpcMoveToward(int32_t slot, int32_t targetY, int32_t targetX) {
  using namespace side_b_step;
  Human* fighter = SideB(slot);
  if (!fighter) return;
  Human& F = *fighter;
  const int32_t fx = F.cellX, fy = F.cellY;
  const int32_t d0 = GridDistance(fx, fy, targetX, targetY);
  ComputeReachArea(fy, fx, F.camp, F.moveRange, 0);
  const int32_t H = d0 > 6 ? F.moveRange : (F.moveRange < 5 ? F.moveRange : 4);
  const Human* target = TargetOf(*this, F);
  const bool givesUp = GivesUpEarly(F, d0);
  const int32_t kind = F.characterId;

  int32_t attempts = 0, draws = 0;
  bool found = false;
  int32_t cx = targetX, cy = targetY;
  for (;;) {
    cx = targetX;
    cy = targetY;
    // A chasing NPC redraws until its cell lines up with the target; the
    // redraws count over the whole move so that a move draws at most 11 times.
    bool first = true;
    while (draws < kMostDraws &&
           (first || (F.actionLevel != 0 && F.actionLevel != 5 && F.aiMode == 1 && target &&
                       cx != target->cellX && cy != target->cellY))) {
      first = false;
      if (targetX < fx) cx = fx - ProgramRandom(H);
      else if (targetX > fx) cx = fx + ProgramRandom(H);
      if (targetY < fy) cy = fy - ProgramRandom(H);
      else if (targetY > fy) cy = fy + ProgramRandom(H);
      ++draws;
    }
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    if (InArea(*this, cx, cy)) {
      F.stepTargetX = static_cast<uint8_t>(cx);
      F.stepTargetY = static_cast<uint8_t>(cy);
    }
    if (warKind == 5 && (kind == 47001 || kind == 48001 || kind == 49001) && (rallyCellX != 0 || rallyCellY != 0) &&
        H >= GridDistance(rallyCellX, rallyCellY, fx, fy)) {
      cx = rallyCellX;
      cy = rallyCellY;
    }
    BeginFlee(slot, found, cy, cx);
    if (warKind == 8 && In(kind, 50001, 50005)) StructureMoveGoal(slot, cy, cx);
    if (In(kind, 43002, 43999) && F.ownerId != 0 && F.ownerSlot >= 0 && F.ownerSlot < kSideSlots) {
      const Human& owner = sideA[static_cast<size_t>(F.ownerSlot)];
      int32_t py = owner.cellY, px = owner.cellX;
      if (F.followMode == 5) {
        FollowOffsetBehind(owner.facing, py, px);
        if (H >= GridDistance(px, py, fx, fy) && px != fx && py != fy) {
          cx = px;
          cy = py;
        }
      } else if (F.followMode == 4 || F.followMode == 6 || F.followMode == 7) {
        FollowOffsetBeside(slot, py, px);
        if (H >= GridDistance(px, py, fx, fy)) {
          cx = px;
          cy = py;
        }
      }
    }
    if (givesUp) attempts += ProgramRandom(3);
    attempts += 1;
    if (Acceptable(*this, F, cx, cy)) break;
    if (found || attempts > kMostAttempts) break;
  }

  // A hooked cell outside the battle area is never taken.
  if (!InArea(*this, cx, cy) || Vetoed(*this, F, target, cx, cy)) attempts = kMostAttempts + 1;
  if (attempts > kMostAttempts) {
    cx = fx;
    cy = fy;
    F.stepTargetX = static_cast<uint8_t>(fx);
    F.stepTargetY = static_cast<uint8_t>(fy);
  }

  const bool stays = cx == fx && cy == fy;
  if (stays) {
    F.actionGauge = givesUp ? 0 : kFullGauge;
  } else {
    F.actionGauge = 0;
    F.actionState = 1;
  }
  if (F.arrived == 0) return;

  const TBattleCell* from = CellAt(fy, fx);
  const TBattleCell* to = CellAt(cy, cx);
  if (!from || !to) return;
  F.nextFacing = DirectionTo(to->screenX, to->screenY, F.facing, from->screenX, from->screenY);
  F.screenX = to->screenX - battle_step::kSpriteFootX - viewX;
  F.screenY = to->screenY - battle_step::kSpriteFootY - viewY;
  RemoveCellPresence(kPresenceAlways, fy, fx, F.camp, F.sizeCode);
  if (!(stays && F.facing == F.nextFacing)) {
    FindMoveStep(kStepSearchMode, cy, cx, fy, fx, 2, slot);
    F.cellX = static_cast<uint8_t>(cx);
    F.cellY = static_cast<uint8_t>(cy);
    F.facing = F.nextFacing;
    if (kind == kCompanionKind && countA > 0 && sideA[0].inUse && F.ownerId == sideA[0].fighterId) {
      FollowCompanion(slot);
      SendBattleCommand(211, 0, 0);
    } else {
      SendBattleCommand(212, 1, slot);
    }
  }
  AddCellPresence(kPresenceAlways, F.cellY, F.cellX, F.camp, F.sizeCode);
  sideBMoved = 1;
  F.arrived = 0;
}

void TVH_Fight::FaceNearestEnemy(int32_t slot) {
  using namespace side_b_step;
  if (!isThinker) return;
  Human* fighter = SideB(slot);
  if (!fighter) return;
  Human& F = *fighter;
  const int32_t kind = F.characterId;
  if (std::find(std::begin(kNoTurnKinds), std::end(kNoTurnKinds), kind) != std::end(kNoTurnKinds)) return;
  if (In(kind, 47001, 49999) || F.camp == 0 || F.damaged != 0 || F.actionState == 1) return;
  if (!AIMayThink(slot)) return;

  const int32_t total = std::min<int32_t>(countA + countB, kCombinedSlots);
  int32_t f = F.targetIndex >= 0 && F.targetIndex < total ? F.targetIndex : -1;
  if (F.aiMode == 1 || F.aiMode == 2) {
    const bool talkQuiet = talkTimer && talkTimer->ElapsedMs() > 1500 && !(VH && VH->talkPlaying);
    for (int32_t i = 0; talkQuiet && i < total; ++i) {
      const Human& e = combined[static_cast<size_t>(i)];
      if (!e.inUse || e.fallen || e.camp == F.camp) continue;
      const int32_t d = GridDistance(e.cellX, e.cellY, F.cellX, F.cellY);
      if (d > 10) continue;
      if (f == -1) {
        f = i;
        continue;
      }
      const Human& best = combined[static_cast<size_t>(f)];
      if (d < GridDistance(best.cellX, best.cellY, F.cellX, F.cellY)) f = i;
    }
  }
  if (f == -1) return;
  const Human& e = combined[static_cast<size_t>(f)];
  F.facing = DirectionTo(e.drawX, e.drawY, F.facing, F.drawX, F.drawY);
}

void TVH_Fight::SetHorseFlight(uint8_t event, int32_t slot) {
  using namespace side_b_step;
  Human* horse = SideB(slot);
  if (!horse || !IsWildHorse(horse->characterId)) return;
  if (event == 14) {
    if (NoteLog) NoteLog->AddSystemMessage("拥有马的数量己达上限,无法再捕捉", 0);
    return;
  }
  if (event != 13) return;
  horse->fleeing = 1;
  horse->escaped = 0;
  int32_t best = 99;
  const int32_t last = std::min<int32_t>(areaSizeMinus1, kTerrainSide - 1);
  for (int32_t row = 0; row <= last; ++row) {
    for (int32_t col = 0; col <= last; ++col) {
      const TTerrainCell* t = TerrainAt(row, col);
      if (!t || t->inPlay == 0 || t->exitMark != 1) continue;
      const int32_t d = GridDistance(col, row, horse->cellX, horse->cellY);
      if (d < best) {
        best = d;
        horse->fleeRow = row;
        horse->fleeColumn = col;
      }
    }
  }
}
