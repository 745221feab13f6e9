#pragma once
// The standard message box: one text and an OK button, modal while shown.
// Closing it (the OK press) hides it and then runs its close action, if any.
// A new message replaces the one shown, with its close action.
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_MessageForm : public Tqo_Form {
 public:
  void ShowMessage(const std::string& text) { ShowMessageThen(text, nullptr); }
  void ShowMessageThen(const std::string& text, std::function<void()> onClose);
  // The OK press.
  void Close();

  std::string Text;
  std::function<void()> OnClose;
  int ShownCount = 0;  // messages shown so far
};

extern Tqo_MessageForm* MessageForm;
