#pragma once
// The mail compose window as far as the mail bird, the sect and
// organisation mail and the customer-service command open it: a recipient
// editor (16 bytes), a title editor, the body memo at (32, 101) 201 x 153
// (9 lines of 24 bytes), and the friend and archive buttons
// that the customer-service mail disables (it goes to one fixed address and
// keeps no copy to pick from). It draws nothing and sends nothing.
#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;
class TZil_Memo;

// Least version: the two editors, the body memo (placed, 225 bytes) and the friend and archive buttons (not placed; they open no picker); no drawing, send or cancel buttons or sending
class TZil_EditMailForm : public Tqo_Form {
 public:
  static constexpr int32_t kRecipientBytes = 16;

  TZil_EditMailForm();

  Tqo_Editor* RecipientEditor = nullptr;
  Tqo_Editor* TitleEditor = nullptr;
  Tqo_Button* FriendButton = nullptr;
  Tqo_Button* ArchiveButton = nullptr;
  TZil_Memo* BodyMemo = nullptr;
};

extern TZil_EditMailForm* Zil_EditMailForm;

// The mail editor for the whole own sect: made when missing, addressed to
// "全门派人员" with the address disabled, the subject emptied and focused,
// the mail bird in its whole-sect mode.
void OpenSectMassMail();
