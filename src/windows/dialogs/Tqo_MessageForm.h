#pragma once
// The standard message box: one text and an OK button, modal while shown.
// Closing it (the OK button, whose press ends after 250 ms) hides it and
// then runs its close action, if any. A new message replaces the one shown,
// with its close action. A newer modal window hides the box at the end of
// the frame without its close action (the standard dialogs' modal hook);
// an owner that is freed while its message is shown takes its close action
// with it (the message stays).
//
// The box lies at (300, 200), 196 x 144, on its background "add004" (border
// set 3, border 8); the text is laid out as every standard dialog's prompt
// (TQuestionForm.h); the OK button "yes001" lies at (64, 98) of the client
// area.
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TQuestionForm.h"

class Tqo_DoCloseButton;

class Tqo_MessageForm : public Tqo_Form {
 public:
  static constexpr int32_t kPromptChars = TQuestionForm::kPromptChars;

  Tqo_MessageForm();
  ~Tqo_MessageForm() override;

  void ShowMessage(const std::string& text) { ShowMessageThen(text, nullptr); }
  void ShowMessageThen(const std::string& text, std::function<void()> onClose, TDialogOwner owner = {});
  // The OK press.
  void Close();
  // The owner of the close action went: the action is forgotten.
  void DropCloseAction() {
    OnClose = nullptr;
    Owner = {};
  }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string Text;
  std::function<void()> OnClose;
  TDialogOwner Owner;
  int ShownCount = 0;  // messages shown so far
  Tqo_DoCloseButton* OkButton = nullptr;  // a child of the window
};

extern Tqo_MessageForm* MessageForm;
