#pragma once
// The team tournament's query window, opened by the NPC service 88 (not in
// the simplified setting): modal while shown. Its items:
// "查询自己团队的比赛成员" sends [9B 0D 05]; "查询其他团队的比赛成员" asks
// "请输入玩家姓名" and, on OK with a name, sends [9B 0D 06] + name (the own
// character's walk stops at the answer either way). The answers 169/14..19
// fill the lines; 169/20 (the team history) is written by the handler
// through ShowSummary.
#include <cstdint>
#include <string>

#include "windows/contests/TTournamentForm.h"

class Trov_NpcRaceForm : public TTournamentForm {
 public:
  Trov_NpcRaceForm();

  // Empties the lines, stops the own character's walk, makes the window
  // modal and focuses it.
  void Show();
  void RunQuery(int32_t item) override;
  void OnPlayerName(bool ok, const std::string& name);

  void ShowOwnSchedule(const std::string& data);
  void ShowOtherSchedule(const std::string& data);
  void ShowTopEight(const std::string& data);
  void ShowResults(const std::string& data);
  void ShowTeamMembers(const std::string& data);
  void ShowTeams(const std::string& data);
  // The team history: "已经办 " + held + "几届", two blanks + the ordinal
  // "第" + current + "几届", then, when names follow,
  // "前八强名单" and "队员: " + name each.
  void ShowSummary(int32_t held, int32_t current, const std::string& names);
};

extern Trov_NpcRaceForm* NpcRaceForm;
