#pragma once
// The inner-power menu ("施展内功"): a small modal menu from which the own
// character spends inner power on one use. One global instance, nil while
// it is closed; the command panel's inner-power command makes it (hidden,
// registered) and calls Open.
//
// Rows (label, use code of the inner-power request [62]):
//   0 "恢复精" 2, 1 "恢复气" 3, 2 "恢复神" 4, 3 "治内伤" 6, 4 "施展轻功" 5,
//   5 "内力冲穴" 7, 6 "内力逼毒" 8, 7 "施展医术" (the role's medical art),
//   then, when shown, "易筋经" 11 (art 1002 at level 50 or more) and
//   "点穴疗伤" 10 with a target (art 3803 or 3843 at level 10 or more).
// The labels of rows 0-3 and "易筋经" start at x 124, the others at 116.
//
// Layout (window coordinates): "cwugon2" 295 x 326 at (300, 95), border 8,
// the close box "cls002" at (250, 13) of the client area; the title in the
// large font at (100, 35); row i at y 80 + 20 i, pressed at x 116..204 and
// y 80 + 20 i .. 95 + 20 i, so that 4 pixels lie between two rows.
//
// A press on a row releases the modal state and runs the row: its checks,
// the first that fails being one notice, then its request. The window then
// closes whatever came of the row, except for light-foot with art 1305
// equipped (closed before its request [99 2B]) and "点穴疗伤", which hides
// the window and arms the cursor for the patient's click (PickPatient),
// after which the window closes. A press beside the rows does nothing.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class TDru_UseForce : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 95, kWidth = 295, kHeight = 326;
  static constexpr int32_t kRowLeft = 116, kRowRight = 204, kRowTop = 80, kRowPitch = 20, kRowHeight = 16;
  static constexpr int32_t kFixedLastRow = 7;
  static constexpr int32_t kNoRow = 100;
  static constexpr int32_t kPatientCursor = 6;

  // The row use codes of the inner-power request.
  static constexpr uint8_t kRestoreEssence = 2, kRestoreBreath = 3, kRestoreSpirit = 4, kLightFoot = 5,
                           kHealInjury = 6, kForceAcupoints = 7, kExpelPoison = 8, kAcupointHealing = 10,
                           kTendonChanging = 11;

  TDru_UseForce();

  // Counts the rows again from the role's arts (the optional rows after
  // row 7, "易筋经" first), shows the window, focuses it and makes it modal.
  void Open();
  // Releases the modal state, leaves the window manager, is freed after the
  // running handler and clears the global.
  void Close();

  // The row under a window point, 0..LastRow; kNoRow for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The label of a row; empty past LastRow.
  std::string RowLabel(int32_t row) const;
  // The x (window coordinates) the row's label starts at.
  int32_t RowLabelX(int32_t row) const;

  // The rows, each after the modal state is released and before the close.
  // RunLightFoot and RunAcupointHealing return false where the window must
  // stay (closed already, or hidden for the patient's click).
  void RunHealInjury();
  bool RunLightFoot();
  void RunCostedUse(uint8_t useCode);
  void RunTendonChanging();
  bool RunAcupointHealing();
  // The patient click: a known player under the mouse gets the acupoint
  // healing [62 0A] with its id; then the cursor resets and the window
  // closes.
  void PickPatient();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t LastRow = kFixedLastRow;  // 7, plus one for each optional row shown
  int32_t HitRow = kNoRow;          // the row of the last press
  int32_t TendonRow = kNoRow;       // the row of "易筋经"; kNoRow while not shown
  int32_t AcupointRow = kNoRow;     // the row of "点穴疗伤"; kNoRow while not shown
  Tqo_CloseButton* CloseBox = nullptr;
};

extern TDru_UseForce* Dru_UseForce;
