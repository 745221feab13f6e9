#pragma once
// The wedding calendar: eight game days (columns) of four slots (rows) a
// day, each with the name of the player who booked it and the three
// lottery gifts he set, from the wedding message's calendar (sub-code 1:
// booking mode, 16: viewing mode). The opener makes the window only while
// none is shown, then calls Open.
//
// Open reads the base date (the date code of the start of column 0, an
// unsigned count of ke: 96 a day, 2880 a month of 30 days, 34560 a year)
// and the booking records that follow it: a slot number 1..32, then a
// 36-byte wedding record (date code, name as a length byte and 16 bytes,
// three gift entries of item id, count and flags). Slot s lies in column
// (s - 1) / 4, row (s - 1) % 4; other slot numbers are skipped and a
// record cut short at the end is ignored. The own name found in a cell
// marks the calendar as already booked (that cell is the chosen one) and
// sets the command panel's wedding-booked flag to 1; otherwise the flag is
// 0. The window is focused and made modal.
//
// In booking mode a press on a cell (viewing mode changes nothing) works on
// start - h, where start = 12 x column + 3 x row is the slot's first double
// hour counted from column 0 and h the double hour of the game clock now:
// a free cell can be booked from 4 up ("预约时间已过" below), never while
// the own name stands in a cell ("这八天内不能重复预约"), after the yes to
// "预约金2000两，确定要预约吗？"; a cell booked in this window (not one that
// came booked with the calendar) can be cancelled from 2 up after the yes
// to "确定要取消预约吗？". OK sends [8A 02] + base + 96 x column + 24 x row
// for a cell chosen in this window (nothing in viewing mode or when the
// calendar came booked) and closes; cancel closes.
//
// Layout (window coordinates): "mag002s" (simplified character set) or
// "mag002", 739 x 370 at (30, 100); OK "Buy002" (285, 303) and cancel
// "Buy003" (407, 303), 56 x 30. Headers "<month>月<day>日" at
// (102 + 72 c, 99); cell (c, r) x 104 + 72 c .. 168 + 72 c, y 124 + 42 r ..
// 164 + 42 r, its name in two lines 20 pixels apart (0xFFE0) or "   空   "
// (white). Under the mouse: the cell again on blue with its whole name and
// the hint "抽奖礼品：" + its gifts; over the slot labels (x 64..98) the
// slot's double hours; over the headers (y 89..118) the game day's length.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class TDru_BookWedding : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 30, kTop = 100, kWidth = 739, kHeight = 370;
  static constexpr int32_t kColumns = 8, kRows = 4;
  static constexpr uint8_t kNoCell = 255, kOutsideCells = 10;
  static constexpr uint8_t kBookingMode = 1, kViewingMode = 2;
  static constexpr size_t kRecordBytes = 37;  // the slot number and the wedding record
  static constexpr size_t kNameBytes = 16;
  static constexpr int32_t kBookAhead = 4, kCancelAhead = 2;  // double hours before the slot
  static constexpr int32_t kCellLeft = 104, kCellTop = 124, kCellWidth = 64, kCellHeight = 40;
  static constexpr int32_t kColumnPitch = 72, kRowPitch = 42;

  using TCells = std::array<std::array<std::string, kRows>, kColumns>;

  TDru_BookWedding();

  void Open(uint8_t mode, const std::string& payload);
  void ConfirmButton();
  void Close();
  void OnBookAnswer(bool ok);
  void OnCancelAnswer(bool ok);

  // The cell under a window point: true with its column and row.
  static bool CellAt(int32_t x, int32_t y, int32_t& column, int32_t& row);
  // A name split into the calendar's two lines: a name of up to 8 bytes is
  // line 1 alone; a longer one gives line 1 the characters that start
  // before its eighth byte (7 or 8 bytes), and line 2 the rest, cut the
  // same way when it is longer than 8 bytes. A byte of 0x80 or more starts
  // a two-byte character.
  static void SplitName(const std::string& name, std::string& line1, std::string& line2);
  // The "<month>" and "<day>" texts of the column headers from the base date.
  static void HeaderTexts(uint32_t baseDate, std::array<std::string, kColumns>& months,
                          std::array<std::string, kColumns>& days);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint32_t BaseDate = 0;
  std::array<std::string, kColumns> HeaderMonth, HeaderDay;
  TCells CellName, CellLine1, CellLine2, CellGifts;
  uint8_t ClickedColumn = kNoCell, ClickedRow = kNoCell;
  uint8_t ChosenColumn = kNoCell, ChosenRow = kNoCell;
  bool AlreadyBooked = false;
  uint8_t Mode = 0;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  // The own name stands in some cell.
  bool OwnNameBooked() const;
  void Refocus();
  void DrawHover(const TPaintContext& ctx);
};

extern TDru_BookWedding* Dru_BookWedding;
