#pragma once
// The standard text-input dialog: asks for a number or a line of text.
//
// The window lies at (300, 200), 194 x 195, on its background "add001"
// (border set 3, border 8); the prompt as every standard dialog lays it out
// (TQuestionForm.h); the editor at (20, 107), 140 x 32 (background "yes003",
// caret "crt007", yellow text, at most 16 bytes); OK "yes001" at (30, 149)
// and Cancel "yes002" at (112, 149), 48 x 20 each, modal buttons (they hide
// the dialog 250 ms after their press). A masked editor lies in the same
// place (140 x 26, at most 10 bytes, the large font); only the masked ask
// shows it (in place of the editor), and it is emptied once answered.
//
// Number mode: the editor takes digits only, right-aligned (left-aligned for
// the tagged asks), held to its maximum (0: none). Text mode: any text, left-aligned. Enter in the editor
// presses OK.
//
// OK (Confirm): the modal state ends, then
//   text mode: the text as typed goes to the text callback (ok 1), then
//     to the tagged one with the tag;
//   number mode: the typed number, -1 when the editor holds none or one
//     that does not fit 32 bits, goes to the number callback (ok 1), then to
//     the tagged one.
// Cancel: the modal state ends; the plain callback gets ok 0 and -1 or an
// empty text; tagged callbacks hear nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "windows/dialogs/TQuestionForm.h"

class Tqo_Editor;
class Tqo_PasswdEditor;
class Tqo_ModalButton;

using TTaggedNumberAnswer = std::function<void(bool ok, int32_t number, int32_t tag)>;
using TTaggedTextAnswer = std::function<void(bool ok, const std::string& text, int32_t tag)>;

class Tqo_TextInputForm : public TQuestionForm {
 public:
  static constexpr int32_t kEditorBytes = 16;
  static constexpr int32_t kMaskedEditorBytes = 10;

  Tqo_TextInputForm();

  // Number mode; `maximum` is the editor's upper limit (0: none).
  void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer callback, TDialogOwner owner);
  // Text mode.
  void AskText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner);
  // Number mode between `minimum` and `maximum` (0: none); only OK is
  // answered, with the tag.
  void AskNumberInRange(int32_t tag, const std::string& prompt, int32_t minimum, int32_t maximum,
                        TTaggedNumberAnswer callback, TDialogOwner owner);
  // Text mode in the masked editor (a password, shown masked): answered
  // as AskText.
  void AskMaskedText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner);
  // Text mode; only OK is answered, with the tag.
  void AskTextWithTag(int32_t tag, const std::string& prompt, TTaggedTextAnswer callback, TDialogOwner owner);
  // The showing step of every ask: both editors emptied, the editor (or,
  // for a masked ask, the masked one) shown and focused (which shows the
  // dialog), the other one hidden, the modal state on, the buttons' pressed
  // states cleared.
  void ShowPrompt(bool masked = false);

  void Confirm() override;
  void Cancel() override;

  bool NumberMode() const;
  // Enter in either editor: the OK button is pressed.
  void PressOk();

  int32_t Tag = 0;
  // The prompt under the name the session's callers know it by.
  std::string& Question = Prompt;
  TNumberAnswer NumberCallback;
  TTextAnswer TextCallback;
  TTaggedNumberAnswer TaggedNumberCallback;
  TTaggedTextAnswer TaggedTextCallback;
  // Children of the window.
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_Editor* Editor = nullptr;
  Tqo_PasswdEditor* MaskedEditor = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;

 protected:
  void ClearCallbacks() override;

 private:
  // The chosen mode set (numbers right-aligned unless `leftAligned`), then
  // ShowPrompt.
  void Prepare(bool digits, int32_t minimum, int32_t maximum, bool leftAligned = false, bool masked = false);
  // The editor the player types into now.
  Tqo_Editor* ActiveEditor() const;
};

extern Tqo_TextInputForm* TextInputForm;
// The three further text-input dialogs a game master's client makes.
extern Tqo_TextInputForm* GmTextInputForm1;
extern Tqo_TextInputForm* GmTextInputForm2;
extern Tqo_TextInputForm* GmTextInputForm3;
