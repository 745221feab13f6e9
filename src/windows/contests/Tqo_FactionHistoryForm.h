#pragma once
// The sect contest's hero list: past editions of one sect's contest. Made
// by the history answer (169/9) on first use. Headings: the sect's name +
// "英雄榜" and "请点选查询项目"; its one item "查询历届成绩" asks for an
// edition with "请输入查询届数"; a number above 0 goes out as [9B 08] + sect
// code (16-bit) + edition (16-bit). The list holds at most seven names for
// sect 23 and only the first name for every other sect.
#include <cstdint>
#include <string>

#include "windows/contests/TTournamentForm.h"

class Tqo_FactionHistoryForm : public TTournamentForm {
 public:
  static constexpr uint16_t kSevenHeroSect = 23;

  Tqo_FactionHistoryForm();

  void RunQuery(int32_t item) override;
  void OnEdition(bool ok, int32_t edition);
  // Stores the sect, fills the lines, shows and focuses.
  void ShowHistory(int32_t sect, int32_t held, int32_t asked, const std::string& names);

  uint16_t SectCode = 0;
  std::string SectName;
};

extern Tqo_FactionHistoryForm* FactionHistoryForm;
