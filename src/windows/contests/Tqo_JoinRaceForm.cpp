#include "windows/contests/Tqo_JoinRaceForm.h"

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tqo_JoinRaceForm* JoinRaceForm = nullptr;

namespace {

constexpr uint16_t kJoinRaceFormText = 0x0841;
constexpr int32_t kJoinRaceFormLineHeight = 18;

const TTextStyle kJoinRaceFormLabelStyle{.TextColour = kJoinRaceFormText, .BackColour = 0};

const TChildDecl kJoinRaceFormChildren[] = {
    {.Kind = TChildKind::FixedLabel, .Bounds = {84, 54, 128, 15}, .Slot = ChildSlot<&Tqo_JoinRaceForm::AccountLabel>,
     .Style = &kJoinRaceFormLabelStyle},
    {.Kind = TChildKind::FixedLabel, .Bounds = {84, 76, 128, 15}, .Slot = ChildSlot<&Tqo_JoinRaceForm::PasswordLabel>,
     .Style = &kJoinRaceFormLabelStyle},
    {.Kind = TChildKind::DoCloseButton, .Picture = {"yes001"}, .Bounds = {64, 100, 48, 20},
     .Slot = ChildSlot<&Tqo_JoinRaceForm::CloseButton>, .Event = Call<&Tqo_JoinRaceForm::Close>},
};

}  // namespace

Tqo_JoinRaceForm::Tqo_JoinRaceForm() {
  SetBounds(300, 200, 196, 144);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add004");
  BuildChildren(this, kJoinRaceFormChildren);
  AccountLabel->Transparent = true;
  PasswordLabel->Transparent = true;
}

void Tqo_JoinRaceForm::ShowSignUp(const std::string& account, const std::string& password) {
  AccountLabel->SetCaption(account);
  PasswordLabel->SetCaption(password);
  if (MenuHandler) {
    MenuHandler->SetModal(true, this);
    MenuHandler->ShowLater(this);
  } else {
    SetVisible(true);
  }
}

void Tqo_JoinRaceForm::Close() {
  // The close button has hidden the window already.
  if (!MenuHandler) return;
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->SetFocus(nullptr);
}

void Tqo_JoinRaceForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawText(Left + 30, Top + 18, 1, ctx.Target, "报名成功！请记好帐号密码", kJoinRaceFormLineHeight, 142, 0, kJoinRaceFormText, 0);
  ChineseText->DrawText(Left + 20, Top + 62, 1, ctx.Target, "比赛帐号 ", kJoinRaceFormLineHeight, 160, 0, kJoinRaceFormText, 0);
  ChineseText->DrawText(Left + 20, Top + 84, 1, ctx.Target, "比赛密码 ", kJoinRaceFormLineHeight, 160, 0, kJoinRaceFormText, 0);
}

void Tqo_JoinRaceForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
