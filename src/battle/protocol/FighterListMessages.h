#pragma once
// The fighter lists of the server: the snapshot 220 puts the players of
// side A and the computer's fighters of side B into the model with their
// cells, hit points and statuses; 219 adds players to side A who wait to
// be placed; 221 adds or updates fighters of both sides in one camp. 220
// and 221 tell the battle controller the fighters have come (rosterReady).
//
// One player has one fighter: a player already in a side-A slot is updated
// in that slot by 220 and 221 and left out by 219. A player not on the map
// gets an empty name, looks 0, organisation 0 and no hit points (220 keeps
// the sent ones in war kind 12). A record that names a side-B slot of 250
// or more, an NPC kind the NPC table lacks, a map-object slot of 3200 or
// more, a cell off the grid (220), a class outside its table, a player
// record of index 256 or more, a
// companion 38520 without its owner in side A, or a byte field past the
// end, ends the list there: the records before it stay, the closing steps
// run, and the message is logged as dropped.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterFighterListMessages(TBattleMessageTable& table);
// 219: players join side A unplaced (placement 2).
void OnPlayersJoin(TVH_Fight& fight, const std::string& payload);
// 220: the fighter snapshot of both sides.
void OnFighterSnapshot(TVH_Fight& fight, const std::string& payload);
// 221: fighters of either side join the message's camp.
void OnFightersJoinCamp(TVH_Fight& fight, const std::string& payload);
