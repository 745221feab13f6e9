#include "windows/storage/LBW_BankItemForm.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankItemImage.h"
#include "world/role/Tqo_Role.h"

LBW_BankItemForm* BankItemForm = nullptr;

namespace bank_item_form {

using W = LBW_BankItemForm;

constexpr int32_t kDepositItems = 0;
constexpr uint8_t kNoKey = 255;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {440, 65, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseClick>},
};

}  // namespace bank_item_form

LBW_BankItemForm::LBW_BankItemForm() {
  using namespace bank_item_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"frm004"});
  BuildChildren(this, kChildren);
  CloseBox->HidesOwner = false;
  Bag.Build(this, {.TabLeft = 76, .TabTop = 139, .CellLeft = 79, .CellTop = 162, .Bar = {280, 159, 26, 166}},
            [](Tqo_GrBasic* owner, int32_t column, int32_t row) -> Tqo_Image* {
              return new LBW_BankItemImage(owner, column, row);
            });
  for (Tqo_TabButton* tab : Bag.Tabs)
    if (tab) tab->OnClick = [this](Tqo_GrBasic*) { TabClick(); };
}

int32_t LBW_BankItemForm::FindLowestKeySlot(int32_t bag, uint16_t itemId) {
  if (!Role || bag < 1 || bag > Tqo_Role::kBags) return -1;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
  int32_t best = -1;
  for (int32_t s = 0; s < length; ++s) {
    const TBagSlot& slot = b.Slots[static_cast<size_t>(s)];
    if (slot.ItemId != itemId || slot.Key >= bank_item_form::kNoKey) continue;
    if (best < 0 || slot.Key < b.Slots[static_cast<size_t>(best)].Key) best = s;
  }
  return best;
}

void LBW_BankItemForm::CellPressed(int32_t column, int32_t row) {
  const TBagSlot* shown = Bag.ShownSlot(column, row);
  if (!shown || !Role) return;
  const TBagSlot pressed = *shown;
  const int32_t bag = Bag.CurrentBag();
  if (bag == 3 && pressed.ItemId == kBeltBag && Role->HasBoxItem()) return Notice("请先卸下霹雳腰包上的东西");
  LBW_BankHandle& bank = GetBankHandle();
  // A press starts a new deposit: what an earlier press collected and no
  // answer completed must not go out with it.
  bank.ClearQueue();
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
  int32_t count = 0;
  for (int32_t s = 0; s < length; ++s) {
    const TBagSlot& slot = b.Slots[static_cast<size_t>(s)];
    if (slot.ItemId != pressed.ItemId || slot.Extra != pressed.Extra) continue;
    ++count;
    bank.AddToQueue(slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key);
  }
  StorageAvailable = std::min(count, kMaxUnits);
  if (LBW_BankLeftPress) return bank.AskStoreItem(pressed.ItemId, static_cast<uint16_t>(pressed.Extra), pressed.Key);
  const int32_t lowest = FindLowestKeySlot(bag, pressed.ItemId);
  if (lowest < 0) return bank.ClearQueue();
  const TBagSlot& slot = b.Slots[static_cast<size_t>(lowest)];
  bank.AskStoreItem(slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key);
}

void LBW_BankItemForm::ConfirmStore(bool ok, int32_t count) {
  if (BankItemForm && MenuHandler) MenuHandler->SetModal(true, BankItemForm);
  LBW_BankHandle* bank = BankHandle;
  if (!bank) return;
  if (!ok || count < 1) return bank->ClearQueue();
  const uint64_t money = Role ? static_cast<uint32_t>(Role->Money) : 0;
  if (money < static_cast<uint64_t>(count) * StorageFee) {
    Notice("您的钱不够喔");
    return bank->ClearQueue();
  }
  const size_t n = std::min(static_cast<size_t>(count), bank->QueueItems.size());
  const auto send = [bank](size_t first, size_t length) {
    if (MsgSender)
      MsgSender->SendStorageItem(bank_item_form::kDepositItems, bank->QueueItems[first], bank->QueueExtras[first],
                                 bank->QueueKeys[first], static_cast<int32_t>(length));
  };
  size_t start = 0;
  for (size_t i = 1; i < n; ++i) {
    if (bank->QueueKeys[i] == bank->QueueKeys[start]) continue;
    send(start, i - start);
    start = i;
  }
  // One deposit is one use of the portable bank, however many runs it takes.
  UseBankPortableItem();
  if (n > 0) send(start, n - start);
  bank->ClearQueue();
}

void LBW_BankItemForm::TabClick() { Bag.TabChanged(); }
void LBW_BankItemForm::CloseClick() { CloseBank(); }

void LBW_BankItemForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawWidgetText(ctx.Target, 0, Left + kHintLeft, Top + kHintTop, "按右键可输入数量", kHintColour, 0, true);
}

void LBW_BankItemForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  // The window may go here (a lost portable bank): nothing more of it this frame.
  if (CheckPortableBank()) return;
  // The bags change under the open window (deposits leave them).
  Bag.UpdateScrollRange();
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Bag.Paint(ctx);
  if (CloseBox) CloseBox->Paint(ctx);
}

void LBW_BankItemForm::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void LBW_BankItemForm::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
