#pragma once
// The standard message box: one text and an OK button, modal while shown.
// Closing it (the OK button, whose press ends after 250 ms) hides it and
// then runs its close action, if any. A new message replaces the one shown,
// with its close action.
//
// The box lies at (300, 200), 196 x 144, on its background "add004"; the
// text is centred in 160 pixels when shorter than 20 bytes, wrapped at 160
// pixels, 24 pixels below the top; the OK button "yes001" lies at (64, 98)
// of the client area.
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_DoCloseButton;

class Tqo_MessageForm : public Tqo_Form {
 public:
  static constexpr int32_t kPromptChars = 20;

  Tqo_MessageForm();

  void ShowMessage(const std::string& text) { ShowMessageThen(text, nullptr); }
  void ShowMessageThen(const std::string& text, std::function<void()> onClose);
  // The OK press.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string Text;
  std::function<void()> OnClose;
  int ShownCount = 0;  // messages shown so far
  Tqo_DoCloseButton* OkButton = nullptr;  // a child of the window
};

extern Tqo_MessageForm* MessageForm;
