#pragma once
// The sect contest's query window of one sect, opened by the NPC services
// (effects 9 and 122) with a sect code. Its headings: the sect's name +
// "门派竞技" and "请点选查询项目"; its items "本身赛程预定时间" (query 1, sent
// only when the own sect is the window's, else "门派不符合"),
// "玩家下一场比赛对手及时间" (2) and "玩家比赛成绩" (3), the last two with the
// player's name asked with "请输入玩家姓名". A query goes out as [9B 07] +
// sect code (16-bit) + query (+ name). The answers (169/8) fill the lines
// only when they are for the window's sect.
//
// A code outside 10..41 has no sect name: the heading is "门派竞技" alone.
#include <cstdint>
#include <string>

#include "windows/contests/TTournamentForm.h"

class Tqo_FactionRaceForm : public TTournamentForm {
 public:
  // The sect's name: entry code - 10 of the sect names, empty outside 10..41.
  static std::string SectNameOf(int32_t sect);

  Tqo_FactionRaceForm();

  // Stores the code and the sect's name, empties the lines, shows and
  // focuses.
  void Show(int32_t sect);
  void RunQuery(int32_t item) override;
  void OnPlayerName(int32_t query, bool ok, const std::string& name);

  void ShowOwnSchedule(const std::string& data);
  void ShowPlayerSchedule(const std::string& data);
  void ShowResults(const std::string& data);

  uint16_t SectCode = 0;
  std::string SectName;
};

extern Tqo_FactionRaceForm* FactionRaceForm;
