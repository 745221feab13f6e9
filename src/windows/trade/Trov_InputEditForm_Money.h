#pragma once
// The withdrawal from the second-edition stall's cash box: a small modal
// window showing the cash box ("摊位内金额:"), an amount editor of 9 bytes
// and OK (or Enter) and cancel. OK refuses an empty editor ("请输入正确数字"),
// clears a text that is not all digits, refuses an amount that would take
// the own money above 6,000,000 (compared in 64 bits) or that passes the
// cash box, does nothing for 0, and otherwise sends [A0 32] + the 32-bit
// amount and closes. Notices are of colour 2. Closing gives the focus and
// the modality back to the second-edition stall window. One global
// instance (InputEditForm_Money), opened by that stall window's
// withdrawal caption.
//
// Layout: 194 x 133 at 300,200, border 8, "add004"; the editor "yes003" at
// 18,45 (140 x 32, yellow on black); OK "flw002(s)" at 30,102, cancel
// "flw003(s)" at 112,102.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;

class Trov_InputEditForm_Money : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 194, kHeight = 133;
  static constexpr int32_t kMaxDigits = 9;
  static constexpr int64_t kMoneyLimit = 6000000;

  Trov_InputEditForm_Money();

  // Creates the window, adds it to the window manager and shows it modal
  // when none exists; true then. An existing window is left alone (false).
  static bool OpenInstance();
  // When the window exists: its modal state cleared, removed from the
  // window manager, the second-edition stall window focused and modal,
  // freed and the global cleared.
  static void CloseInstance();

  // The editor focused, the window modal.
  void ShowModal();
  void OkClick();
  void EditorEnter() { OkClick(); }
  void CancelClick() { CloseInstance(); }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Editor* AmountEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern Trov_InputEditForm_Money* InputEditForm_Money;
