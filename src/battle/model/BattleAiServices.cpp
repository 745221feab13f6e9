#include "battle/model/BattleAiServices.h"

#include "battle/model/TVH_Fight.h"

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

void CancelFormation(int32_t sideASlot) { battle_ai_services::Record("CancelFormation", sideASlot); }
void ClearFormationCells(int32_t sideASlot) { battle_ai_services::Record("ClearFormationCells", sideASlot); }
void PlaceOwnerAtCompanion(int32_t sideBSlot) { battle_ai_services::Record("PlaceOwnerAtCompanion", sideBSlot); }
void InitFighterAI(int32_t sideBSlot) { battle_ai_services::Record("InitFighterAI", sideBSlot); }
void MarkRangeCells(int32_t mode) { battle_ai_services::Record("MarkRangeCells", mode); }
void ComputeReachArea(int32_t /*row*/, int32_t /*col*/, uint8_t /*camp*/, int32_t /*range*/, uint8_t mode) {
  battle_ai_services::Record("ComputeReachArea", mode);
}
void UpdateObjectReach() { battle_ai_services::Record("UpdateObjectReach", 0); }
void RefreshObjectHover() { battle_ai_services::Record("RefreshObjectHover", 0); }
void RefreshStructureHover() { battle_ai_services::Record("RefreshStructureHover", 0); }

bool StructureReachTest(int32_t sideBSlot, int32_t /*row*/, int32_t /*col*/) {
  return VH_Fight && sideBSlot >= 0 && sideBSlot < TVH_Fight::kSideSlots;
}

bool LowerFootprintTest(int32_t sideBSlot, int32_t row, int32_t col) {
  if (!VH_Fight || sideBSlot < 0 || sideBSlot >= TVH_Fight::kSideSlots) return false;
  if (sideBSlot != 0 && sideBSlot != 3) return false;
  const Human& h = VH_Fight->sideB[static_cast<size_t>(sideBSlot)];
  return h.characterId == 50002 && row >= h.cellY && row <= h.cellY + h.footRows && col >= h.cellX &&
         col <= h.cellX + h.footCols;
}

bool AreaCellReachTest(int32_t sideBSlot, int32_t row, int32_t col) {
  if (!VH_Fight) return false;
  const int32_t last = VH_Fight->areaSizeMinus1;
  if (row < 0 || col < 0 || row > last || col > last) return false;
  const TBattleCell* cell = VH_Fight->CellAt(row, col);
  return cell && cell->areaMark != 0 && StructureReachTest(sideBSlot, row, col);
}

bool IsCellInPlay(int32_t row, int32_t col) {
  return VH_Fight && row >= 0 && col >= 0 && row < TVH_Fight::kTerrainSide && col < TVH_Fight::kTerrainSide;
}

namespace battle_ai_services {
uint8_t boatBattleState = 0;
}  // namespace battle_ai_services

uint8_t BoatBattleState() { return battle_ai_services::boatBattleState; }
void SetBoatBattleState(uint8_t state) { battle_ai_services::boatBattleState = state; }

void StructureMoveHook(int32_t sideBSlot, int32_t& /*row*/, int32_t& /*col*/) {
  battle_ai_services::Record("StructureMoveHook", sideBSlot);
}

void SetUpWarKind4Objects() { battle_ai_services::Record("SetUpWarKind4Objects", 0); }
void SetUpBattleObjects() { battle_ai_services::Record("SetUpBattleObjects", 0); }
void SetUpMapStructures() { battle_ai_services::Record("SetUpMapStructures", 0); }
void SetUpBattleZones() { battle_ai_services::Record("SetUpBattleZones", 0); }

void FollowPath(uint8_t side, int32_t slot) {
  if (!VH_Fight || slot < 0 || slot >= TVH_Fight::kSideSlots || (side != 1 && side != 2)) return;
  Human& h = side == 1 ? VH_Fight->sideA[static_cast<size_t>(slot)] : VH_Fight->sideB[static_cast<size_t>(slot)];
  h.waypointX = h.screenX;
  h.waypointY = h.screenY;
}

void ArrivalTouchesAreaObjects(int32_t row, int32_t /*col*/, uint8_t /*camp*/) {
  if (!VH_Fight || !VH_Fight->isThinker) return;
  const uint8_t kind = VH_Fight->warKind;
  const int32_t map = VH_Fight->battleMapId;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15 || (kind == 12 && map >= 9601 && map <= 9603))
    battle_ai_services::Record("ArrivalTouchesAreaObjects", row);
}

void AreaObjectStrikeStep() {
  if (!VH_Fight || !VH_Fight->isThinker) return;
  if (VH_Fight->warKind == 5 || VH_Fight->warKind == 15) battle_ai_services::Record("AreaObjectStrikeStep", 0);
}

void RecheckFormation() { battle_ai_services::Record("RecheckFormation", 0); }
void RunObjectAutomation() { battle_ai_services::Record("RunObjectAutomation", 0); }
