#pragma once
// The map structures of war kind 8 (gates, walls and the main building the
// battle map set up) as the server reports them:
// - 250: 6-byte records of a structure id, its camp and its hit points
//   (one byte). The record takes them whatever id it held; 1 or more hit
//   points make it standing, 0 destroyed. Its footprint is left as it is:
//   a structure set standing again does not block its cells again. After
//   the list the next step refreshes the in-range flags.
// - 251: 5-byte records of a structure id and its new hit points (one
//   byte). Records for a free slot or another id are skipped. Hit points at
//   or below half the maximum of the structure's NPC table row make it
//   damaged; below 1 destroyed: the main building (type 107) then ends the
//   siege's main target (mainStructureDown); the other structures of types
//   100..199 keep their cells blocked; every other type frees its footprint.
// A structure's index is (id mod 200,000,000) div 100,000. An index outside
// 0..255 is malformed: the records before it stay applied (250 still asks
// for the refresh) and TProtocolError is raised. Trailing bytes shorter
// than a record are ignored.
#include <cstdint>
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterMapStructureMessages(TBattleMessageTable& table);

void OnStructureCamps(TVH_Fight& fight, const std::string& payload);
void OnStructureDamage(TVH_Fight& fight, const std::string& payload);

// The structure index an id names; -1 when it lies outside 0..255.
int32_t MapStructureIndexOf(int32_t structureId);
