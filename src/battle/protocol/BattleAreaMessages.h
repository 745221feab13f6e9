#pragma once
// The messages that set the stage for the fighters' commands: the send
// token 198 and the battle-area message 210 (cell marks, the mark pictures
// of list 3, side-A maximum hit points).
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterBattleAreaMessages(TBattleMessageTable& table);

// 198: the token for the local fighter when it is the own character (only
// while the role's battle flag is set), the gauge interval 1, and in war
// kind 15 the local fighter idles.
void OnSendToken(TVH_Fight& fight, const std::string& payload);
// 210: sub-code 1 a mark of list 1, 2 the 4 x 4 blocks of list 2 (cells
// past row or column 250 are left out), 3 marks of list 1 added or
// removed, 4 the pictures of list 3's first four entries, 5 the maximum
// hit points of the side-A fighters with an id; 0 and 6..255 nothing.
void OnBattleArea(TVH_Fight& fight, const std::string& payload);
