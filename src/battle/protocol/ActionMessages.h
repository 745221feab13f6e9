#pragma once
// The relayed action 215 and the gauge refill 223.
//
// 215 (payload: the actor's fighter id, then state, phase, move code (4),
// level, target row and column, second target row and column, facing; 16
// bytes read, the rest ignored) sets the acting fighter's action so that
// the battle model plays it. A side-A actor (the first used slot below
// fighterLimit with the id) stores the sweeping state 16 as the strike 3,
// marks its war byte 2 when war byte 1 is set and, in slots other than 0,
// drops its sub-state; a side-B actor (the slot its id names, when that
// slot carries the id) keeps 16, drops its sub-state and starts its gauge
// anew. War kind 14 on the counting maps counts a side-A actor's actions.
// A payload shorter than 16 bytes, or an id naming a side-B slot above
// 249, changes nothing; an id that matches no fighter changes nothing.
//
// 223 (no payload read) fills the local fighter's gauge: it may act.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterActionMessages(TBattleMessageTable& table);

void OnAction(TVH_Fight& fight, const std::string& payload);       // 215
void OnGaugeRefill(TVH_Fight& fight, const std::string& payload);  // 223
