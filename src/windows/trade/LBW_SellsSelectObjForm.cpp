#include "windows/trade/LBW_SellsSelectObjForm.h"

#include "media/Tqo_CachePicDB.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsItemImage.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

LBW_SellsSelectObjForm* SellsSelectObjForm = nullptr;

namespace lbw_sells_select {

using W = LBW_SellsSelectObjForm;

constexpr uint16_t kWaistPack = 40943;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {484, 38, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseClick>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {333, 342, 56, 30}, .Slot = ChildSlot<&W::PriceButton>,
     .Event = Call<&W::AskPrice>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {405, 342, 56, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::CancelClick>},
};

void MainModalAgain() {
  if (SellsMainForm) SellsMainForm->ShowModal();
}

}  // namespace lbw_sells_select

LBW_SellsSelectObjForm::LBW_SellsSelectObjForm() {
  using namespace lbw_sells_select;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"ivt001"});
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  const auto dropped = [this](Tqo_Image* image, Tqo_GrBasic*) {
    if (auto* cell = dynamic_cast<LBW_SellsItemImage*>(image)) CellDropped(*cell);
  };
  for (int32_t column = 0; column < LBW_SellsHandle::kBatchColumns; ++column)
    for (int32_t row = 0; row < LBW_SellsHandle::kBatchRows; ++row) {
      auto* cell = new LBW_SellsItemImage(this, LBW_SellsItemImage::kBatchCell, column, row);
      cell->SetBounds(320 + 40 * column, 80 + 40 * row, TBagGridPanel::kCellSize, TBagGridPanel::kCellSize);
      cell->SetVisible(true);
      cell->OnDrop = dropped;
      BatchCells[static_cast<size_t>(column * LBW_SellsHandle::kBatchRows + row)] = cell;
    }
  Bag.SlotTest = [](int32_t bag, int32_t slot) { return LBW_SellsHandle::SlotAuctionable(bag, slot); };
  Bag.Build(this, {.TabLeft = 66, .TabTop = 187, .CellLeft = 66, .CellTop = 210, .Bar = {269, 205, 26, 166}},
            [dropped](Tqo_GrBasic* owner, int32_t column, int32_t row) -> Tqo_Image* {
              auto* cell = new LBW_SellsItemImage(owner, LBW_SellsItemImage::kBagCell, column, row);
              cell->OnDrop = dropped;
              return cell;
            });
  for (Tqo_TabButton* tab : Bag.Tabs)
    if (tab) tab->OnClick = [this](Tqo_GrBasic*) { TabClick(); };
}

void LBW_SellsSelectObjForm::ShowModal() {
  Bag.UpdateScrollRange();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void LBW_SellsSelectObjForm::CellDropped(LBW_SellsItemImage& cell) {
  if (!SellsHandle) return;
  if (cell.Kind == LBW_SellsItemImage::kBatchCell)
    return SellsHandle->TakeOutOfBatch(cell.Column * LBW_SellsHandle::kBatchRows + cell.Row);
  if (cell.Kind != LBW_SellsItemImage::kBagCell || !Bag.ShownSlot(cell.Column, cell.Row)) return;
  SellsHandle->AddSlotToBatch(Bag.CurrentBag(), Bag.SlotAt(cell.Column, cell.Row));
}

void LBW_SellsSelectObjForm::AskCount(int32_t bag, int32_t slot) {
  if (!SellsHandle || !Role || !LBW_SellsHandle::SlotAuctionable(bag, slot)) return;
  const TBagSlot& s = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
  if (bag == 3 && s.ItemId == lbw_sells_select::kWaistPack && Role->HasBoxItem())
    return Notice("请先卸下霹雳腰包上的东西");
  if (!IsItemTransferable(s.ItemId, 0)) return Notice("此物品不可拍卖");
  const int32_t n = SellsHandle->CountLimit(bag, slot);
  if (n <= 0 || !TextInputForm) return;
  CountBag = bag;
  CountSlot = slot;
  const uint16_t index = ItemTable ? ItemIndexOf(s.ItemId) : 0;
  const std::string name = index ? ItemTable[index].Name() : std::string();
  TextInputForm->AskNumber("请输入要拍卖" + name + "的数量" + "(1.." + std::to_string(n) + ")", n,
                           [](bool ok, int32_t count) {
                             if (SellsSelectObjForm) SellsSelectObjForm->CountEntered(ok, count);
                           },
                           this);
}

void LBW_SellsSelectObjForm::CountEntered(bool ok, int32_t count) {
  if (MenuHandler) MenuHandler->SetModal(true, this);
  if (!ok || !SellsHandle || CountSlot < 0) return;
  SellsHandle->AddCountToBatch(CountBag, CountSlot, count);
  CountSlot = -1;
}

void LBW_SellsSelectObjForm::AskPrice() {
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  if (!TextInputForm) return;
  TextInputForm->AskNumber("请输入拍卖金额", 0,
                           [](bool ok, int32_t price) {
                             if (SellsSelectObjForm) SellsSelectObjForm->PriceEntered(ok, price);
                           },
                           SellsMainForm);
}

void LBW_SellsSelectObjForm::PriceEntered(bool ok, int32_t price) {
  if (SellsHandle) {
    if (ok) SellsHandle->PutUp(price);
    else SellsHandle->ClearBatch();
  }
  lbw_sells_select::MainModalAgain();
}

void LBW_SellsSelectObjForm::CancelClick() {
  if (SellsHandle) SellsHandle->ClearBatch();
}

void LBW_SellsSelectObjForm::CloseClick() {
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  lbw_sells_select::MainModalAgain();
  if (SellsHandle) SellsHandle->ClearBatch();
}

void LBW_SellsSelectObjForm::TabClick() { Bag.TabChanged(); }

void LBW_SellsSelectObjForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void LBW_SellsSelectObjForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  // Held units leave the grid and released ones come back.
  Bag.UpdateScrollRange();
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Bag.Paint(ctx);
  for (LBW_SellsItemImage* cell : BatchCells)
    if (cell) cell->Paint(ctx);
  for (Tqo_GrBasic* button : std::initializer_list<Tqo_GrBasic*>{CloseBox, PriceButton, CancelButton})
    if (button) button->Paint(ctx);
}
