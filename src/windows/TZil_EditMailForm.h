#pragma once
// The mail compose window as far as the mail bird and the sect-mail question
// open it: a recipient editor (16 bytes) and a title editor. It draws
// nothing and sends nothing.
#include "ui/Tqo_Form.h"

class Tqo_Editor;

// Least version: the two editors only; no text memo, drawing, buttons or sending
class TZil_EditMailForm : public Tqo_Form {
 public:
  static constexpr int32_t kRecipientBytes = 16;

  TZil_EditMailForm();

  Tqo_Editor* RecipientEditor = nullptr;
  Tqo_Editor* TitleEditor = nullptr;
};

extern TZil_EditMailForm* Zil_EditMailForm;
