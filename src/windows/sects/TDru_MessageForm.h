#pragma once
// The guide's closing message: the final answer's text on "add002" at
// (300, 100), 254 x 240 (the text at (17, 20), wrapping at 220 pixels), and
// an OK button "yes001" at (100, 198), 48 x 20. Modal until OK, which frees
// the window and hands over to the command panel's remembered choice
// (Tqo_CommandForm::ShowMentorOptions).
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_ModalButton;

class TDru_MessageForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 100, kWidth = 254, kHeight = 240;

  TDru_MessageForm();

  // Keeps the text, focuses the window and makes it modal.
  void ShowText(const std::string& text);
  // OK: the modal state cleared, the window out and freed, the global
  // cleared, then the command panel's ShowMentorOptions.
  void Confirm();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  std::string Text;
  Tqo_ModalButton* OkButton = nullptr;
};

extern TDru_MessageForm* Dru_MessageForm;
