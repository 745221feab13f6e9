#pragma once
// The auction's item selection window, modal while the player chooses the
// units of the next auction item: 549 x 435 at 100,30 on "ivt001"; the
// own bags in the bag grid (tabs at x = 66 + 50 i, y = 187; 5 x 4 cells at
// (66 + 40 c, 210 + 40 r); the bar at 269,205, 26 x 166), showing only the
// slots LBW_SellsHandle::SlotAuctionable admits; the batch as 4 x 6 cells
// at (320 + 40 c, 80 + 40 r); the close box "cls002" at 484,38, the price
// button "saf001" at 333,342 and the cancel button "saf002" at 405,342.
//
// A dragged bag cell adds its slot to the batch (the handle's refusal
// tests); a dragged batch cell takes its entry out again. A right press on
// a bag cell asks how many equal units to add (AskCount). The price button
// hides the window and asks "请输入拍卖金额" (PriceEntered); cancel empties
// the batch; the close box empties it and makes the main window modal again.
#include <cstdint>

#include "ui/Tqo_Form.h"
#include "windows/items/TBagGridPanel.h"

class LBW_SellsItemImage;
class Tqo_Button;
class Tqo_CloseButton;

class LBW_SellsSelectObjForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 30, kWidth = 549, kHeight = 435;

  LBW_SellsSelectObjForm();

  // Shown, focused and modal, the bags' ranges brought up to date.
  void ShowModal();
  // The release of a dragged cell (see the top of this file).
  void CellDropped(LBW_SellsItemImage& cell);
  // The right press on the bag slot: the waist pack with items gives
  // "请先卸下霹雳腰包上的东西", an item the rules keep gives "此物品不可拍卖";
  // otherwise, with n = the equal free units (at most the free entries,
  // none: nothing), "请输入要拍卖" + name + "的数量(1..n)" is asked.
  void AskCount(int32_t bag, int32_t slot);
  // The count's answer (OK only): the first min(count, n) units join.
  void CountEntered(bool ok, int32_t count);
  // The price button: the window hidden, the price asked.
  void AskPrice();
  // The price's answer: cancel empties the batch, OK is the handle's PutUp;
  // either way the main window is modal again.
  void PriceEntered(bool ok, int32_t price);
  void CancelClick();
  void CloseClick();
  void TabClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TBagGridPanel Bag;
  std::array<LBW_SellsItemImage*, 24> BatchCells{};  // column x 6 + row
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* PriceButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  // The slot the count question is about.
  int32_t CountBag = 0;
  int32_t CountSlot = -1;
};

extern LBW_SellsSelectObjForm* SellsSelectObjForm;
