#pragma once
// The warning before self-castration: "请慎重决定执行自宫后的后果及影响。"
// with OK and cancel. OK opens the password and PIN confirmation in its
// castration mode (which sends the request) and closes the warning; cancel
// only closes it. Closing releases the modal state, takes the window out of
// the window manager and clears the global at once; the object is freed
// after the button's handler returned (the lifetime's deferred free).
//
// (300, 200), 274 x 184, border 8, background "cwugon1"; the warning at
// (65, 60), lines of 20 px wrapped at 136 px, colour 0x0841; OK
// "flw002s"/"flw002" at (45, 126) and cancel "flw003s"/"flw003" at
// (151, 126), 48 x 20 (the "s" pictures with the simplified character set).
#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_CastrateInfo : public Tqo_Form {
 public:
  static constexpr int32_t kWrapWidth = 136;
  static constexpr int32_t kLineHeight = 20;

  Tmek_CastrateInfo();

  // Focuses the window and makes it the modal window.
  void Show();
  void Confirm();
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern Tmek_CastrateInfo* CastrateInfo;
