#include "battle/model/BattleAiServices.h"

#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"

std::vector<TAiServiceCall>& AiServiceCalls() {
  static std::vector<TAiServiceCall> calls;
  return calls;
}

namespace battle_ai_services {
constexpr size_t kMostRecorded = 100000;  // a long battle never grows the record without end
void Record(const char* name, int32_t slot) {
  auto& calls = AiServiceCalls();
  if (calls.size() >= kMostRecorded) calls.clear();
  calls.push_back({name, slot});
}
}  // namespace battle_ai_services

void PlaceOwnerAtCompanion(int32_t sideBSlot) { battle_ai_services::Record("PlaceOwnerAtCompanion", sideBSlot); }
void LinkCompanionToOwner(int32_t sideBSlot) {
  constexpr int32_t kCompanionKind = 38179;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human* companion = f.SideB(sideBSlot);
  if (!companion || companion->characterId != kCompanionKind) return;
  for (int32_t slot = 0; slot < f.countA && slot < TVH_Fight::kSideSlots; ++slot) {
    Human& owner = f.sideA[static_cast<size_t>(slot)];
    if (owner.characterId != companion->ownerId) continue;
    companion->ownerSlot = slot;
    owner.companionSlot = sideBSlot;
    companion->cellY = owner.cellY;
    companion->cellX = owner.cellX;
    return;
  }
}
namespace battle_ai_services {
uint8_t boatBattleState = 0;
}  // namespace battle_ai_services

uint8_t BoatBattleState() { return battle_ai_services::boatBattleState; }
void SetBoatBattleState(uint8_t state) { battle_ai_services::boatBattleState = state; }

void SetUpWarKind4Objects() { battle_ai_services::Record("SetUpWarKind4Objects", 0); }

void SyncCompanionToOwner(int32_t sideASlot) { battle_ai_services::Record("SyncCompanionToOwner", sideASlot); }

void AIThinkStep(int32_t sideBSlot) { battle_ai_services::Record("AIThinkStep", sideBSlot); }
int32_t MayThink(int32_t /*sideBSlot*/) { return 1; }
void FollowOffsetBehind(uint8_t /*ownerFacing*/, int32_t& /*row*/, int32_t& /*col*/) {}
void FollowOffsetBeside(int32_t /*sideBSlot*/, int32_t& /*row*/, int32_t& /*col*/) {}

namespace battle_ai_services {
bool IsWildHorse(int32_t kind) { return kind >= 40116 && kind <= 40122; }
}  // namespace battle_ai_services

void HorseEscapeCheck(int32_t sideBSlot) {
  if (!VH_Fight || sideBSlot < 0 || sideBSlot >= TVH_Fight::kSideSlots) return;
  TVH_Fight& f = *VH_Fight;
  Human& h = f.sideB[static_cast<size_t>(sideBSlot)];
  if (!battle_ai_services::IsWildHorse(h.characterId) || h.fleeing == 0 || h.ownerId != 0) return;
  const TTerrainCell* cell = f.TerrainAt(h.cellY, h.cellX);
  if (!cell || cell->exitMark != 1) return;
  if (NoteLog) NoteLog->AddSystemMessage(h.name + "逃跑", 0);
  h.fleeing = 0;
  h.escaped = 1;
  h.inUse = 0;
  f.RecountFighters();
  f.CountCamps();
  f.sideAMoved = f.endJudgeDue = f.rangeFlagsStale = 1;
}

void HorseFlightHook(int32_t sideBSlot, bool& found, int32_t& row, int32_t& col) {
  if (!VH_Fight || sideBSlot < 0 || sideBSlot >= TVH_Fight::kSideSlots) return;
  TVH_Fight& f = *VH_Fight;
  Human& h = f.sideB[static_cast<size_t>(sideBSlot)];
  if (h.fleeing == 0 || h.escaped != 0) return;
  row = h.fleeRow;
  col = h.fleeColumn;
  // A flight cell outside the grid stays as it is for the caller to refuse;
  // only a cell on the grid becomes the step target.
  if (row >= 0 && row <= 250 && col >= 0 && col <= 250) {
    h.stepTargetY = static_cast<uint8_t>(row);
    h.stepTargetX = static_cast<uint8_t>(col);
  }
  if (const TBattleCell* own = f.CellAt(h.cellY, h.cellX)) {
    h.screenX = own->anchorX - 81;
    h.screenY = own->anchorY - 91;
  }
  h.followMode = 7;
  h.targetIndex = -1;
  found = true;
}

void MoveOwnerWithCompanion(int32_t sideBSlot) {
  if (!VH_Fight || sideBSlot < 0 || sideBSlot >= TVH_Fight::kSideSlots) return;
  TVH_Fight& f = *VH_Fight;
  const Human& c = f.sideB[static_cast<size_t>(sideBSlot)];
  Human& local = f.sideA[0];
  local.cellX = c.cellX;
  local.cellY = c.cellY;
  local.drawX = c.drawX;
  local.drawY = c.drawY;
  local.screenX = c.screenX;
  local.screenY = c.screenY;
  local.facing = c.facing;
}

void CancelAutoForCompanion() {
  TVH_Fight* f = VH_Fight;
  if (!f) return;
  const Human& local = f->sideA[0];
  constexpr int32_t kConfusion = 10, kCompanionKind = 38179;
  if (local.status[kConfusion] != 0 || f->autoActive == 0) return;
  const int32_t slot = local.companionSlot;
  if (slot < 0 || slot >= TVH_Fight::kSideSlots) return;
  const Human& companion = f->sideB[static_cast<size_t>(slot)];
  if (!companion.inUse || companion.characterId != kCompanionKind) return;
  f->autoActive = 0;
  if (NoteLog) NoteLog->AddSystemMessage("自动功能取消", 0);
}

void TestActionCell(int32_t row, int32_t col) {
  constexpr uint16_t kStrikeItem = 40941;
  battle_ai_services::Record("TestActionCell", row);
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const uint8_t kind = f.warKind;
  const bool siegeMap = kind == 12 && f.battleMapId >= 9601 && f.battleMapId <= 9603;
  if (kind != 11 && kind != 13 && kind != 15 && !siegeMap) return;
  const TBattleCell* cell = f.CellAt(row, col);
  if (cell && row >= 0 && col >= 0 && cell->aimMark != 0 && cell->itemId == kStrikeItem) f.structureAttackArmed = 1;
}

void ApplyLowHpBehaviour(int32_t sideBSlot, int32_t /*newHp*/) {
  battle_ai_services::Record("ApplyLowHpBehaviour", sideBSlot);
}
