#pragma once
// Services of the battle model whose owners are not built yet: the sea
// battle's boat state, war kind 4's objects, the followers' places and the
// action-cell test.
#include <cstdint>
#include <string>
#include <vector>

// The stand-ins below that record their calls, in order; tests read and
// clear it.
struct TAiServiceCall {
  std::string name;
  int32_t slot = 0;
  bool operator==(const TAiServiceCall&) const = default;
};
std::vector<TAiServiceCall>& AiServiceCalls();

// Least version: the war-kind-8 boat state is a stored value (the sea battle does not set it; tests do)
// War kind 8: the boat battle's state (3..6 while the boats move off).
uint8_t BoatBattleState();
void SetBoatBattleState(uint8_t state);

// Least version: SetUpWarKind4Objects only records its call (no war-kind-4 objects are filled, nor the model's backdrop stage, backdrop variant and object style the battle screen draws them by)
// War kind 4's objects; run once by the battle-map set-up.
void SetUpWarKind4Objects();

// Least version: FollowOffsetBehind and FollowOffsetBeside keep the owner's cell (the followers' places behind and beside their owner by its facing are not built)
// The follower's place behind (follow mode 5) or beside (modes 4, 6, 7)
// its owner, from the owner's cell.
void FollowOffsetBehind(uint8_t ownerFacing, int32_t& row, int32_t& col);
void FollowOffsetBeside(int32_t sideBSlot, int32_t& row, int32_t& col);

// Least version: TestActionCell only arms the cell strike and records its call (the action cell is not marked; no battle object or map structure is made targetable)
// The local fighter's action cell (row, col): in war kinds 11, 13, 15 and
// 12 on battle maps 9601..9603 a marked cell holding item 40941 arms the
// cell strike (`structureAttackArmed`); recorded with the row.
void TestActionCell(int32_t row, int32_t col);
