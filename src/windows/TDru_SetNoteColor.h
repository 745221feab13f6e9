#pragma once
// The chat-colour window, as far as it goes today: opened from the chat
// log's sender pop-up, it shows itself modally as a plain box with its
// title and a close box in its corner, which hides it (and ends the modal
// state) 250 ms after the press. It edits nothing yet.
#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

// Least version: no colour choice; only the modal box and its close box
class TDru_SetNoteColor : public Tqo_Form {
 public:
  TDru_SetNoteColor();

  // Focuses the window (which shows it in front) and makes it modal.
  void Open();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  Tqo_CloseButton* CloseButton = nullptr;  // a child of the window
};

extern TDru_SetNoteColor* Dru_SetNoteColor;
