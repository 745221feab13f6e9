#include "battle/model/BattleAiServices.h"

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
