#pragma once
// The countdown yes/no dialog: a question with a 32-bit tag that answers
// Cancel by itself when its seconds run out; invitations that wait for the
// other player use it.
//
// The window lies at (300, 200), 194 x 133, on its background "add009"
// (the default border pictures, border 8); the prompt as every standard
// dialog lays it out (TQuestionForm.h); OK "yes001" at (25, 85) and Cancel
// "yes002" at (107, 85), 48 x 20 each, modal buttons. Every ask puts both
// buttons back in their places and shows them (a caller may hide OK or move
// Cancel for its question).
//
// Countdown, each frame the dialog is painted while seconds remain: once a
// second has passed since the last update, Remaining = Initial - elapsed
// seconds (0 at the least); at 0 the counting display ends and the Cancel
// button is pressed (the callback gets no and the tag; the button hides the
// dialog). While Counting is set (the caller sets it before asking) the
// remaining seconds are drawn in red at (Left + 166, Top + 10). Seconds 0
// asks without a countdown.
//
// OK and Cancel answer as those of the yes/no dialog with an int tag (the
// mini-game refusal included).
#include <cstdint>
#include <string>

#include "windows/dialogs/Tqo_OKCancelForm.h"

class TDru_OKCancelForm : public TQuestionForm {
 public:
  static constexpr int32_t kSecondsLeft = 166;
  static constexpr int32_t kSecondsTop = 10;
  static constexpr uint16_t kSecondsColour = 0xF800;

  TDru_OKCancelForm();

  void AskWithCountdown(int32_t tag, const std::string& prompt, int32_t seconds, TYesNoAnswer callback,
                        TDialogOwner owner);

  void Confirm() override;
  void Cancel() override;
  // The prompt and, while counting, the seconds left.
  void Draw(const TPaintContext& ctx) override;
  // The countdown step, then the usual painting.
  void Paint(const TPaintContext& ctx) override;

  int32_t IntTag = 0;
  uint8_t TagKind = Tqo_OKCancelForm::kIntTag;
  TYesNoAnswer AnswerCallback;
  uint8_t Counting = 0;
  int32_t RemainingSeconds = 0;
  int32_t StepsDone = 0;
  int32_t InitialSeconds = 0;
  uint32_t StartTime = 0;
  // Children of the window.
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;

 protected:
  void ClearCallbacks() override;

 private:
  void CountDown();
  void Answer(bool ok);
};

extern TDru_OKCancelForm* Dru_OKCancelForm;
