#pragma once
// The companion and NPC-AI services the battle model and the battle
// messages call when a fighter falls, leaves or is set up.
#include <cstdint>
#include <string>
#include <vector>

// Least version: PlaceOwnerAtCompanion only records its call (no companion placement)
struct TAiServiceCall {
  std::string name;
  int32_t slot = 0;
  bool operator==(const TAiServiceCall&) const = default;
};
// The calls in order; tests read and clear it.
std::vector<TAiServiceCall>& AiServiceCalls();

void PlaceOwnerAtCompanion(int32_t sideBSlot);
// A companion (kind 38179) in side-B slot `sideBSlot` joins its owner: the
// first side-A fighter below countA whose character id is the companion's
// ownerId becomes its owner slot, takes it as its companion slot, and the
// companion stands on the owner's cell. Other kinds, a slot outside or an
// owner not fighting: nothing.
void LinkCompanionToOwner(int32_t sideBSlot);
// Least version: the war-kind-8 boat state is a stored value (the sea battle does not set it; tests do)
// War kind 8: the boat battle's state (3..6 while the boats move off).
uint8_t BoatBattleState();
void SetBoatBattleState(uint8_t state);

// Least version: SetUpWarKind4Objects only records its call (no war-kind-4 objects are filled)
// War kind 4's objects; run once by the battle-map set-up.
void SetUpWarKind4Objects();

// Least version: SyncCompanionToOwner only records its call (no companion is moved)
// The side-A fighter's companion (kind 38179) joins its owner; recorded.
void SyncCompanionToOwner(int32_t sideASlot);

// Least version: AIThinkStep only records its call (no NPC decides by itself; only relayed 212 steps move them); MayThink answers 1 for every fighter (war kind 14's chance by kind on battle maps 1739900 and 1713400 is not built); FollowOffsetBehind and FollowOffsetBeside keep the owner's cell
// The AI step of side-B fighter `slot`; recorded with the slot.
void AIThinkStep(int32_t sideBSlot);
// 1 when side-B fighter `slot` may act now.
int32_t MayThink(int32_t sideBSlot);
// The follower's place behind (follow mode 5) or beside (modes 4, 6, 7)
// its owner, from the owner's cell.
void FollowOffsetBehind(uint8_t ownerFacing, int32_t& row, int32_t& col);
void FollowOffsetBeside(int32_t sideBSlot, int32_t& row, int32_t& col);

// A fleeing wild horse (kinds 40116..40122) without owner standing on an
// exit cell leaves the battle with the notice of its name and "逃跑".
void HorseEscapeCheck(int32_t sideBSlot);
// A fleeing horse not yet escaped heads for its flight cell: (row, col)
// become it, `found` is set; other fighters: nothing.
void HorseFlightHook(int32_t sideBSlot, bool& found, int32_t& row, int32_t& col);
// The local fighter takes its companion's (side-B slot) cell, sprite
// position, walk target and facing.
void MoveOwnerWithCompanion(int32_t sideBSlot);

// Unless the local fighter is confused: automatic fighting that its
// companion of kind 38179 runs is switched off with "自动功能取消".
void CancelAutoForCompanion();

// Least version: ApplyLowHpBehaviour only records its call (no low-hit-point AI profile)
// Least version: TestActionCell only arms the cell strike and records its call (the action cell is not marked; no battle object or map structure is made targetable)
// The local fighter's action cell (row, col): in war kinds 11, 13, 15 and
// 12 on battle maps 9601..9603 a marked cell holding item 40941 arms the
// cell strike (`structureAttackArmed`); recorded with the row.
void TestActionCell(int32_t row, int32_t col);
// Kind 60393 turns to its low-hit-point AI profile; recorded.
void ApplyLowHpBehaviour(int32_t sideBSlot, int32_t newHp);
