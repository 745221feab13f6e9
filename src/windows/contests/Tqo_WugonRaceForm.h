#pragma once
// The martial tournament's query window of one division (1..3, 1 at
// creation), opened by the tournament pop-up's rows 1..3. Its items:
// "本身赛程预定时间" (query 1, own schedule), "玩家下一场比赛对手及时间"
// (query 2, a player's next bout), "玩家比赛成绩" (query 4, a player's
// results) and "晋级前八强名单" (query 3, the last eight). A query goes out as
// [9B 03] + division + query, queries 2 and 4 followed by the player's
// name, asked with "请输入玩家姓名" (a cancelled or empty name sends
// nothing). The answers (169/5) fill the lines; see TTournamentForm.
#include <cstdint>
#include <string>

#include "windows/contests/TTournamentForm.h"

class Tqo_WugonRaceForm : public TTournamentForm {
 public:
  Tqo_WugonRaceForm();

  // Stores the division, empties the lines, shows and focuses.
  void Show(int32_t division);
  void RunQuery(int32_t item) override;
  // The name prompt's answer for `query` (2 or 4).
  void OnPlayerName(int32_t query, bool ok, const std::string& name);

  // Opponent name, then date-times to the end.
  void ShowOwnSchedule(const std::string& data);
  // Player name, one date-time, the opponent's name to the end.
  void ShowPlayerSchedule(const std::string& data);
  // Names to the end.
  void ShowTopEight(const std::string& data);
  // Player name, preliminary wins and losses, with exactly four bytes
  // after the name also those of the finals.
  void ShowResults(const std::string& data);

  uint8_t Division = 1;
};

extern Tqo_WugonRaceForm* WugonRaceForm;
