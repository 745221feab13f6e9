#include "windows/dialogs/Tqo_OKCancelForm.h"

#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tqo_OKCancelForm* OKCancelForm = nullptr;

namespace {

const TChildDecl kOKCancelFormChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {30, 89, 48, 20},
     .Slot = ChildSlot<&Tqo_OKCancelForm::OkButton>, .Event = Call<&Tqo_OKCancelForm::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {112, 89, 48, 20},
     .Slot = ChildSlot<&Tqo_OKCancelForm::CancelButton>, .Event = Call<&Tqo_OKCancelForm::Cancel>},
};

}  // namespace

bool YesAnswerAllowed() {
  if (SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kMiniGameMode) {
    if (NoteLog) NoteLog->AddSystemMessage("请先离开小游戏", 0);
    return false;
  }
  return true;
}

Tqo_OKCancelForm::Tqo_OKCancelForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add009");
  BuildChildren(this, kOKCancelFormChildren);
}

void Tqo_OKCancelForm::Open() {
  OkButton->ClearPressed();
  CancelButton->ClearPressed();
  if (MenuHandler) {
    MenuHandler->SetFocus(OkButton);  // shows the dialog in front
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Tqo_OKCancelForm::AskYesNo(int32_t tag, const std::string& prompt, TYesNoAnswer callback, TDialogOwner owner) {
  BeginAsking(prompt);
  TagKind = kIntTag;
  IntTag = tag;
  Open();
  ClearCallbacks();
  AnswerCallback = std::move(callback);
  Owner = owner;
}

void Tqo_OKCancelForm::AskYesNoText(const std::string& tag, const std::string& prompt, TTextTagAnswer callback,
                                    TDialogOwner owner) {
  BeginAsking(prompt);
  TagKind = kTextTag;
  TextTag = tag;
  Open();
  ClearCallbacks();
  TextTagCallback = std::move(callback);
  Owner = owner;
}

void Tqo_OKCancelForm::ClearCallbacks() {
  AnswerCallback = nullptr;
  TextTagCallback = nullptr;
}

void Tqo_OKCancelForm::Answer(bool ok, bool confirmed) {
  const uint8_t kind = TagKind;
  const int32_t intTag = IntTag;
  // Cancel hands the text-tag callback an empty text; OK hands the tag even
  // when the mini-game turned the answer to no.
  const std::string textTag = confirmed ? TextTag : std::string();
  TYesNoAnswer onAnswer = std::move(AnswerCallback);
  TTextTagAnswer onTextTag = std::move(TextTagCallback);
  ClearCallbacks();
  Owner = {};
  if (kind == kIntTag) {
    if (onAnswer) onAnswer(ok, intTag);
  } else if (onTextTag) {
    onTextTag(ok, textTag);
  }
}

void Tqo_OKCancelForm::Confirm() {
  EndModal();
  Answer(YesAnswerAllowed(), true);
}

void Tqo_OKCancelForm::Cancel() {
  EndModal();
  Answer(false, false);
}
