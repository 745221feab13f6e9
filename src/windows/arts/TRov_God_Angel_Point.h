#pragma once
// The guardian god's point distribution window: the selected god's points
// left to distribute (the record's available points when the window is
// made) go one by one onto its six effects with the plus and minus buttons
// of each row; OK sends the added points after a confirmation. Opened by
// the god window's points button (windows/arts/TRov_God_Angel.h), which makes it
// once, registers it and shows it. One global instance; modal while shown
// (every paint keeps it focused and modal); the close box, or OK with the
// points confirmed or with none added, closes it.
//
// Layout (window coordinates): "m9_022" at (300, 60), 298 x 354, its 98
// columns from 150 (up to 248) drawn once more at x 200 so that the
// background fills the width; the close box "cls002" (260, 5); OK "saf001" (110, 277),
// 56 x 30; for rows n = 1..6 the plus "lottery2" (198, 74 + 24 n) and the
// minus "lottery3" (236, 74 + 24 n), 11 x 11, each tagged n.
//
// What a frame shows (screen positions): the bar "Life07" (0, 0)-(200, 3)
// at (350, 308); "效果" (350, 120) and "配点" (488, 120) in green; rows
// n = 1..6 at y 140 + 24 n: the effect's name at x 350, the god's points
// at x 480 (white, red outline) and the added points at x 521 (black,
// white outline); "可分配点数" (350, 318) and the points left (520, 318),
// white with a shadow.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TRov_God_Angel_Point : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 60, kWidth = 298, kHeight = 354;
  static constexpr int32_t kRows = 6;
  static constexpr int32_t kRowCap = 69;  // a row takes points up to 69 in all

  TRov_God_Angel_Point();

  // Focuses the window and makes it modal (shown).
  void Show();
  // Plus of row 1..6: the god's points of the row and the points added to
  // it reaching 69: "已达投点上限.."; otherwise, with points left, one more
  // added to the row. Another row, or no selected god, does nothing.
  void Plus(int32_t row);
  // Minus of row 1..6: with a point added to the row, it goes back to the
  // points left.
  void Minus(int32_t row);
  // OK: with no point added the window closes. Otherwise it hides and the
  // yes/no dialog asks "确定点数分配？" with the request's bytes (the
  // selected index, the six rows' added points) as its tag
  // (AnswerConfirmation).
  void Confirm();
  // The window shown again with its points; on yes the tag's request
  // [31 93] goes out and the window closes.
  void AnswerConfirmation(bool yes, const std::string& tag);
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();

  // The request's bytes: the selected index, then the points added to rows
  // 1..6, one byte each.
  std::string RequestBytes() const;
  // The number of points added over all rows.
  int32_t AddedTotal() const;

  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; otherwise Draw, Show, the hover where the mouse
  // is over the window, the children.
  void Paint(const TPaintContext& ctx) override;

  // The points added to rows 1..6 at [0..5].
  std::array<int32_t, kRows> Added{};
  int32_t Available = 0;  // the points still to distribute
  int32_t WindowPicture = -1;
  int32_t BarPicture = -1;  // "Life07"
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  std::array<Tqo_Button*, kRows> PlusButtons{};
  std::array<Tqo_Button*, kRows> MinusButtons{};
};

extern TRov_God_Angel_Point* Rov_God_Angel_Point;
