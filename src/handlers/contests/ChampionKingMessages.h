#pragma once
// The champion-king contest's sub-codes of the contest message (opcode
// 169), each given the fields after the sub-code byte. The tables are the
// session's (session/ChampionKingTables.h).
//
// - 170 twenty 179-byte teams replace the team table (fewer whole teams
//   fill the first places and leave the others cleared); the registration
//   window is made when absent and refreshed.
// - 171 team byte 1..20 and one team replace that team; 172 team byte clears
//   it; either refreshes the registration window when it exists and never
//   opens it.
// - 175 4-byte entries (uint16 item id, uint16 count) to the end replace the
//   prize list from entry 0 (the first 599, named from the item table, cut
//   to 20 bytes; the rest are counted only); with at least one entry the
//   prize box is made when absent and told the number stored (at most
//   599). An item past record 30000 of the item table ends the handling,
//   the entries before it kept, the box not told.
// - 176 closes the prize box when it is open.
//
// A message shorter than its fields, a team outside 1..20 or a trailing
// part of a prize entry raises TProtocolError before anything changes.
#include <cstdint>
#include <string>

void OnKingTeams(const std::string& fields);        // 170
void OnKingTeamChanged(const std::string& fields);  // 171
void OnKingTeamCleared(const std::string& fields);  // 172
void OnKingPrizes(const std::string& fields);       // 175
void OnKingBoxClosed();                             // 176
