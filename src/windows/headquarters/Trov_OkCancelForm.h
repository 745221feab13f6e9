#pragma once
// The mode confirmation: a small OK/cancel window whose OK sends one
// request, in one of three modes.
//
// - Mode 0, a point into a unique-skill attribute (the unique-skill points
//   window opens it): "确定增加「<attribute>」属性的点数？"; OK sends
//   [31 1E] + the attribute number and arms the exchange's animated cursor
//   (kind 102 from "cursor\cur29_02.ani", with the scene's timed action).
// - Mode 1, the fighting mode of the pet or mercenary (items 63026, 63027):
//   row 1 "战斗中(增援)" / "战斗中(不增援)" by the control bar's
//   reinforcement byte, row 2 "行动状态(主动)" / "行动状态(被动)" by its
//   activity byte; a click on a row flips that byte in the control bar, the
//   row under the mouse is drawn again highlighted. OK sends [9B 3F] + the
//   two bytes as they are then. Whichever way the window closes, the
//   control bar gets back the two bytes saved when it opened (the server
//   answers with the mode it took).
// - Mode 2, the slot machine's double-or-nothing: "赌大小输了将没收奖励！
//   是否愿意「赌大小」？"; OK sends [31 41] + the bet (1 big, 2 small).
//   While the window is open the slot machine's ready flag stays clear;
//   closing either way sets it again.
//
// One global instance, nil while closed: OpenModeConfirmation makes it,
// OK, cancel and the close box free it. While it is open every paint keeps
// it focused and modal (ShowModeChoice with the stored values).
//
// Layout (300, 200), 254 x 240, no border; background "ash002": style 0
// the whole picture, style 1 (compact) its top 50 rows and, 50 px below
// the top, its bottom 80 rows. OK "flw002" (50, 80) and cancel "flw003"
// (142, 80), 48 x 20, both at y 195 in style 0; close box "cls002"
// (214, 8) acts as cancel. Text rows at (26, 25) and (26, 45), 20 px
// lines wrapped at 200 px, colour 2113; the highlighted row in colour 31
// on 2016; a mode-1 row's rectangle is (26, 25 + 20 i) to (194, 41 + 20 i).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Trov_OkCancelForm : public Tqo_Form {
 public:
  static constexpr uint8_t kUniquePointMode = 0, kCompanionMode = 1, kDoubleMode = 2;
  static constexpr uint8_t kFullStyle = 0, kCompactStyle = 1;
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 254, kHeight = 240;
  static constexpr int32_t kTextX = 26, kTextY = 25, kRowPitch = 20, kRowRight = 194, kRowHeight = 16;
  static constexpr int32_t kWrapWidth = 200;
  static constexpr int32_t kOkX = 50, kCancelX = 142, kButtonsY = 80, kFullStyleButtonsY = 195;
  static constexpr int32_t kButtonWidth = 48, kButtonHeight = 20;
  static constexpr int32_t kCompactTopRows = kHeight - 190, kCompactBottomRows = 80;
  static constexpr uint16_t kTextColour = 2113, kHighlightColour = 31, kHighlightBack = 2016;
  static constexpr int32_t kExchangeCursor = 102;

  Trov_OkCancelForm();

  // Stores the mode, style and value; places the buttons by the style;
  // in mode 2 clears the slot machine's ready flag; focuses the window and
  // makes it modal. Every paint calls it again with the stored values.
  void ShowModeChoice(int32_t mode, int32_t style, int32_t value);
  // OK: the mode's request (and in mode 0 the exchange's cursor), then
  // Cancel.
  void Confirm();
  // Cancel, the close box and the end of OK: in mode 1 the saved bytes go
  // back into the control bar, in mode 2 the slot machine's ready flag is
  // set; the modal state is cleared, the window leaves the window manager
  // and is freed after the running handler (the global is cleared at once).
  void Cancel();

  // The text of row 1 or 2 in the current mode (mode 1 reads the control
  // bar); empty for a row the mode does not have.
  std::string RowText(int32_t row) const;
  // The mode-1 row (1 or 2) whose rectangle holds the screen point; 0 for
  // none and in the other modes.
  int32_t RowAt(int32_t x, int32_t y) const;

  // Mode 1: a click on a row flips its byte; other clicks do nothing.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; otherwise Draw, ShowModeChoice with the stored
  // values, the hover where the mouse is over the window, the children.
  void Paint(const TPaintContext& ctx) override;

  uint8_t Mode = kUniquePointMode;
  uint8_t Style = kCompactStyle;
  int32_t Value = 0;  // mode 0 the attribute number (1..8), mode 2 the bet
  // Mode 1: the control bar's reinforcement and activity bytes when the
  // window opened.
  std::array<uint8_t, 2> ModeBytes{};
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t BackgroundPicture = -1;
};

extern Trov_OkCancelForm* rov_OkCancelForm;

// Opens the confirmation in `mode` (compact style) with `value` when none
// is open: made and registered, in mode 1 with the control bar's two
// bytes saved first, then shown. An open confirmation is left as it is
// (it answers one question at a time): false then.
bool OpenModeConfirmation(int32_t mode, int32_t value);
