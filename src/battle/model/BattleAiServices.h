#pragma once
// The formation and NPC-AI services the battle model and the battle
// messages call when a fighter falls, leaves or is set up.
#include <cstdint>
#include <string>
#include <vector>

// Least version: CancelFormation, ClearFormationCells, PlaceOwnerAtCompanion and InitFighterAI only record their calls (no formations, no companion placement, no AI blocks are filled)
struct TAiServiceCall {
  std::string name;
  int32_t slot = 0;
  bool operator==(const TAiServiceCall&) const = default;
};
// The calls in order; tests read and clear it.
std::vector<TAiServiceCall>& AiServiceCalls();

void CancelFormation(int32_t sideASlot);
void ClearFormationCells(int32_t sideASlot);
void PlaceOwnerAtCompanion(int32_t sideBSlot);
void InitFighterAI(int32_t sideBSlot);
