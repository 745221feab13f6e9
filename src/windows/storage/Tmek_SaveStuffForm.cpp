#include "windows/storage/Tmek_SaveStuffForm.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/SceneRequests.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

Tmek_SaveStuffForm* SaveStuffForm = nullptr;

namespace save_stuff_form {

constexpr int32_t kLargestElement = 255;
constexpr int32_t kNotANumber = -1;
constexpr int32_t kSingleSlotTag = 1;

using TPorterEntry = Tmek_HighLevelSkill::TAutoEntry;

int32_t ChosenPorterItems() {
  if (!mek_HighLevelSkill) return 0;
  const auto& entries = mek_HighLevelSkill->PorterEntries;
  return static_cast<int32_t>(std::count_if(entries.begin(), entries.end(), [](const TPorterEntry& e) { return e.ItemId != 0; }));
}

bool PorterItemChosen() { return mek_HighLevelSkill && mek_HighLevelSkill->PorterEntries[0].ItemId != 0; }

// The porter stops: no way, no timer.
void StopPorter() {
  if (!mek_HighLevelSkill) return;
  mek_HighLevelSkill->PorterValue = 0;
  mek_HighLevelSkill->PorterStorage = 0;
}

uint64_t Cost(int32_t pieces, uint32_t fee) { return static_cast<uint64_t>(std::max(pieces, 0)) * fee; }

uint32_t Money() { return Role ? Role->Money : 0; }

std::string FeeQuestion(const std::string& name, uint64_t cost) {
  return name + " " + "此物品储存的费用共要" + std::to_string(cost) + "元" + "请问您愿意储存吗";
}

}  // namespace save_stuff_form

void Tmek_SaveStuffForm::Show(int32_t porterFlag) {
  Record("Show", {porterFlag});
  PorterFlag = static_cast<uint8_t>(porterFlag);
  ShowFocused();
}

bool Tmek_SaveStuffForm::PorterMode() const {
  return PorterFlag == 1 && mek_HighLevelSkill && mek_HighLevelSkill->PorterStorage != 0;
}

void Tmek_SaveStuffForm::LeftClick(int32_t column, int32_t row) {
  const bool porter = PorterMode();
  if (porter && save_stuff_form::ChosenPorterItems() >= kPorterPlaces) {
    Notice("脚夫要送物品已超过上限3个物品");
    return;
  }
  const TBagSlot* slot = PressedSlot(column, row, true);
  if (!slot) return;
  Pending = {slot->ItemId, static_cast<uint16_t>(slot->Extra), slot->Key};
  if (!MayStore(Pending.ItemId)) return;
  if (porter) {
    // The porter carries the pieces the bag holds, in whole batches once
    // there are more than one batch.
    Total = CollectStacks(Pending.ItemId, Bag.CurrentBag());
    if (Total > kPorterBatch) Total -= Total % kPorterBatch;
  }
  StoreSingleItem = 1;
  if (MsgSender) MsgSender->SendStrongBoxQuery(Pending.ItemId, Pending.Extra, Pending.Key);
}

void Tmek_SaveStuffForm::RightClick(int32_t column, int32_t row) {
  if (PorterMode()) return;
  const TBagSlot* slot = PressedSlot(column, row, false);
  if (!slot) return;
  const uint16_t item = slot->ItemId;
  const auto extra = static_cast<uint16_t>(slot->Extra);
  if (!MayStore(item)) return;
  StoreSingleItem = 0;
  Total = CollectStacks(item, Bag.CurrentBag());
  if (MsgSender) MsgSender->SendStrongBoxQuery(item, extra, QueryByte);
}

void Tmek_SaveStuffForm::FeeReply(uint16_t itemId, uint32_t fee) {
  using namespace save_stuff_form;
  Fee = fee;
  ItemName = ItemNameOf(itemId);
  if (PorterMode()) {
    if (OKCancelForm) OKCancelForm->AskYesNo(Total, ItemName + "请问您愿意储存吗", ConfirmStore, this);
    return;
  }
  if (StoreSingleItem == 1) {
    if (OKCancelForm) OKCancelForm->AskYesNo(kSingleSlotTag, FeeQuestion(ItemName, fee), ConfirmStore, this);
    return;
  }
  if (TextInputForm)
    TextInputForm->AskNumber("您将存入" + ItemName + "  请输入数量 1.." + std::to_string(Total), 0, OnStoreCount, this);
}

void Tmek_SaveStuffForm::OnStoreCount(bool ok, int32_t number) {
  using namespace save_stuff_form;
  Tmek_SaveStuffForm* w = SaveStuffForm;
  if (!w) return;
  w->ModalAgain();
  if (!ok || number == 0 || number == kNotANumber || number < 0) return;
  if (number > w->Total) {
    Notice("您没有那么多 " + w->ItemName + " 请重新输入");
    return;
  }
  if (OKCancelForm) OKCancelForm->AskYesNo(number, FeeQuestion(w->ItemName, Cost(number, w->Fee)), ConfirmStore, w);
}

void Tmek_SaveStuffForm::ConfirmStore(bool ok, int32_t pieces) {
  if (Tmek_SaveStuffForm* w = SaveStuffForm) {
    if (w->PorterMode()) w->PorterAnswer(ok, pieces);
    else w->Answer(ok, pieces);
  }
}

void Tmek_SaveStuffForm::Answer(bool ok, int32_t pieces) {
  using namespace save_stuff_form;
  if (!ok) {
    DropUnusedPorterAndFree();
    return;
  }
  if (pieces < 1) return;
  if (Cost(pieces, Fee) > Money()) {
    MoneyShort();
    return;
  }
  TRequestWriter list;
  if (StoreSingleItem == 1) {
    list.UInt16(Pending.ItemId).UInt16(Pending.Extra).UInt8(Pending.Key).UInt8(std::min(pieces, kLargestElement));
  } else {
    for (const TElement& e : ElementsOf(pieces, kLargestElement))
      list.UInt16(e.ItemId).UInt16(e.Extra).UInt8(e.Key).UInt8(e.Count);
  }
  if (MsgSender) MsgSender->SendPorterStore(list.Bytes());
}

void Tmek_SaveStuffForm::PorterAnswer(bool ok, int32_t pieces) {
  using namespace save_stuff_form;
  if (!ok) {
    if (!PorterItemChosen()) DropUnusedPorterAndFree();
    return;
  }
  const uint64_t cost = Cost(pieces, Fee);
  if (cost > Money()) {
    MoneyShort();
    return;
  }
  if (Money() - cost < kPorterMoneyLeft) {
    StopPorter();
    Notice("您的钱不够喔");
    RequestCancelPorter();
    return;
  }
  if (!mek_HighLevelSkill) return;
  // 0 means a stopped porter: a start at the clock's very first
  // millisecond counts from 1.
  mek_HighLevelSkill->PorterValue = static_cast<int32_t>(std::max<uint32_t>(GameClockMs(), 1));
  auto& entries = mek_HighLevelSkill->PorterEntries;
  const auto free = std::find_if(entries.begin(), entries.end(), [](const TPorterEntry& e) { return e.ItemId == 0; });
  if (free != entries.end()) *free = {Pending.ItemId, Pending.Extra, Pending.Key};
  if (Total >= kPorterBatch) mek_HighLevelSkill->SendPorterBatch({Pending.ItemId, Pending.Extra, Pending.Key}, Total);
}

void Tmek_SaveStuffForm::CloseForm() {
  using namespace save_stuff_form;
  if (PorterMode()) {
    if (PorterItemChosen()) {
      Notice("脚夫运送物品设定完成 雇用成功");
    } else {
      StopPorter();
      if (mek_HighLevelSkill) mek_HighLevelSkill->PorterEntries = {};
      RequestCancelPorter();
      Notice("脚夫运送物品尚未设定完成 雇用失败");
    }
  }
  Free();
}

void Tmek_SaveStuffForm::DropUnusedPorterAndFree() {
  using namespace save_stuff_form;
  if (!PorterItemChosen()) {
    StopPorter();
    if (mek_HighLevelSkill && mek_HighLevelSkill->PorterHired) RequestCancelPorter();
  }
  Free();
}

void Tmek_SaveStuffForm::MoneyShort() {
  using namespace save_stuff_form;
  if (!PorterItemChosen()) StopPorter();
  Free();
  Notice("您的钱不够喔");
  RequestCancelPorter();
}

// Runs inside the window's own handlers and its answers: the window leaves
// the manager at once and is freed after the handler.
void Tmek_SaveStuffForm::Free() {
  StoreSingleItem = 0;
  WithdrawWindow(this);
  if (SaveStuffForm == this) FreeGlobalLater(SaveStuffForm);
}
