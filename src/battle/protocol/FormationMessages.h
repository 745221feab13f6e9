#pragma once
// The formation messages, the thinker's role and the lag question.
//
// 226: records of fighter id (4), formation kind (1: 0 cancelled, 1..4 the
//      kind being built), progress (1: 9 = the formation stands) and level
//      (1), for side-A fighters below fighterLimit of the local fighter's
//      camp. A cancel clears the fighter's formation cells and build state;
//      for the local fighter it says "取消布阵" and remembers the cancelled
//      kind in lastFormation (kept as it was when the fighter's
//      formationCode is no formation code). A kind 1..4 gives a fighter
//      without a formation code the kind's code ((kind + 4126) x 100 + 1)
//      and, unless its formation already stands, marks the kind's cells.
//      Then, whatever the kind: progress 9 makes the formation stand (the
//      local fighter: "阵型成立"), any other progress not; the progress and
//      the level are kept.
// 235: one byte, 1 = this client is the thinker, any other value = it is
//      not. Every side-B fighter in use below countB drops its pending AI
//      order; in war kinds 5, 11, 13 and 15, and 12 on battle maps
//      9601..9603, every battle object's animation state goes back to 0.
// 236: records of fighter id (4) and formation code (4), for side-A
//      fighters in use below countA. Code 0 cancels the fighter's
//      formation; another code stands, its reach and formation range are
//      marked and, for the local fighter, the formation's room is checked:
//      "空间不足,布阵失败", the local formation back to 0 and the report
//      236, or "布阵成功". Then sideAMoved.
// 237: nothing is read; answered at once with the lag answer 237.
// 238: records of fighter id (4) and five 16-bit values, for side-A
//      fighters in use below countA: the formation counter cleared, the
//      three formation values and the look set (look 3800 is kept as 2307),
//      formationGranted = the fifth value x 100 + 1. A local formation that
//      is no longer the granted one is dissolved and reported (236 with 0).
//      Then sideAMoved.
//
// 235 without its byte changes nothing. The record lists apply their whole
// records up to the first NPC id whose slot lies past 249 (NPC ids name no
// side-A fighter and are skipped otherwise), run their closing step and
// then raise TProtocolError; a trailing partial record is ignored.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterFormationMessages(TBattleMessageTable& table);
void OnFormationState(TVH_Fight& fight, const std::string& payload);   // 226
void OnThinker(TVH_Fight& fight, const std::string& payload);          // 235
void OnFormations(TVH_Fight& fight, const std::string& payload);       // 236
void OnLagQuestion(TVH_Fight& fight, const std::string& payload);      // 237
void OnFormationValues(TVH_Fight& fight, const std::string& payload);  // 238
