#pragma once
// The siege days ("开放攻坛时间"): the eight headquarters with their holder
// and the date and time their next siege opens. Opened with the siege-days
// payload by the guard-query message (181/9) for a player who is not an
// organisation leader, or by the leader's guard talk; one global, modal
// until its close box frees it. The board's frame is windows/family/
// TDru_HeadquartersBoard.h.
//
// The payload: eight 9-byte entries for headquarters 1..8, one byte that
// is not read, then the date as an 8-byte double (days since 30 December
// 1899, the time of day as the fraction); 0 means no siege booked. Entries
// missing at the end are empty (logged), and so is a date outside the
// calendar (not a number, infinite or past the years 1..9999).
//
// Drawn: the headings "总  坛" (80, 90), "组      织" (145, 90) and
// "开放攻坛时间" (300, 90), underlined at y 102; then one row for each
// headquarters with a date, the n-th (from 1) at y 127 + 25 (n - 1): its
// name at x 80, its holder's name at x 145 ("无" when the organisation
// table does not hold it) and the date as "yyyy/mm/dd , hh:mm:ss" at x 300.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/headquarters/TDru_HeadquartersBoard.h"

class TDru_ViewOrgFightDay : public TDru_HeadquartersBoard {
 public:
  static constexpr size_t kEntryBytes = 9;
  static constexpr int32_t kFirstRowY = 127, kRowPitch = 25;

  // "yyyy/mm/dd , hh:mm:ss" of a date; empty for 0 and for a date outside
  // the calendar.
  static std::string SiegeDateText(double date);

  // Reads the eight dates, then focuses the window and makes it modal.
  void Open(const std::string& payload);
  // The close box: the modal state released, the window out of the window
  // manager and freed, the global cleared.
  void Close();
  void CloseWindow() override { Close(); }

  std::vector<TDrawnText> FrameTexts() const override;

  // By headquarters number 1..8 at [0..7]; empty for no siege.
  std::array<std::string, 8> DateTexts{};
};

extern TDru_ViewOrgFightDay* Dru_ViewOrgFightDay;
