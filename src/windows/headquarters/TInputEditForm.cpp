#include "windows/headquarters/TInputEditForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TInputEditForm* InputEditForm = nullptr;

namespace input_edit_form {

using W = TInputEditForm;

constexpr uint16_t kPromptColour = 31;
constexpr int32_t kPromptX = 20, kPromptY = 20;
constexpr int kNoticeColour = 2;

const TTextStyle kAmountStyle{.MaxBytes = W::kMaxCharacters, .TextColour = 0xFFE0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {18, 45, 140, 32}, .Slot = ChildSlot<&W::AmountEditor>,
     .Event = Call<&W::Confirm>, .Style = &kAmountStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {30, 102, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {112, 102, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

}  // namespace input_edit_form

TInputEditForm::TInputEditForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add004");
  BuildChildren(this, input_edit_form::kChildren);
}

void TInputEditForm::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(AmountEditor ? static_cast<Tqo_GrBasic*>(AmountEditor) : this);
  MenuHandler->SetModal(true, this);
}

void TInputEditForm::Confirm() {
  using namespace input_edit_form;
  if (closing_ || !AmountEditor) return;
  const std::string text = AmountEditor->Text;
  if (text.empty()) {
    Notice("请输入正确数字", kNoticeColour);
    return Show();
  }
  // At most five digits, so the value stays far inside 32 bits.
  if (!IsAllDigits(text) || text.size() > static_cast<size_t>(kMaxCharacters)) {
    AmountEditor->Clear();
    return Show();
  }
  int32_t amount = 0;
  for (char c : text) amount = amount * 10 + (c - '0');
  if (amount == 0) return;
  if (amount > kMaxAmount) {
    Notice("喂养单位值不可大于 1 万", kNoticeColour);
    AmountEditor->Clear();
    return Show();
  }
  if (MsgSender) MsgSender->SendHolyBeastFeedUnit(amount);
  Close();
}

void TInputEditForm::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (InputEditForm == this) FreeGlobalLater(InputEditForm);
}

void TInputEditForm::Draw(const TPaintContext& ctx) {
  using namespace input_edit_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawText(Left + kPromptX, Top + kPromptY, 1, ctx.Target, "请输入一单位喂养金额", 15, 400, 0, kPromptColour, 0);
}

void TInputEditForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  PaintWindow(ctx);
}
