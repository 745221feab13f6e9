#pragma once
// The password-setting window: a new password and a new second password,
// each typed twice. Created hidden with the login window; shown when the
// login result says the passwords must be set.
#include <array>

#include "ui/Tqo_Form.h"

class Tqo_Editor;

class Tqo_DarkCodeForm : public Tqo_Form {
 public:
  Tqo_DarkCodeForm();
  ~Tqo_DarkCodeForm() override;

  Tqo_Editor* FirstEditor() const { return Editors[0]; }

  std::array<Tqo_Editor*, 4> Editors{};  // children of the window
};

extern Tqo_DarkCodeForm* DarkCodeForm;
