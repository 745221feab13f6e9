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

namespace battle_ai_services {
uint8_t boatBattleState = 0;
}  // namespace battle_ai_services

uint8_t BoatBattleState() { return battle_ai_services::boatBattleState; }
void SetBoatBattleState(uint8_t state) { battle_ai_services::boatBattleState = state; }

void SetUpWarKind4Objects() { battle_ai_services::Record("SetUpWarKind4Objects", 0); }

void FollowOffsetBehind(uint8_t /*ownerFacing*/, int32_t& /*row*/, int32_t& /*col*/) {}
void FollowOffsetBeside(int32_t /*sideBSlot*/, int32_t& /*row*/, int32_t& /*col*/) {}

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
