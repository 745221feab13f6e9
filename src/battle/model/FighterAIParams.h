#pragma once
// The behaviour block of a computer-controlled fighter: 32 bytes per side-B
// slot in the battle model's `aiBlocks`, read by the AI's decisions from the
// fighter's own copy (`Human::aiParams`). InitFighterAI writes bytes 0..12;
// bytes 13..31 keep whatever the block held.
#include <array>
#include <cstdint>

namespace fighter_ai {

// The named bytes of the block; all unsigned.
enum Field : uint8_t {
  kSightRange = 0,        // farthest grid distance at which a new target is picked
  kWanderWhenIdle = 1,    // nonzero: without a target the fighter walks to a nearby cell
  kEngageRange = 2,       // farthest distance at which it acts on its target instead of walking
  kPreferredCommand = 3,  // command begun when an action starts (0: a random normal or special)
  kHoldPosition = 4,      // nonzero: never walks towards a target, never wanders
  kPassive = 5,           // nonzero: never begins an action
  kParam6 = 6,            // kept for the block's users; nothing here reads it
  kParam7 = 7,            // kept for the block's users; nothing here reads it
  kSeeksTargets = 8,      // zero: the target choice always finds none
  kStatusGate = 9,        // 0 acts any time, 1 only while a status effect holds, else never
  kChaseRange = 10,       // a chosen target farther than this is dropped
  kRooted = 11,           // nonzero: never walks towards a target, never wanders
  kParam12 = 12,          // kept for the block's users; nothing here reads it
};
constexpr int kWrittenBytes = 13;  // bytes 0..12

// The block before any kind, war kind or mode changes it (the engage range
// is then set from the fighter's NPC record).
constexpr std::array<uint8_t, kWrittenBytes> kDefaultBlock = {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};

}  // namespace fighter_ai

// Fills bytes 0..12 of side-B slot `sideBSlot`'s block in `VH_Fight->aiBlocks`
// from the fighter's kind, NPC record, owner, companion flag and AI mode and
// the battle's war kind, battle map and command button 3; may also set the
// fighter's aiMode and moveRange. The caller copies the block into the
// fighter's aiParams. No battle or a slot outside 0..249: nothing.
void InitFighterAI(int32_t sideBSlot);
