#pragma once
// The standard yes/no dialog: a question carrying a 32-bit tag (AskYesNo)
// or a text tag (AskYesNoText).
//
// The window lies at (300, 200), 194 x 133, on its background "add009"
// (border set 3, border 8); the prompt as every standard dialog lays it out
// (TQuestionForm.h); OK "yes001" at (30, 89) and Cancel "yes002" at
// (112, 89), 48 x 20 each, modal buttons (they hide the dialog 250 ms after
// their press).
//
// OK (Confirm): the modal state ends; the answer is yes, except during a
// mini-game (scene mode 3), when "请先离开小游戏" is posted and the answer is
// no. The int-tag callback gets (answer, tag); the text-tag callback gets
// (answer, text tag). Cancel: the modal state ends; the int-tag callback
// gets (no, tag), the text-tag callback (no, empty text).
#include <cstdint>
#include <functional>
#include <string>

#include "windows/dialogs/TQuestionForm.h"

class Tqo_ModalButton;

using TTextTagAnswer = std::function<void(bool ok, const std::string& tag)>;

// OK of a yes/no dialog: yes, or no with the notice during a mini-game.
bool YesAnswerAllowed();

class Tqo_OKCancelForm : public TQuestionForm {
 public:
  static constexpr uint8_t kTextTag = 0;
  static constexpr uint8_t kIntTag = 1;

  Tqo_OKCancelForm();

  void AskYesNo(int32_t tag, const std::string& prompt, TYesNoAnswer callback, TDialogOwner owner);
  void AskYesNoText(const std::string& tag, const std::string& prompt, TTextTagAnswer callback, TDialogOwner owner);

  void Confirm() override;
  void Cancel() override;

  int32_t IntTag = 0;
  std::string TextTag;
  // 1: the secret-book check waives its study-point test (the violet-oil
  // answer sets it when the oil is to be used); the item-use path clears it.
  uint8_t StudyPointsWaiver = 0;
  // The book the violet-oil question is asked for (item, second word and
  // third byte), read by its answer.
  uint16_t PendingItem = 0;
  uint16_t PendingSecond = 0;
  uint8_t PendingThird = 0;
  uint8_t TagKind = kIntTag;
  TYesNoAnswer AnswerCallback;
  TTextTagAnswer TextTagCallback;
  // Children of the window.
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;

 protected:
  void ClearCallbacks() override;

 private:
  // The buttons cleared, OK focused (which shows the dialog), modal on.
  void Open();
  void Answer(bool ok, bool confirmed);
};

extern Tqo_OKCancelForm* OKCancelForm;
