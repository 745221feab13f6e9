#pragma once
// The fill steps the fighter-list messages share: a side-A fighter from a
// map character, a side-B fighter from the NPC table row of its kind, the
// screen position of a fighter's cell, the hit points of an arena class,
// and the arena caption of the bottom bar.
#include <cstdint>
#include <string>

class TVH_Fight;
struct TNpcRecord;
class Tqo_Man;
struct Human;

// The map character's maximum hit points: the own role's for the own
// character, the player record's for anybody else; 0 without a character
// or a record.
int32_t ManMaxHitPoints(const Tqo_Man* man);

// The side-A fighter in `slot` (0..249) takes from the map character at
// `mapIndex` its looks (look1 the battle look, look2 the look) and its name
// (over the alternate connection the origin label shortened, a blank and
// the name), cut to 20 bytes. A player who is not on the map (`mapIndex`
// negative or a free table slot) is given an empty name and looks 0: his
// fighter never wears another player's name. Nothing for a slot outside.
void FillPlayerFighter(TVH_Fight& fight, int32_t slot, int32_t mapIndex);

// The side-B fighter in `slot` (0..249) takes the kind, the NPC table row,
// its two look codes, its maximum hit points and its size byte (footprint
// code and units), then its footprint. False, with nothing written, for a
// slot outside or a kind the NPC table does not hold.
bool FillNpcFighter(TVH_Fight& fight, int32_t slot, int32_t kind);

// The NPC table's row of a kind; 0 when the table holds no such kind.
int32_t NpcRowOfKind(int32_t kind);
// The record of row 1..10000; nullptr without a table or for another row.
const TNpcRecord* NpcRowRecord(int32_t row);
// The bytes of row 1..NpcCount; any other row, or no table, reads as an
// empty (all-zero) record.
const uint8_t* NpcRowBytes(int32_t row);
// The row's name cut to 20 bytes; empty for a row the table does not hold.
std::string NpcRowName(int32_t row);
// The row's maximum hit points; 0 for a row the table does not hold.
int32_t NpcRowMaxHitPoints(int32_t row);
// The row's hit points; 0 for a row the table does not hold.
int32_t NpcRowHitPoints(int32_t row);

// drawX/drawY and screenX/screenY from the fighter's cell: the cell's
// screen point less (81, 91) and the view. A cell outside the grid leaves
// them.
void PlaceFighterOnCell(TVH_Fight& fight, Human& h);

// The hit points a war-kind-11 class gives its fighter; 0 for a class that
// keeps its own (0 and above 36).
int32_t ArenaClassHitPoints(uint8_t classIndex);

// In war kind 14 on battle maps 645500, 645600 and 819100 the bottom bar's
// place caption is kept in returnText (the model's end puts it back) and
// shows "烟雨楼"; other war kinds and maps leave it.
void SetArenaCaption(TVH_Fight& fight);
