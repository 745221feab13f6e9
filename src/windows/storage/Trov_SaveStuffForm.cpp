#include "windows/storage/Trov_SaveStuffForm.h"

#include <string>

#include "core/Lifetime.h"
#include "requests/TRequestWriter.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

Trov_SaveStuffForm* Rov_SaveStuffForm = nullptr;
uint8_t StorageBoxIndex = 0;

namespace rov_save_stuff_form {

constexpr int32_t kNotANumber = -1;
constexpr int32_t kSingleSlotTag = 1;
// A count above 255 goes out as several elements of the same key.
constexpr int32_t kLargestElement = 255;

}  // namespace rov_save_stuff_form

void Trov_SaveStuffForm::Show(int32_t mode) {
  Record("Show", {mode});
  Mode = static_cast<uint8_t>(mode);
  ShowFocused();
}

void Trov_SaveStuffForm::LeftClick(int32_t column, int32_t row) {
  const TBagSlot* slot = PressedSlot(column, row, true);
  if (!slot) return;
  Pending = {slot->ItemId, static_cast<uint16_t>(slot->Extra), slot->Key};
  if (!MayStore(Pending.ItemId)) return;
  StoreSingleItem = 1;
  ItemName = ItemNameOf(Pending.ItemId);
  if (OKCancelForm)
    OKCancelForm->AskYesNo(rov_save_stuff_form::kSingleSlotTag, ItemName + "请问您愿意储存吗", ConfirmStore, this);
}

void Trov_SaveStuffForm::RightClick(int32_t column, int32_t row) {
  if (SaveStuffForm && SaveStuffForm->PorterMode()) return;
  const TBagSlot* slot = PressedSlot(column, row, false);
  if (!slot) return;
  const uint16_t item = slot->ItemId;
  if (!MayStore(item)) return;
  StoreSingleItem = 0;
  Total = CollectStacks(item, Bag.CurrentBag());
  ItemName = ItemNameOf(item);
  if (TextInputForm)
    TextInputForm->AskNumber("您将存入" + ItemName + "  请输入数量 1.." + std::to_string(Total), 0, OnStoreCount, this);
}

void Trov_SaveStuffForm::OnStoreCount(bool ok, int32_t number) {
  Trov_SaveStuffForm* w = Rov_SaveStuffForm;
  if (!w) return;
  w->ModalAgain();
  if (!ok || number == 0 || number == rov_save_stuff_form::kNotANumber || number < 0) return;
  if (number > w->Total) {
    Notice("您没有那么多 " + w->ItemName + " 请重新输入");
    return;
  }
  if (OKCancelForm) OKCancelForm->AskYesNo(number, w->ItemName + " " + "请问您愿意储存吗", ConfirmStore, w);
}

void Trov_SaveStuffForm::ConfirmStore(bool ok, int32_t pieces) {
  Trov_SaveStuffForm* w = Rov_SaveStuffForm;
  if (!w || !ok || pieces < 1) return;
  TRequestWriter request{0x31, 0x79};
  request.UInt8(StorageBoxIndex);
  if (StoreSingleItem == 1) {
    request.UInt16(w->Pending.ItemId).UInt16(w->Pending.Extra).UInt8(w->Pending.Key).UInt16(1);
  } else {
    for (const TElement& e : w->ElementsOf(pieces, rov_save_stuff_form::kLargestElement)) request.UInt16(e.ItemId).UInt16(e.Extra).UInt8(e.Key).UInt16(e.Count);
  }
  request.Send();
}

// Runs inside the window's own close box: the window leaves the manager at
// once and is freed after the handler.
void Trov_SaveStuffForm::CloseForm() {
  StoreSingleItem = 0;
  WithdrawWindow(this);
  if (Rov_SaveStuffForm == this) FreeGlobalLater(Rov_SaveStuffForm);
}
