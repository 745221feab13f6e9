#pragma once
// The contest family's event NPCs (opcode 169), each given the fields after
// the sub-code: the city invasion (100-104), the two roaming NPCs (112),
// the staged event of map 2806 (173, 174) and the six switched NPCs (183,
// 185, 198, 203, 205, 213). The state they keep (the bar's invasion and
// stage fields, the directory's roaming slots PlacedNpcs[19] and [20], the
// panel's NpcSwitches) is what the NPC filter (world/npcs/NpcVisibility.cpp)
// reads on every map change; the handlers change the current map's NPCs at
// once. A record for an NPC not on the map changes only the kept state.
//
// - 100 (city 0-4, active, wave): city 0 ends the invasion (the city's NPC
//   60007 back on its usual place, the wave enemies 60028-60063 and 60862
//   hidden); city 1-4 starts or changes it (wave 3 shows the first 60862
//   on map 3300; wave 4 in a haunted scene gives the ghost looks 10664-10667
//   to NPCs and roaming monsters, but not to alternate looks 41xxx nor ids
//   55001-55004; otherwise NPC 60007 moves to the city's event place). A
//   city above 4 changes nothing.
// - 101 (16-bit count, count x (16-bit id, 16-bit x, 16-bit y, mode)):
//   placements (copies in a haunted scene), stopping at the message's end.
// - 102 (16-bit): the enemies left. 103 (city, look): city and look only.
// - 104 (16-bit count, count x (16-bit id, x, y, label)): battle labels.
// - 112 (n x (32-bit id, 16-bit x, 16-bit y, mode)): mode 2 clears the
//   matching slot; the place is looked up by its point (world/npcs/RoamingPlaces.h,
//   none: the record ends); mode 1 fills the id's slot (an id other than
//   60234/60235 ends the message); on the own map the NPC moves and is shown
//   (1) or hidden (2).
// - 173 (step), 174 (stage 1-7): the step marks, the step and stage NPCs.
// - 183, 185, 198, 203, 205 (1 on, 2 off), 213 (1 on): the switch, applied
//   to its NPC on its map.
#include <cstdint>
#include <string>

void OnInvasionState(const std::string& fields);
void OnInvasionPlacements(const std::string& fields);
void OnInvasionRemaining(const std::string& fields);
void OnInvasionCity(const std::string& fields);
void OnInvasionLabels(const std::string& fields);
void OnRoamingNpcs(const std::string& fields);
void OnStagedEventStep(const std::string& fields);
void OnStagedEventStage(const std::string& fields);
void OnEventNpcSwitch(uint8_t sub, const std::string& fields);
