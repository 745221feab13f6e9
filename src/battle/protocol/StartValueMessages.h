#pragma once
// The fighters' start values and camps from the server. 213 gives every
// fighter it names its gauge interval and move range; a side-A fighter also
// gets its picture "014", new action and reload clocks (the reload countdown
// of 5 seconds running), the fixed values of the special war kinds and, in
// slot 0, a restarted gauge timer; a side-B fighter gets the values of its
// kind and a restarted gauge timer (the gauges fill from this moment). 214
// stores the camps it lists and has the end judgement run.
//
// A fighter is named by its id: below 100,000,000 the first side-A fighter
// in use below fighterLimit with that id, else the side-B slot of the id,
// which must hold that id; a record naming nobody is skipped. 213 applies
// its whole records up to the first bad one and then raises TProtocolError:
// a record cut by the payload's end, in war kind 11 a side-A fighter whose
// class lies outside the hero roles 1..36, in war kind 13 an event-fight
// roster class outside 1..23. 214 reads whole 5-byte records and ignores a
// trailing partial one.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterStartValueMessages(TBattleMessageTable& table);
// 213: count (16-bit), then records of fighter id (4), gauge interval (1)
// and move range (1).
void OnFighterStartValues(TVH_Fight& fight, const std::string& payload);
// 214: records of fighter id (4) and camp (1); then the camps are counted
// and endJudgeDue and rangeFlagsStale are set, even when no record matched.
void OnFighterCamps(TVH_Fight& fight, const std::string& payload);
