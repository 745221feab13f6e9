#pragma once
// The First Guild contest ("天下第一帮") forms of the contest and event
// messages' sub-codes 149 and 215 (form 0, the side scores, stays with
// handlers/contests/EventBattleCounterMessages.h, whose form switch calls these).
// Each takes the fields after the form byte.
//
// - 149 form 1: the own organisation's value, then three records of byte
//   place, 32-bit value, byte name length and the name; 215 form 1: three
//   records of 32-bit organisation id and 32-bit value, then the own
//   organisation's value. Both fill the shared list window with the
//   recommendation ranking (a missing name reads "-") and show it in mode 1.
// - 215 form 2: the vote result (1 with the new value byte), form 3 the
//   refusal 0-10 of the battle entry, form 4 the closing-time notice 0-2;
//   another value shows nothing.
// A message shorter than its fields raises TProtocolError before the list
// window changes.
#include <string>

void OnGuildRankingByName(const std::string& fields);  // 149 form 1
void OnGuildRankingById(const std::string& fields);    // 215 form 1
void OnGuildVoteResult(const std::string& fields);     // 215 form 2
void OnGuildEntryRefused(const std::string& fields);   // 215 form 3
void OnGuildClosingTime(const std::string& fields);    // 215 form 4
