#pragma once
// The deposit window of the portable storage boxes (37122 "小型置物箱",
// 37123 "大型置物箱", 37124 "特大型置物箱"), the twin of the strong box's
// (a TStuffDepositForm) without fee, money or porter: one global, made and
// registered on first use by the box menu's "2.存入", freed by its close
// box. The box is StorageBoxIndex (0..2), set when its menu opened.
//
// - A left click on a storable item (the window's tests, after an activated
//   item is refused by its own notice) keeps it as the pending item, sets
//   StoreSingleItem and asks "<name>请问您愿意储存吗" (tag 1).
// - A right click (ignored while the porter's deposit window is open in
//   porter mode; no activation test) groups the item's slots of the current
//   bag, clears StoreSingleItem and asks "您将存入<name>  请输入数量 1..<total>".
// - The number: the window modal again; cancel, 0 or not a number ends;
//   more than the total gives "您没有那么多 <name> 请重新输入"; otherwise
//   "<name> 请问您愿意储存吗" with the number as its tag.
// - Yes sends [31 79] + box + elements of item, extra, key, count (16-bit):
//   one slot the pending item with count 1, all slots the groups walked for
//   the number (an element at most 255 pieces). No does nothing; the window stays open either way.
// The name is the clicked item's, from the item table.
#include <cstdint>

#include "windows/storage/TStuffDepositForm.h"

class Trov_SaveStuffForm : public TStuffDepositForm {
 public:
  // Keeps the mode (recorded as "Show mode"; not used further), shows the
  // window focused and modal.
  void Show(int32_t mode);
  // The answers; they act on the window in the global (none: nothing).
  static void OnStoreCount(bool ok, int32_t number);
  static void ConfirmStore(bool ok, int32_t pieces);

  void LeftClick(int32_t column, int32_t row) override;
  void RightClick(int32_t column, int32_t row) override;
  void CloseForm() override;

  uint8_t Mode = 0;
};

extern Trov_SaveStuffForm* Rov_SaveStuffForm;
// The storage box whose menu opened last: 0 small, 1 large, 2 extra large.
extern uint8_t StorageBoxIndex;
