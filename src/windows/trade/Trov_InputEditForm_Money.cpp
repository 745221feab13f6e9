#include "windows/trade/Trov_InputEditForm_Money.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/TRequestWriter.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/StallWindowRoutines.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

Trov_InputEditForm_Money* InputEditForm_Money = nullptr;

namespace stall_money {

using W = Trov_InputEditForm_Money;

constexpr uint16_t kCashColour = 31;
constexpr int32_t kCashWidth = 160;
constexpr int kNoticeColour = 2;

const TTextStyle kAmountStyle{.MaxBytes = W::kMaxDigits, .TextColour = 0xFFE0, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {18, 45, 140, 32}, .Slot = ChildSlot<&W::AmountEditor>,
     .Event = Call<&W::EditorEnter>, .Style = &kAmountStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {30, 102, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::OkClick>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {112, 102, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::CancelClick>},
};

int64_t StallCash() { return ControlForm ? ControlForm->StallCash : 0; }

// The number of an all-digits text, saturating far above every limit (the
// editor holds 9 digits; a longer text is only ever set by a program).
int64_t DigitsAmount(const std::string& text) {
  int64_t value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    if (value > W::kMoneyLimit * 1000) return W::kMoneyLimit * 1000;
  }
  return value;
}

}  // namespace stall_money

bool Trov_InputEditForm_Money::OpenInstance() {
  if (InputEditForm_Money) return false;
  CreateGlobalWindow(InputEditForm_Money, "InputEditForm_Money", false);
  InputEditForm_Money->ShowModal();
  return true;
}

void Trov_InputEditForm_Money::CloseInstance() {
  Trov_InputEditForm_Money* form = InputEditForm_Money;
  if (!form) return;
  WithdrawWindow(form);
  ReturnStallModality(F_StallInOutItemForm);
  FreeGlobalLater(InputEditForm_Money);
}

Trov_InputEditForm_Money::Trov_InputEditForm_Money() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("add004");
  BuildChildren(this, stall_money::kChildren);
}

void Trov_InputEditForm_Money::ShowModal() {
  if (MenuHandler) {
    MenuHandler->SetFocus(AmountEditor);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Trov_InputEditForm_Money::OkClick() {
  if (InputEditForm_Money != this) return;  // closing
  using namespace stall_money;
  const std::string text = AmountEditor->Text;
  if (text.empty()) {
    Notice("请输入正确数字", kNoticeColour);
    return ShowModal();
  }
  const auto refuse = [this](const char* notice) {
    if (notice) Notice(notice, kNoticeColour);
    AmountEditor->Clear();
    ShowModal();
  };
  if (!IsAllDigits(text)) return refuse(nullptr);
  const int64_t amount = DigitsAmount(text);
  const int64_t money = Role ? static_cast<int64_t>(Role->Money) : 0;
  if (amount + money > kMoneyLimit) return refuse("玩家金额上限已满");
  if (amount > StallCash()) return refuse("随身摊内无那么多金额！");
  if (amount == 0) return;
  TRequestWriter payload;
  payload.Int32(amount);
  SendStallRequest(TStallEdition::Second, TStallRequest::Withdraw, payload);
  CloseInstance();
}

void Trov_InputEditForm_Money::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Trov_InputEditForm_Money::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText)
    ChineseText->DrawText(Left + 20, Top + 21, 1, ctx.Target, "摊位内金额:" + std::to_string(stall_money::StallCash()), 12,
                          stall_money::kCashWidth, 0, stall_money::kCashColour, 0);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
