#pragma once
// The hit-point report 216 (server to client): a leading byte the client
// does not read, then 8-byte records of a fighter id and its new hit points
// (32-bit each); trailing bytes shorter than a record are ignored.
//
// Per record:
// - A side-B fighter (id of 100,000,000 and above) whose slot holds the id
//   and who still stands (curHp above 0) takes the hit points with its hit
//   or heal mark and loss; its maximum is never raised. Its structure
//   stage and low-hit-point behaviour follow, then the fall check.
// - A side-A fighter (the first slot below fighterLimit with the id): a
//   report of 0 keeps the hit points in war kind 26 (the first standing NPC
//   that aims at the player lets go of him) and stops the whole message in
//   war kind 31. A standing fighter takes the hit points; the loss is less
//   the effect values whose flags are set (the values are then spent); a
//   heal above the maximum raises the maximum; then the fall check. The own
//   fighter (slot 0) gives the value to the own role outside war kinds 11,
//   13 and 15. Every found side-A record sets hpReported.
// - An effect of code 20 lasts two reports: the toggle flips on each; when
//   it comes back to 0 the code goes, in the combined list's copy too.
// After the list: the money notice "得到金钱" + gain + "两" when the own
// role's money passed the own fighter's money mark (the mark follows), and
// the end judgement is asked for outside war kinds 5, 11, 13, 15 and battle
// maps 9601..9603.
//
// Malformed: an empty payload changes nothing; a side-B id whose slot lies
// past 249 ends the message there (the records before it stay applied, the
// steps after the list do not run). Both raise TProtocolError.
#include <cstdint>
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterHitPointMessages(TBattleMessageTable& table);

void OnHitPointReport(TVH_Fight& fight, const std::string& payload);  // 216

// "得到金钱" followed by the gain in decimal and "两".
std::string MoneyGainNotice(uint32_t gain);
