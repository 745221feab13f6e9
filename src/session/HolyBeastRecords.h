#pragma once
// The eight guild headquarters and their holy beasts as the session keeps
// them (TGameSession::HeadquartersRecords, entries 1..8): which
// headquarters a map is, and the picture a beast is drawn with, derived
// from its line and level.
#include <cstdint>

// The first and last headquarters maps.
inline constexpr int32_t kFirstHeadquartersMap = 9601, kLastHeadquartersMap = 9613;
inline constexpr int32_t kHeadquartersCount = 8;

// The headquarters index of a map: maps 9601-9605 give 1-5, maps 9606-9613
// give 1-8 (the map less 9605); any other map 0.
int32_t HeadquartersIndexOfMap(int32_t map);
// The same for the own character's map; 0 without an own character.
int32_t OwnHeadquartersIndex();

// Writes the look of beast 1..8 from its line (BeastLine) and level:
// - line 0 (not upgraded): the beast's fixed picture (41051, 41053, 41054,
//   41056, 41052, 41391, 41392, 41393 for beasts 1..8);
// - line 1 and above, beasts 1-5: 44000 + (beast - 1) x 15 + level +
//   (line - 1) x 5, each beast a block of 15 pictures, five levels a line;
//   a level + (line - 1) x 5 above 255 leaves the look as it was;
// - line 1 and above, beasts 6-8: by the level alone, levels 0-1, 2-3 and
//   4-5 giving 41391/41392/41393, 41394/41395/41396 and 41397/41398/41399;
//   a level above 5 leaves the look as it was.
// A beast outside 1..8, or no session, changes nothing.
void HolyBeastLook(int32_t beast);
