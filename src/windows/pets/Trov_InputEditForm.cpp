#include "windows/pets/Trov_InputEditForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/BagItemUse.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "world/role/Tqo_Role.h"

Trov_InputEditForm* PetInputEditForm = nullptr;

namespace pet_money {

using W = Trov_InputEditForm;

constexpr uint16_t kTextColour = 0x001F;
constexpr int32_t kBoxTop = 291, kBoxBottom = 300;
constexpr int32_t kWithdrawBoxLeft = 331, kWithdrawBoxRight = 342, kDepositBoxLeft = 421, kDepositBoxRight = 432;
constexpr int32_t kMarksY = 290;

const TTextStyle kAmountStyle{.Caret = "yes003", .MaxBytes = W::kMaxDigits, .TextColour = 0xFFE0, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {18, 45, 140, 32}, .Slot = ChildSlot<&W::AmountEditor>, .Event = Call<&W::EnterPressed>,
     .Style = &kAmountStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {30, 102, 48, 20}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {112, 102, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

bool In(int32_t x, int32_t y, int32_t left, int32_t right) { return x >= left && x <= right && y >= kBoxTop && y <= kBoxBottom; }

void Notice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 2);
}

void DrawText(const TPaintContext& ctx, int32_t y, const std::string& text) {
  if (ChineseText) ChineseText->DrawText(320, y, 1, ctx.Target, text, 12, 160, 0, kTextColour, 0);
}

}  // namespace pet_money

Trov_InputEditForm::Trov_InputEditForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("add004");
  BuildChildren(this, pet_money::kChildren);
  MarkPicture = UiPicture("ash007");
  ChosenPicture = UiPicture("ash008");
  MarkX = 330;
  ChosenX = 420;
  if (PetBankForm) {
    PetBankForm->MoneyWithdraw = 0;
    PetBankForm->MoneyDeposit = 1;
  }
}

void Trov_InputEditForm::Show() {
  if (MenuHandler) {
    MenuHandler->SetFocus(AmountEditor ? static_cast<Tqo_GrBasic*>(AmountEditor) : this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Trov_InputEditForm::ChooseWithdraw() {
  if (PetBankForm) {
    PetBankForm->MoneyWithdraw = 1;
    PetBankForm->MoneyDeposit = 0;
  }
  MarkX = 420;
  ChosenX = 330;
  Show();
}

void Trov_InputEditForm::ChooseDeposit() {
  if (PetBankForm) {
    PetBankForm->MoneyWithdraw = 0;
    PetBankForm->MoneyDeposit = 1;
  }
  MarkX = 330;
  ChosenX = 420;
  Show();
}

bool Trov_InputEditForm::IsDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int64_t Trov_InputEditForm::CashLimit() {
  const int64_t level = Role ? Role->TradeLevel : 0;
  // Computed in 64 bits: levels of 220 and more stay exact. The merchant
  // test reads the second status byte, as the other money windows do.
  if (bag_use::IsMerchant(true) && level >= 10) return level / 10 * 100000000LL;
  return kCashLimit;
}

void Trov_InputEditForm::Confirm() {
  if (closing_ || !AmountEditor) return;
  const std::string text = AmountEditor->Text;
  if (text.empty()) {
    pet_money::Notice("请输入正确数字");
    return Show();
  }
  if (!IsDigits(text) || text.size() > static_cast<size_t>(kMaxDigits)) {
    AmountEditor->Clear();
    return Show();
  }
  const int64_t amount = std::stoll(text);
  const int64_t cash = Role ? static_cast<int64_t>(Role->Money) : 0;
  const int64_t petMoney = Role ? Role->PetMoney() : 0;
  const auto refuse = [this](const char* notice) {
    pet_money::Notice(notice);
    AmountEditor->Clear();
    Show();
  };
  if (PetBankForm && PetBankForm->MoneyWithdraw == 1) {
    if (cash + amount > CashLimit()) return refuse("玩家金额上限已满");
    if (petMoney < amount) return refuse("宠物身上无那么多金额！");
    if (amount != 0) RequestPetBank(Tqo_MsgSender::kPetMoneyTake, std::string(), static_cast<int32_t>(amount));
    return Close();
  }
  if (PetBankForm && PetBankForm->MoneyDeposit == 1) {
    if (petMoney + amount > kPetMoneyLimit) return refuse("宠物金额上限已满");
    if (amount > cash) return refuse("玩家身上无足够金额！");
    if (amount != 0) RequestPetBank(Tqo_MsgSender::kPetMoneyGive, std::string(), static_cast<int32_t>(amount));
    return Close();
  }
}

void Trov_InputEditForm::Close() {
  if (closing_) return;
  closing_ = true;
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  } else {
    SetVisible(false);
  }
  if (PetInputEditForm == this) FreeGlobalLater(PetInputEditForm);
  if (PetBankForm) ShowPetWindowModal(PetBankForm);
}

void Trov_InputEditForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (pet_money::In(x, y, pet_money::kWithdrawBoxLeft, pet_money::kWithdrawBoxRight)) ChooseWithdraw();
  else if (pet_money::In(x, y, pet_money::kDepositBoxLeft, pet_money::kDepositBoxRight)) ChooseDeposit();
  Tqo_Form::MouseDown(button, shift, x, y);
}

void Trov_InputEditForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(MarkPicture, ctx.Target, MarkX, pet_money::kMarksY, 1);
  CachePicDB->DrawPicture(ChosenPicture, ctx.Target, ChosenX, pet_money::kMarksY, 1);
}

void Trov_InputEditForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (ctx.MouseIn(pet_money::kWithdrawBoxLeft, pet_money::kBoxTop, 12, 10) ||
      ctx.MouseIn(pet_money::kDepositBoxLeft, pet_money::kBoxTop, 12, 10))
    ctx.Claim(this);
  Draw(ctx);
  pet_money::DrawText(ctx, 215, "玩家身上:" + std::to_string(Role ? Role->Money : 0));
  pet_money::DrawText(ctx, 234, "宠物身上:" + std::to_string(Role ? Role->PetMoney() : 0));
  pet_money::DrawText(ctx, 290, "   提领       存放");
  PaintChildren(ctx);
}
