#pragma once
// What the server puts on the battle grid in the special battles, sub-codes
// of the contest and event messages (handlers/contests/ContestEventMessages.h): grid
// objects, numbered markers, the traps the players lay and spring (the own
// trap grid of Tqo_Role outlives the battles), and the headquarters'
// buildings (the battle objects) with their hit points and falls. Each takes
// the fields after the sub-code; without a battle model the battle side is
// skipped. A cell outside its grid (0..150 for the own trap grid, 0..250 for
// the battle's) or a building slot outside 0..1500 leaves its record
// unapplied (logged); the rest of the message is still handled.
#include <cstdint>
#include <string>

// 25: n x (16-bit column, 16-bit row), at most 12 (more are logged and
// dropped): the grid-object list anew, the battle grid's objects 40941 of
// rows and columns 0..150 replaced; from the second object on the battle
// screen draws them.
void OnGridObjects(const std::string& fields);
// 26: action 0 takes a cell's object away, 1 puts a grid object there.
void OnGridObject(const std::string& fields);
// 48: the first free marker takes (position 1, position 2, value); 49: the
// first marker at (position 1, position 2) is freed.
void OnMarker(uint8_t sub, const std::string& fields);
// 55: player id, row, column, trap kind: the trap in the own grid; in a
// battle the player's side-1 fighter plays the laying action (112901, 10
// steps) toward the cell.
void OnTrapLaid(const std::string& fields);
// 57: row, column: the battle's trap mark there springs with the own grid's
// trap kind, which the own grid then forgets.
void OnTrapSprung(const std::string& fields);
// 58: n x (row, column, item kind): the own trap grid and battle boost
// cleared, then the item marks.
void OnTrapGridReload(const std::string& fields);
// 60: row, column: the own trap grid's cell cleared.
void OnTrapRemoved(const std::string& fields);
// 72: camp, n x (building id, hit points): the headquarters' buildings set
// up anew from the item list (on the headquarters battle maps from the
// map's zone slot), then their hit points; a building below 1 falls.
void OnSiegeBuildings(const std::string& fields);
// 73: n x (building id, hit points): the buildings' hit points; the traps
// (46001..46999) play their strike and never fall; another building below
// 1 falls, a gate (45006, 45007) leaving the standing count.
void OnBuildingHitPoints(const std::string& fields);
