#pragma once
// Formations and arrays. A fighter with a formation skill lays its 5 x 5
// pattern (turned to its facing) around itself; fighters of its camp on the
// pattern with the right weapon and an art of the formation's school
// equipped for it are members, and with as many members as the formation
// needs it stands for every fighter of the camp in it: an attack of its
// school from there uses the formation's own skill. The four array skills
// (4127..4130) occupy five cells around the caster as per-kind counters.
// Side-A slots only; a slot outside side A does nothing.
#include <cstdint>

// The formation tables by skill id (any id that is no formation: 0 members,
// slots 10 and school 0).
int32_t FormationSlotA(int32_t skill);
int32_t FormationSlotB(int32_t skill);
int32_t FormationMembersNeeded(int32_t skill);
int32_t FormationSchool(int32_t skill);
// The weapon code (0 none, 11..15 weapon classes 1..5) an equipped-art
// slot asks for, in the first and the second table, and the slot a weapon
// code's arts are equipped in.
int32_t SlotWeaponCode(int32_t slot);
int32_t SlotWeaponCodeAlt(int32_t slot);
int32_t WeaponCodeSlot(int32_t code);
// 1 when (y, x) is a cell of the formation side-A fighter `index` leads,
// its pattern turned to the fighter's facing.
uint8_t FormationPatternAt(int32_t y, int32_t x, int32_t index);
// Mode 4 of MarkRangeCells: marks or clears the cell for the formation of
// side-A fighter `index`.
void MarkFormationCell(int32_t y, int32_t x, int32_t index);
// After the local fighter's cells were marked: too few marked cells of its
// camp for its formation set formationShortage.
void CheckFormationRoom();
// The automation step's recount: the local fighter's arts from the own
// character, the members per camp, every side-A fighter's established flag
// and the local fighter's report (command 232) when its flag turns.
void UpdateFormationMembers();
// Ends the formation of side-A fighter `index` for its whole camp.
void CancelFormation(int32_t index);
// Takes the array of side-A fighter `index` off its cells (only an array
// code 412701..413001 is taken; a counter already at 0 stays 0).
void ClearFormationCells(int32_t index);
// Before an attack with martial art `skill` (skill id div 100): from an
// established formation of its school the formation's own skill is used.
void ApplyFormationSkill(int32_t skill);
// The formation button (command 16): sets, changes or takes back the local
// fighter's formation or array.
void UseFormationButton();
// The local fighter stops leading its formation (it walks off).
void DropOwnFormation();
// Side-A fighter `index` casts an array of kind 1..4 around its cell; a
// cell off the grid is skipped and its entry keeps what it held.
void OccupyArrayCells(int32_t index, int32_t kind);
