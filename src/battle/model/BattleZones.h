#pragma once
// The zones and battle objects of the headquarters and siege battles (war
// kinds 5, 11, 13 and 15, and war kind 12 on battle maps 9601..9603): the
// safe zone behind a side's lines and the buffer zone before it (bands of
// grid rows at the bottom of the battle grid), their notices, the filter
// that takes move marks off cells a fighter may not enter, and the hooks
// that flag battle objects as hit, hovered or reached.
//
// Every routine answers false or does nothing without a battle; every
// object loop runs over min(objectCount, 1501) objects (none for a
// negative count); every cell access checks its row and column. The
// objects covering a cell are the headquarters drawer's item search
// (Zil_KDraw->ItemsAt), of which only indexes below the count are taken;
// without the drawer the placed objects' footprints are walked alike.
#include <cstddef>
#include <cstdint>
#include <vector>

// The per-map zone bands: on battle maps 9606..9613 only in war kind 5;
// on any other map rows above 89 (safe) and 87 (buffer) in war kinds 5,
// 11, 13 and 15. Every safe-zone row is a buffer-zone row.
bool InSafeZone(int32_t row);
bool InBufferZone(int32_t row);
// The war kinds that have the zones (5, 11, 13 and 15).
bool IsZoneWarKind(uint8_t warKind);
// War kinds 5 and 15: the notices when the local player points at a cell
// for a move ("你已离开安全区域,将不再受到保护", "持有虎符者无法进入缓冲区域",
// "无法进入安全区域"); the last two only while the move-notice flag is set,
// which they clear.
void ShowZoneEntryNotice(int32_t row, int32_t column);
// War kinds 5, 11, 13, 15: "安全区域范围攻击无效" when an attack (commands
// 2..6, 27) is aimed at a safe-zone row while the attack-notice flag is
// set; the flag is cleared.
void ShowSafeZoneAttackNotice(int32_t row);
// War kinds 5, 11, 13: takes the move mark off a cell in the zone the local
// fighter may not enter from where it stands (the buffer zone for camp 1
// and the tally holder, the safe zone for the others) and sets the
// move-notice flag.
void TrimMoveMarkByZone(int32_t row, int32_t column);
// The attack-reach hook: with command 2, 3 or 27 and the local fighter
// idle, the enemy objects covering an attack-marked cell (anchored outside
// the safe zone) get attackHit; otherwise every object's attackHit goes.
void MarkObjectsUnderAttack(int32_t row, int32_t column);
// War kinds 11, 13, 15 (12 on maps 9601..9603): an area-marked cell holding
// the special value 40941.
bool IsAreaSpecialCell(int32_t row, int32_t column);
// War kinds 5 and 15: the enemy objects covering an area-marked cell
// (anchored outside the safe zone) are picked as targets (targetable).
void MarkObjectsInArea(int32_t row, int32_t column);
// War kinds 5 and 15: every object's targetable flag goes.
void ClearObjectAreaFlags();
// An intact object of `team` that is not a trap covers the cell.
bool IsTeamObjectAt(int32_t row, int32_t column, int32_t team);
// How many cells up-left of its anchor an object of `kind` reaches.
uint8_t ObjectReachDepth(int32_t kind);
// The reach flag of every object of the reaching kinds: the local fighter
// stands under it, or a cell of its reach carries a move mark or a special
// value (with the reach-marks switch also an attack or area mark).
void UpdateObjectReach();
// The objects whose footprint holds the cursor cell get underCursor.
void MarkObjectsUnderCursor();
// War kinds 5 and 15, every step: the objects within 6 cells down-right of
// the last object standing for a summoned fighter get nearLinked.
void MarkObjectsNearLinked();
// A fighter entered or left (row, column): the special cells A, B and C
// follow the deciding items on the grid (the tally of war kind 5, item
// 24025 of war kind 7, items 40421 and 40422 of war kinds 11 and 13).
void NoteSpecialCellEntered(int32_t row, int32_t column);
void NoteSpecialCellLeft(int32_t row, int32_t column);
// How many battle objects the object loops walk: min(objectCount, 1501),
// none for a negative count or without a battle.
size_t ObjectCountInPlay();
// The indexes (below that count) of the objects whose footprint holds the
// cell: the headquarters drawer's item search, or without the drawer the
// same footprints walked.
std::vector<int32_t> ObjectsCoveringCell(int32_t row, int32_t column);
// Whether an item id is a tally or a guardian (40421..40425, 33731..33733).
bool IsTallyItem(uint16_t itemId);
