#pragma once
// The escort agency's job list: "get003" at 250,100, 411 x 368, the list
// (LBW_BodyGaurdListBox) at 38,44, 320 x 280, one line per offered job; a
// click on a line accepts that job (AcceptSelectedJob); the close box
// "cls002" finishes the dialogue.
#include <cstdint>

#include "ui/Tqo_Form.h"

class LBW_BodyGaurdListBox;
class Tqo_CloseButton;

class LBW_BodyGaurdListCanSendForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 100, kWidth = 411, kHeight = 368;
  static constexpr int32_t kListLeft = 38, kListTop = 44, kListWidth = 320, kListHeight = 280;

  LBW_BodyGaurdListCanSendForm();

  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  LBW_BodyGaurdListBox* List = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern LBW_BodyGaurdListCanSendForm* BodyGaurdListCanSendForm;
