#pragma once
// The battle objects of the headquarters wars (the headquarters items that
// fight: towers, traps, guardian altars) as the commands and the messages
// see them, and the three commands that report what they strike:
// - 241: an object's strike: the object's id, the stamp, the check byte and
//   the ids of the fighters struck (at most one). Sub-code 3 a trap strikes
//   the first enemy standing on it; sub-code 5 an aiming object strikes the
//   first enemy on its target cell, passing over one that was just hit one
//   time in four (the program's random: only the thinker sends it). Sent
//   also with no fighter struck.
// - 242: the enemy objects a fighter's action reaches: the actor's id, the
//   stamp, the check byte and the objects' ids, the priority targets in
//   front. Sub-code 0 the local fighter (the objects it picked), sub-code 1
//   the side-B fighter in slot `value` (the objects in its skill's area;
//   the thinker only). In war kinds 11, 13, 15 and 12 on battle maps
//   9601..9603 sub-code 0 is instead the cell strike: when the local
//   fighter's second target cell arms it, the actor's id, the stamp, the
//   check byte and that cell, column then row, as 16-bit values.
// - 243: a tower's new target: the object's id, its action state and the
//   target row and column (no stamp, no check byte); sub-code 3 only.
// 241 and 243 go nowhere in war kinds 11, 12, 13, 15, 23..26, 28 and 31.
// An object index (`value`) outside 0..1500 refuses the command.
#include <cstdint>

class TBattleCommandTable;
class TBattleCommandBuild;
class TVH_Fight;
struct TBattleObject;

void RegisterBattleObjectCommands(TBattleCommandTable& table);
void BuildObjectStrikeCommand(TBattleCommandBuild& build);   // 241
void BuildObjectTargetsCommand(TBattleCommandBuild& build);  // 242
void BuildTowerAimCommand(TBattleCommandBuild& build);       // 243

// Battle object ids: 200,000,000 + index x 100,000 + sub id.
constexpr int32_t kFirstObjectId = 200000000;
constexpr int32_t kObjectIdStride = 100000;
constexpr uint8_t kObjectDestroyed = 2;

// The object index an id names; outside 0..1500 for an id no object can
// carry (negative ones too).
int32_t ObjectIndexOfId(int32_t id);
int32_t ObjectIdOf(int32_t index, uint16_t subId);

// The kind classes of the headquarters items.
// Tied to a guardian beast on side B: 44003..44999 but 44008, 41391..41399.
bool IsGuardianAltarKind(int32_t kind);
// Listed first by 242: 44003..44007, 44016..44018, 41391..41399.
bool IsPriorityTargetKind(int32_t kind);
// Counted as standing towers: 45006, 45007, 45023..45027.
bool IsTowerKind(int32_t kind);
// 46001..46999.
bool IsTrapKind(int32_t kind);
// The headquarters item's damage stage at a durability: 4 for kinds
// 45023..45028 at 1..12, 3 for them at 13..25 and for 45029 at 1..15;
// 0 (no stage) otherwise.
uint8_t StagedItemState(int32_t kind, int32_t durability);

// A destroyed object stops blocking: every footprint cell on the grid gets
// the step cost 1.
void OpenObjectFootprint(TVH_Fight& fight, const TBattleObject& object);
