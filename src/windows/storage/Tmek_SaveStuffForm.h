#pragma once
// The deposit window of the strong box and of the porter (a
// TStuffDepositForm): one global, made and registered on first use, freed
// by its close box, a refused question or a money shortage. Show's flag
// says who opened it: 0 the strong box's deposit message, 1 the porter's
// storage choice. Porter mode is the flag 1 with a porter storage way
// chosen (Tmek_HighLevelSkill::PorterStorage 1 bank, 2 strong box).
//
// Strong box:
// - A left click on a storable item (the window's tests, after an activated
//   item is refused by its own notice) keeps it as the pending item, sets
//   StoreSingleItem and asks the fee: [99 27] + item + extra + key.
// - A right click (no activation test) groups the item's slots of the
//   current bag (CollectStacks), clears StoreSingleItem and asks the fee
//   with the smallest key: [99 27] + item + extra + query byte.
// - The fee reply (FeeReply) keeps the fee per piece and the item's name,
//   then asks: one slot, "<name> 此物品储存的费用共要<fee>元请问您愿意储存吗"
//   (tag 1); all slots, "您将存入<name>  请输入数量 1..<total>".
// - The number (OnStoreCount): the window modal again; cancel, 0 or not a
//   number ends; more than the total gives "您没有那么多 <name> 请重新输入";
//   otherwise the fee question for that number (tag = number, the fee
//   n x fee as an unsigned 64-bit product).
// - Yes (ConfirmStore) with n x fee within the money carried sends
//   [99 25] + elements of item, extra, key, count byte: one slot the pending
//   item with count n; all slots the groups walked for n pieces, an element
//   at most 255 pieces. The window stays open. Money short: the window is
//   freed, "您的钱不够喔" and the porter dismissal ([9E 26], "脚夫功能已取消").
//   No: the window is freed (and an unused porter dropped).
//
// Porter:
// - A left click with three items chosen gives "脚夫要送物品已超过上限3个物品".
//   Otherwise, after the same tests, the total is the pieces of the item
//   in the current bag, rounded down to a multiple of 50 above 50, and the
//   fee is asked as for one slot. A right click does nothing.
// - The fee reply asks "<name>请问您愿意储存吗" with the total as its tag.
// - Yes: money below n x fee as for the strong box; money left below 1000
//   stops the porter ("您的钱不够喔", dismissal) and keeps the window;
//   otherwise the porter's timer starts, the item takes the first free
//   porter place, and a total of 50 or more goes at once as the first batch
//   (Tmek_HighLevelSkill::SendPorterBatch). No with no item chosen drops
//   the porter and frees the window; with one, nothing.
// - The close box with no item chosen stops and dismisses the porter
//   ("脚夫运送物品尚未设定完成 雇用失败"), with one says
//   "脚夫运送物品设定完成 雇用成功".
#include <cstdint>

#include "windows/storage/TStuffDepositForm.h"

class Tmek_SaveStuffForm : public TStuffDepositForm {
 public:
  static constexpr int32_t kPorterPlaces = 3;
  static constexpr int32_t kPorterBatch = 50;
  static constexpr uint32_t kPorterMoneyLeft = 1000;

  // Keeps the flag (recorded as "Show flag"), shows the window focused and
  // modal.
  void Show(int32_t porterFlag);
  // The fee reply of the server for an item.
  void FeeReply(uint16_t itemId, uint32_t fee);
  // The answers; they act on the window in the global (none: nothing).
  static void OnStoreCount(bool ok, int32_t number);
  static void ConfirmStore(bool ok, int32_t pieces);

  bool PorterMode() const;

  void LeftClick(int32_t column, int32_t row) override;
  void RightClick(int32_t column, int32_t row) override;
  void CloseForm() override;

  uint32_t Fee = 0;  // per piece
  uint8_t PorterFlag = 0;

 private:
  void Answer(bool ok, int32_t pieces);
  void PorterAnswer(bool ok, int32_t pieces);
  // Freed with the porter dropped: no item chosen, so its way and timer go
  // and a hired porter is dismissed.
  void DropUnusedPorterAndFree();
  void MoneyShort();
  void Free();
};

extern Tmek_SaveStuffForm* SaveStuffForm;
