#pragma once
// The attribute-point window of the reincarnation and attribute items: the
// player moves or adds points among the seven attribute values under the
// rules of the window's mode (1..12, chosen by the opening message) and OK
// sends the values with the mode's item code. The window stays open and
// modal until the server's result closes it; its close button closes it
// without sending.
//
// One global instance (Transmigration, nil while closed), an object of the
// stage lifetime. At (250, 50), 411 x 368, "bne001" keyed; OK "Saf001" at
// (88, 347) and Reset "Saf002" at (185, 347), 56 x 30; the plus "new005"
// and minus "new006" buttons of row r at (216, 68 + 34 r) and
// (247, 68 + 34 r), 15 x 15; the close button "cls002" at (300, 20),
// 20 x 20. The eight numbers (the seven values, then the free points) are
// drawn at (Left + 175, Top + 68 + 34 row) in colour 2113.
//
// Band rule of a row: d = base x 2 div 5 for a base up to 25, base div 5
// above. A raise needs value + 1 <= base + d; a lowering needs base > 15,
// value > 15 and value - 1 >= base - d. Mode 11 ignores the band.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class LBWTransmigration : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 50, kWidth = 411, kHeight = 368;
  static constexpr int32_t kRows = 7;
  static constexpr int32_t kNumberX = 175, kRowY = 68, kRowPitch = 34;
  static constexpr int32_t kPlusX = 216, kMinusX = 247;
  static constexpr int32_t kFloor = 15;   // no lowering at or below
  static constexpr int32_t kCap = 100;    // no raise at or above
  static constexpr int32_t kMode7Cap = 90;
  static constexpr int32_t kMode3Cap = 60;
  static constexpr int32_t kMode11Top = 30;

  LBWTransmigration();

  // Focuses the window and makes it the modal one.
  void Show();
  // Takes the window out of the window manager and frees it (the global
  // cleared at once, the object after the running handler). Sends nothing.
  void Close();

  // Whether the band rule lets row r be raised (up) or lowered by one.
  bool StepAllowed(int32_t row, bool up) const;
  void PlusClick(int32_t row);
  void MinusClick(int32_t row);
  void ResetClick();
  // Points left: the message box; otherwise the values with the mode's
  // item code.
  void OkClick();
  // Shows or hides all 14 plus and minus buttons.
  void SetStepButtonsVisible(bool visible);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t Mode = 0;              // 1..12: the rule set and the item code OK sends
  int32_t UnassignedPoints = 0;  // points taken off and not placed (row 8)
  int32_t Values[kRows] = {};    // the seven attribute values, row 1 first
  int32_t StartValues[kRows] = {};  // the values the window opened with

  Tqo_Button* OkButton = nullptr;
  Tqo_Button* ResetButton = nullptr;
  Tqo_Button* CloseBox = nullptr;
  std::array<Tqo_Button*, kRows> PlusButtons{};
  std::array<Tqo_Button*, kRows> MinusButtons{};

 private:
  void StepUp(int32_t row);
  void StepDown(int32_t row);
  int32_t background_ = -1;
};

extern LBWTransmigration* Transmigration;

// The band rule on one row: whether a step of the value up (or down) stays
// within the band around the opening value `base`.
bool WithinTransmigrationBand(int32_t base, int32_t value, bool up);

// Opens the window in `mode` with `points` free points and the seven
// values (also its base): a window still open is freed first; the new one
// is registered, shown and modal.
void OpenTransmigration(uint8_t mode, int32_t points, const int32_t (&values)[LBWTransmigration::kRows]);
// Closes the window when one is open (a result of the server).
void CloseTransmigration();

// The reincarnation request [8D] with the window's seven values and the
// item code of mode `kind`; nothing while the window is closed or without
// the message sender.
void RequestReincarnation(int32_t kind);
