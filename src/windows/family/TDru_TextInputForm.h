#pragma once
// The text dialog with suggestions: asks for one short text (a player or a
// place name) and offers names the player can take instead of typing.
// What it offers depends on the suggestion kind given when it is made:
// kind 0 offers what the opener adds, kind 5 the teleport places.
//
// The window lies at (300, 170), 254 x 240, on "ash002" (border set 3,
// border 8); the prompt as every standard dialog lays it out
// (TQuestionForm.h); the drop button "ivt005" at (182, 126), 17 x 20; the
// editor at (43, 120), 150 x 32 (yellow text, caret "crt007", at most 30
// bytes for kind 4 and 16 otherwise; Enter presses OK); OK "yes001" at
// (55, 180) and Cancel "yes002" at (137, 180), 48 x 20 each.
//
// One dialog at a time, held in Dru_TextInputForm: the opener makes it when
// the global is empty and asks (AskText); it is modal until answered. OK
// frees it and then gives the callback (true, text); Cancel gives the
// callback (false, "") and then frees it. A newer modal window cancels it.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/TQuestionForm.h"

class TDru_TextInputPop;
class Tqo_Button;
class Tqo_Editor;
class Tqo_ModalButton;

// Least version: no drop-down list and no place categories (kind 5 offers all teleport places, the drop button puts the first into the editor); kinds 1-4 and 6 offer nothing
class TDru_TextInputForm : public TQuestionForm {
 public:
  static constexpr uint8_t kOpenerFills = 0;
  static constexpr uint8_t kItemLookUp = 4;
  static constexpr uint8_t kPlaces = 5;
  static constexpr int32_t kEditorBytes = 16;
  static constexpr int32_t kLookUpEditorBytes = 30;

  explicit TDru_TextInputForm(uint8_t kind);

  // The editor emptied and focused for any text, the prompt laid out, the
  // dialog modal; `callback` hears the answer.
  void AskText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner);
  // OK: without a callback nothing happens; otherwise the dialog is freed,
  // then the callback gets (true, the editor's text).
  void Confirm() override;
  // The callback gets (false, ""), then the dialog is freed.
  void Cancel() override;
  // Enter in the editor presses OK.
  void PressOk();
  // Frees the dialog and empties the global (a second call does nothing).
  void Close();

  // The suggestions of the kind, from scratch (kind 0 keeps none).
  void FillSuggestions();
  // The opener's own suggestions (kind 0).
  void AddSuggestion(const std::string& text) { Suggestions.push_back(text); }
  // Places: the list is filled again and its first name goes into the
  // editor.
  void DropSuggestions();
  // Suggestion n goes into the editor; nothing for an n outside the list.
  void SelectSuggestion(int32_t n);

  uint8_t Kind = 0;
  uint8_t PlaceCategory = 0;
  std::vector<std::string> Suggestions;
  TTextAnswer Callback;
  // Children of the window.
  Tqo_Button* DropButton = nullptr;
  Tqo_Editor* Editor = nullptr;
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
  // The drop-down list, made with the dialog and freed by Close.
  TDru_TextInputPop* Pop = nullptr;

 protected:
  void ClearCallbacks() override { Callback = nullptr; }
};

extern TDru_TextInputForm* Dru_TextInputForm;
