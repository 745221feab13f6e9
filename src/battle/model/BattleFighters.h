#pragma once
// The fighter routines the battle messages share: the lookup of a fighter
// by its id, the copy of a map character's battle statuses into its
// fighter, and the gate of the item-pickup command.
#include <cstdint>

class TVH_Fight;
struct Human;

// Computer-controlled fighters have ids from 100,000,000 on: 100,000,000
// + side-B slot x 100,000 + kind.
constexpr int32_t kFirstNpcFighterId = 100000000;
constexpr int32_t kNpcFighterSlotStride = 100000;

// How far the side-A slots are scanned: below fighterLimit or below countA
// (each message says which).
enum class TSideAScan : uint8_t { FighterLimit, CountA };

struct TFighterRef {
  Human* fighter = nullptr;  // nullptr: nobody carries the id
  uint8_t side = 0;          // 1 side A, 2 side B
  int32_t slot = -1;
  bool slotOutside = false;  // an NPC id whose slot lies above 249
};

// A side-A id: the first used slot in the scan range with that id. An id of
// 100,000,000 and above: the side-B slot the id names, when that record is
// in use and carries the id.
TFighterRef FindFighterById(TVH_Fight& fight, int32_t id, TSideAScan scan);

// The side-A fighter in `slot` takes the statuses 21..27 of the map
// character with its id: a state byte 0 or 1 sets the status, others leave
// it. Nothing without a model, for a slot outside 0..249 or without the
// character.
void CopyManStatusToFighter(int32_t slot);

// Whether the item-pickup command may go: not without a model, not in war
// kind 14 on battle map 1739700 while a bag slot holds item 58994.
bool CanSendUseCommand();
