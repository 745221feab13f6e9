#include "shell/Tqo_DarkCodeForm.h"

#include "shell/SecureText.h"
#include "ui/Tqo_Editor.h"

Tqo_DarkCodeForm* DarkCodeForm = nullptr;

Tqo_DarkCodeForm::Tqo_DarkCodeForm() {
  for (auto& e : Editors) e = new Tqo_Editor(this);
}

Tqo_DarkCodeForm::~Tqo_DarkCodeForm() {
  for (auto& e : Editors) WipeText(e->Text);
}
