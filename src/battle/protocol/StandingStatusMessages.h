#pragma once
// Three small messages that keep per-fighter values in step between the
// clients of a battle. Each names its fighters by id: below 100,000,000
// the first side-A fighter in use below fighterLimit with that id, else
// the side-B slot of the id, which must hold that id; an id naming nobody
// is skipped, an NPC id whose slot lies above 249 is malformed.
//
// 222: fighter id (4), standing command (1): the fighter's actionSubState
//      becomes the byte; bytes after them are ignored.
// 224: records of fighter id (4) and score (4, signed): the fighter's
//      score becomes the value.
// 225: records of fighter id (4), status kind (1, 0..27) and status value
//      (2, sent as the value + 30,000). A side-B fighter keeps its status
//      in war kind 9 and when it is of the kinds 57000..57038. A side-A
//      fighter's confusion (status 10) ending while automatic fighting is
//      on and the local fighter's companion (kind 38179) stands in its
//      side-B slot gives the local fighter its previous camp back, reports
//      it (214) and switches automatic fighting off, whichever side-A
//      fighter the record names. A record of the local fighter also sets
//      the own character's copy of the status.
//
// 224 and 225 apply their whole records up to the first bad one (225: a
// kind above 27 or a value above 32,767; both: an NPC id past slot 249)
// and then raise TProtocolError; a trailing partial record is ignored.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterStandingStatusMessages(TBattleMessageTable& table);
void OnStandingCommand(TVH_Fight& fight, const std::string& payload);  // 222
void OnScores(TVH_Fight& fight, const std::string& payload);           // 224
void OnStatusValues(TVH_Fight& fight, const std::string& payload);     // 225
