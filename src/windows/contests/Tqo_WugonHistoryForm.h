#pragma once
// The martial tournament's history: past editions and their finishers.
// Made by the history answer (169/6) on first use. Its one item
// "查询历届成绩" asks for an edition with "请输入查询届数"; a number above 0
// goes out as [9B 04] + edition (16-bit) + the division last picked in the
// tournament pop-up (Tqo_Role::HistoryDivision) when it is not 0.
#include <cstdint>
#include <string>

#include "windows/contests/TTournamentForm.h"

class Tqo_WugonHistoryForm : public TTournamentForm {
 public:
  Tqo_WugonHistoryForm();

  void RunQuery(int32_t item) override;
  void OnEdition(bool ok, int32_t edition);
  // The lines of edition `asked` of `held`, every name; shown and focused.
  void ShowHistory(int32_t held, int32_t asked, const std::string& names);
};

extern Tqo_WugonHistoryForm* WugonHistoryForm;
