#include "shell/Tqo_DarkCodeForm.h"

#include "core/GameTickMs.h"
#include "core/SecureText.h"
#include "core/SmallHelpers.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"

Tqo_DarkCodeForm* DarkCodeForm = nullptr;

namespace {

bool WellFormedPassword(const std::string& text) {
  return text.size() >= Tqo_DarkCodeForm::kMinPasswordBytes && text.size() <= Tqo_DarkCodeForm::kMaxPasswordBytes &&
         HasNoBlanks(text);
}

using DarkCodeFormW = Tqo_DarkCodeForm;

// Enter and Tab walk down the editors; Tab in the last goes back to the
// first, Enter there is OK.
const TChildDecl kDarkCodeFormChildren[] = {
    {.Kind = TChildKind::PasswdEditor, .Bounds = {260, 95, 146, 26}, .Slot = ChildSlotAt<&DarkCodeFormW::Editors, 0>, .Next = 1,
     .Style = &CredentialEditorStyle},
    {.Kind = TChildKind::PasswdEditor, .Bounds = {260, 155, 146, 26}, .Slot = ChildSlotAt<&DarkCodeFormW::Editors, 1>, .Next = 2,
     .Style = &CredentialEditorStyle},
    {.Kind = TChildKind::PasswdEditor, .Bounds = {260, 215, 146, 26}, .Slot = ChildSlotAt<&DarkCodeFormW::Editors, 2>, .Next = 3,
     .Style = &CredentialEditorStyle},
    {.Kind = TChildKind::PasswdEditor, .Bounds = {260, 275, 146, 26}, .Slot = ChildSlotAt<&DarkCodeFormW::Editors, 3>,
     .Event = Call<&DarkCodeFormW::Submit>, .Next = 0, .Style = &CredentialEditorStyle},
    {.Kind = TChildKind::Button, .Picture = {"log011s", "log011"}, .Bounds = {482, 507, 48, 20},
     .Slot = ChildSlot<&DarkCodeFormW::OkButton>, .Event = Call<&DarkCodeFormW::Submit>},
};

}  // namespace

Tqo_DarkCodeForm::Tqo_DarkCodeForm() {
  SetBounds(100, 5, 591, 588);
  PictureId = CharacterSetPicture("xchgpss", "xchgps");
  BuildChildren(this, kDarkCodeFormChildren);
}

Tqo_DarkCodeForm::~Tqo_DarkCodeForm() = default;  // the editors wipe themselves

Tqo_Editor* Tqo_DarkCodeForm::FirstEditor() const { return Editors[0]; }

void Tqo_DarkCodeForm::ShowError(const char* simplifiedName, const char* otherName) {
  ErrorShown = true;
  ErrorPicture = CharacterSetPicture(simplifiedName, otherName);
  ErrorTime = GameClockMs();
}

void Tqo_DarkCodeForm::Submit() {
  if (Sent) return;
  std::array<std::string, 4> p;
  for (size_t i = 0; i < p.size(); ++i) p[i] = UpperCaseAscii(Editors[i]->Text);
  if (p[0] != p[1]) ShowError("pserrs", "pserr");
  else if (p[2] != p[3]) ShowError("dpserrs", "dpserr");
  else if (!WellFormedPassword(p[0])) ShowError("psscopes", "psscope");
  else if (!WellFormedPassword(p[2])) ShowError("dpsscops", "dpsscope");
  else {
    Sent = true;
    if (StageCtrl) {
      StageCtrl->KeepNewPassword(p[0]);
      StageCtrl->KeepSecondPassword(p[2]);
    }
    if (MsgSender) MsgSender->SendSecondPassword(p[0], p[2]);
    for (Tqo_PasswdEditor* editor : Editors) editor->Wipe();
  }
  for (std::string& text : p) WipeText(text);
}

void Tqo_DarkCodeForm::Draw(const TPaintContext& ctx) {
  if (ErrorShown && GameClockMs() - ErrorTime > kErrorShownMs) ErrorShown = false;
  if (!CachePicDB) return;
  if (ErrorShown) CachePicDB->DrawPicture(ErrorPicture, ctx.Target, ErrorLeft(), ErrorTop(), 1);
  else CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tqo_DarkCodeForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ErrorShown) {
    // The error picture stands for the whole window: the children are
    // neither drawn nor reachable while it shows.
    if (CachePicDB && CachePicDB->IsOpaqueAt(ErrorPicture, ctx.MouseX - ErrorLeft(), ctx.MouseY - ErrorTop()))
      ctx.Claim(this);
    return;
  }
  if (CachePicDB && CachePicDB->IsOpaqueAt(PictureId, ctx.MouseX - Left, ctx.MouseY - Top)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}
