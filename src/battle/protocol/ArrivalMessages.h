#pragma once
// Computer-controlled fighters that join side B while a battle runs, and
// their follow modes: 233 puts an NPC into the side-B slot its id names,
// with the values of its NPC-table row, on the given cell or on the first
// start cell of its camp; 234 puts a player's follower there, in its
// owner's camp; 247 sets one side-B fighter's follow mode and 248 the
// levels and follow modes of several followers. Each refreshes the AI
// parameters of the slots it names. The client never sends these opcodes.
//
// 233 and 234 overwrite their slot even when it is in use: a fighter still
// standing there gives its cell back first, and the arriving one takes its
// own cell. A start cell the client chose itself is reported with command
// 227 (233 always; 234 only for the local player's follower).
//
// A 233 or 234 that is cut (233 needs its bytes up to the move range; the
// owner id and the mounts' hit points past the end read 0), that names a
// fighter id below 100,000,000 or a side-B slot of 250 or more, an NPC kind
// the NPC table lacks, a cell off the grid, a facing outside 0..7 (255
// only for kinds 60236 and 60237), or an owner who does not fight on side A
// where the arrival needs one (every follower, and kind 38520), changes
// nothing. A 247 that is cut or names no side-B slot changes nothing; 248
// applies its whole entries up to one that names a slot of 250 or more.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterArrivalMessages(TBattleMessageTable& table);
// 233: an NPC joins side B.
void OnNpcArrives(TVH_Fight& fight, const std::string& payload);
// 234: a follower joins side B.
void OnFollowerArrives(TVH_Fight& fight, const std::string& payload);
// 247: the follow mode of one side-B fighter.
void OnFollowMode(TVH_Fight& fight, const std::string& payload);
// 248: the levels and follow modes of followers.
void OnFollowerLevels(TVH_Fight& fight, const std::string& payload);

// The line kind 60360 says when it arrives: its sect's leader, named, calls
// the fighters out. `sectName` may be empty; `npcName` is whole characters.
std::string SectLeaderChallenge(const std::string& sectName, const std::string& npcName);
