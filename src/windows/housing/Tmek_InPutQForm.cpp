#include "windows/housing/Tmek_InPutQForm.h"

#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "world/role/Tqo_Role.h"

Tmek_InPutQForm* mek_InPutQForm = nullptr;

namespace quantity_input {

using W = Tmek_InPutQForm;

const TTextStyle kEntryStyle{.MaxBytes = W::kMaxEntryBytes, .TextColour = 0xFFE0, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {15, 48, 132, 18}, .Slot = ChildSlot<&W::QuantityEditor>, .Next = 1,
     .Style = &kEntryStyle},
    {.Kind = TChildKind::Editor, .Bounds = {15, 118, 132, 18}, .Slot = ChildSlot<&W::SumEditor>,
     .Event = Call<&W::Confirm>, .Next = 0, .Style = &kEntryStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {25, 150, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {107, 150, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

// A digit string of at most 16 bytes as a number (no overflow in 64 bits).
int64_t NumberOf(const std::string& digits) {
  int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace quantity_input

Tmek_InPutQForm::Tmek_InPutQForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  BackPicture = UiPicture(IsSimplifiedChinese(false) ? "home13s" : "home13");
  BuildChildren(this, quantity_input::kChildren);
}

void Tmek_InPutQForm::Show() { ShowModalWindow(this, QuantityEditor); }

void Tmek_InPutQForm::Close() {
  WithdrawWindow(this);
  if (mek_InPutQForm == this) FreeGlobalLater(mek_InPutQForm);
}

void Tmek_InPutQForm::Confirm() {
  using namespace quantity_input;
  if (!QuantityEditor || !SumEditor) return;
  const std::string q = QuantityEditor->Text, s = SumEditor->Text;
  // The editors hold at most 16 bytes; a longer text (pasted) is no number.
  if (q.empty() || s.empty() || !IsDigits(q) || !IsDigits(s) || q.size() > 16 || s.size() > 16) {
    QuantityEditor->Clear();
    SumEditor->Clear();
    return Notice("请输入正确数字");
  }
  const int64_t quantity = NumberOf(q), sum = NumberOf(s);
  const int64_t money = Role ? static_cast<int64_t>(Role->Money) : 0;
  if (sum > money || quantity > Tmek_RegraterForm::kMaxQuantity || sum > Tmek_RegraterForm::kMaxSum)
    return Notice("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败");
  Quantity = static_cast<int32_t>(quantity);
  Sum = static_cast<int32_t>(sum);
  Tmek_RegraterForm* stall = mek_RegraterForm;
  ItemId = 0;
  if (stall && stall->Chosen >= 0 && stall->Chosen < stall->Count)
    ItemId = stall->Catalogue[static_cast<size_t>(stall->Chosen)].ItemId;
  const uint16_t item = ItemId;
  const int32_t quantityToSend = Quantity, sumToSend = Sum;
  Close();
  if (!stall) return;
  // Offers still waiting for their answer may hold every slot.
  const uint8_t slot = stall->TakeFreeSlot();
  if (slot == 0) return Notice("你已经超过收购数量");
  if (MsgSender) MsgSender->SendWantItem(slot, item, quantityToSend, sumToSend);
}

void Tmek_InPutQForm::Draw(const TPaintContext& ctx) {
  Tqo_Form::Draw(ctx);
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
}

void Tmek_InPutQForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void ShowInPutQForm() {
  if (!mek_InPutQForm) CreateGlobalWindow(mek_InPutQForm, "mek_InPutQForm", false);
  mek_InPutQForm->Show();
}

void CloseInPutQForm() {
  if (mek_InPutQForm) mek_InPutQForm->Close();
}
