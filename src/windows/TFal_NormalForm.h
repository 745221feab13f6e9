#pragma once
// The multi-purpose window: one instance at a time, made in a kind and
// shown with a value. Kind 0 is a note window that shows one text (the
// game tips); kind 2 is the champions' statue view (value 1-3, the place).
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

// Least version: nothing drawn; the kind, the value and a note's picture, text and its place are only kept
class TFal_NormalForm : public Tqo_Form {
 public:
  explicit TFal_NormalForm(int32_t kind);
  // Closes and frees the open instance, if any.
  static void CloseInstance();
  // Makes a new instance of the kind with the value and shows it.
  static TFal_NormalForm* ShowNew(int32_t kind, int32_t value);
  // The five-element core window of the items 37309-37313 in place of the
  // open instance: kind 4 while the bags hold the extra bag, else 3, shown
  // without text; then its request [31 AF 02] is queued.
  static void ShowInnerCores(bool extraBag);
  // The note's text, its colour, font size and its start inside the window.
  void SetNoteText(const std::string& text, uint16_t colour, uint8_t fontSize, int32_t left, int32_t top);

  int32_t Kind = 0;
  int32_t Value = 0;
  std::string BackPicture;
  uint8_t TextOption = 0;
  std::string NoteText;
  uint16_t NoteColour = 0;
  uint8_t NoteFontSize = 0;
  int32_t NoteLeft = 0;
  int32_t NoteTop = 0;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern TFal_NormalForm* Fal_NormalForm;

// Sets the multi-purpose window hooks (world/NormalFormHooks.h) to close and
// show this window, until the stage ends.
void InstallNormalFormHooks();
