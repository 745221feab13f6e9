#pragma once
// The server's 217 (its answer to the exit-cell report): one leading byte,
// then 8-byte records of a fighter id and a 32-bit value. The records are
// read and matched to the fighters of the combined list, and nothing in
// the battle changes; a record cut short at the end is left unread. The
// server's 218 has no handler at all (the table refuses one).
#include <cstdint>
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterBattleSceneReportMessages(TBattleMessageTable& table);
void OnExitCellEcho(TVH_Fight& fight, const std::string& payload);
// How many of the records name a fighter of the combined list.
int32_t MatchExitCellEcho(const TVH_Fight& fight, const std::string& payload);
