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
