#include "windows/TZil_EditMailForm.h"

#include "ui/StageWindows.h"
#include "ui/TWindowLayout.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_BirdButton.h"
#include "windows/Tqo_ControlForm.h"

TZil_EditMailForm* Zil_EditMailForm = nullptr;

namespace {

const TTextStyle kRecipientStyle{.MaxBytes = TZil_EditMailForm::kRecipientBytes};

const TChildDecl kEditMailFormChildren[] = {
    {.Kind = TChildKind::Editor, .Slot = ChildSlot<&TZil_EditMailForm::RecipientEditor>, .Next = 1,
     .Style = &kRecipientStyle},
    {.Kind = TChildKind::Editor, .Slot = ChildSlot<&TZil_EditMailForm::TitleEditor>, .Next = 0},
    {.Kind = TChildKind::Button, .Picture = {"scr003"}, .Slot = ChildSlot<&TZil_EditMailForm::FriendButton>},
    {.Kind = TChildKind::Button, .Picture = {"rea001s", "rea001"}, .Slot = ChildSlot<&TZil_EditMailForm::ArchiveButton>},
    {.Kind = TChildKind::Widget, .Bounds = {32, 101, 201, 153}, .Slot = ChildSlot<&TZil_EditMailForm::BodyMemo>,
     .Create = NewChild<TZil_Memo>},
};

}  // namespace

TZil_EditMailForm::TZil_EditMailForm() {
  BuildChildren(this, kEditMailFormChildren);
  BodyMemo->SetVisibleLines(9);
}

void OpenSectMassMail() {
  constexpr uint8_t kWholeSectMail = 3;
  if (!Zil_EditMailForm) CreateGlobalWindow(Zil_EditMailForm, "Zil_EditMailForm", false);
  TZil_EditMailForm& form = *Zil_EditMailForm;
  form.RecipientEditor->SetText("全门派人员");
  form.RecipientEditor->SetEnabled(false);
  form.TitleEditor->Clear();
  form.TitleEditor->Relayout();
  if (MenuHandler) MenuHandler->SetFocus(form.TitleEditor);
  if (ControlForm && ControlForm->MailBird) ControlForm->MailBird->MailMode = kWholeSectMail;
}
