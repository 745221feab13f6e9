#include "windows/storage/ROV_PlayerBoxItemForm.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/HomeStoragePlaces.h"
#include "windows/storage/ROV_PlayerBoxHandle.h"
#include "windows/storage/ROV_PlayerBoxItemImage.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

ROV_PlayerBoxItemForm* PlayerBoxItemForm = nullptr;

namespace player_box_form {

using W = ROV_PlayerBoxItemForm;

constexpr int32_t kSundriesBag = 3;
constexpr uint16_t kTextColour = 0xFFFF;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {590, 14, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::CloseClick>},
    {.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {420, 360, 56, 30},
     .Slot = ChildSlot<&W::FirstButton>, .Event = Call<&W::CloseClick>},
    {.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {500, 360, 56, 30},
     .Slot = ChildSlot<&W::SecondButton>, .Event = Call<&W::CloseClick>},
};

}  // namespace player_box_form

ROV_PlayerBoxItemForm::ROV_PlayerBoxItemForm() {
  using namespace player_box_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("home15");
  BuildChildren(this, kChildren);
  const auto dropped = [this](Tqo_Image* image, Tqo_GrBasic*) {
    if (auto* cell = dynamic_cast<ROV_PlayerBoxItemImage*>(image)) OnCellDropped(*cell);
  };
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      auto* cell = new ROV_PlayerBoxItemImage(this, ROV_PlayerBoxItemImage::kStorageSide, column, row);
      cell->SetBounds(kCabinetX + TBagGridPanel::kPitch * column, kCabinetY + TBagGridPanel::kPitch * row,
                      TBagGridPanel::kCellSize, TBagGridPanel::kCellSize);
      cell->SetVisible(true);
      cell->OnDrop = dropped;
      CabinetCells[static_cast<size_t>(row * kColumns + column)] = cell;
    }
  CabinetBar = new Tqo_ScrollBar(this);
  CabinetBar->SetBounds(532, 100, 26, 166);
  CabinetBar->SetUpPicture("scr001");
  CabinetBar->SetDownPicture("scr002");
  CabinetBar->SetThumbPicture("scr003");
  CabinetBar->ArrowSize = 20;
  CabinetBar->ThumbSize = 20;
  CabinetBar->SetVisible(true);
  CabinetBar->OnChange = [this](int32_t) { OnCabinetScroll(); };
  CabinetBar->SetRange(0, CabinetMaxRow, 0);
  Bag.Build(this, {.TabLeft = 56, .TabTop = 80, .CellLeft = 58, .CellTop = 104, .Bar = {260, 100, 26, 166}},
            [dropped](Tqo_GrBasic* owner, int32_t column, int32_t row) -> Tqo_Image* {
              auto* cell = new ROV_PlayerBoxItemImage(owner, ROV_PlayerBoxItemImage::kPlayerSide, column, row);
              cell->OnDrop = dropped;
              return cell;
            });
  for (Tqo_TabButton* tab : Bag.Tabs)
    if (tab) tab->OnClick = [this](Tqo_GrBasic*) { SelectTab(); };
}

bool ROV_PlayerBoxItemForm::IsManual(uint16_t itemId) { return home_storage::IsManual(itemId); }

void ROV_PlayerBoxItemForm::SetCabinetKind(int32_t kind) {
  CabinetFirstRow = 0;
  CabinetMaxRow = home_storage::MaxRowOfKind(kind, CabinetMaxRow);
  if (CabinetBar) CabinetBar->SetRange(0, CabinetMaxRow, 0);
}

void ROV_PlayerBoxItemForm::SelectTab() { Bag.TabChanged(); }

void ROV_PlayerBoxItemForm::UpdateScrollRanges() { Bag.UpdateScrollRange(); }

void ROV_PlayerBoxItemForm::OnCabinetScroll() {
  if (CabinetBar) CabinetFirstRow = std::clamp(CabinetBar->Position(), 0, CabinetMaxRow);
}

void ROV_PlayerBoxItemForm::OnCellDropped(ROV_PlayerBoxItemImage& cell) {
  const ROV_PlayerBoxItemImage::TShown shown = cell.Shown();
  if (shown.ItemId == 0) return;
  if (cell.Side == ROV_PlayerBoxItemImage::kStorageSide) return TakeItem(cell.Column, cell.Row);
  StoreSlot(Bag.CurrentBag(), shown.ItemId, shown.Extra, shown.Key);
}

void ROV_PlayerBoxItemForm::StoreSlot(int32_t bag, uint16_t itemId, uint16_t extra, uint8_t key) {
  using namespace player_box_form;
  if (!IsItemTransferable(itemId, 0)) return Notice("此物品不可存放");
  if (bag == kSundriesBag && std::find(kRefusedSundries.begin(), kRefusedSundries.end(), itemId) != kRefusedSundries.end())
    return Notice("此物品不可存放");
  if (itemId == kBeltBag && Role && Role->HasBoxItem()) return Notice("请先卸下霹雳腰包上的东西");
  if (IsManual(itemId)) return Notice("秘笈手札只能存放于书柜");
  if (IsItemActivated(itemId, extra, key)) return;
  if (!PlayerBoxHandle || PlayerBoxHandle->ItemCount >= home_storage::kMaxItems) return;
  PlayerBoxHandle->StoreItem(itemId, extra, key);
}

void ROV_PlayerBoxItemForm::TakeItem(int32_t column, int32_t row) {
  if (PlayerBoxHandle)
    home_storage::TakeItem(PlayerBoxHandle->Places, PlayerBoxHandle->ItemCount, column, CabinetFirstRow + row);
}

void ROV_PlayerBoxItemForm::CloseClick() {
  if (PlayerBoxHandle) PlayerBoxHandle->Close();
}

void ROV_PlayerBoxItemForm::Draw(const TPaintContext& ctx) {
  using namespace player_box_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + 270, Top + 50, 1, ctx.Target, "杂 物 柜", 24, 400, 0, kTextColour, 0);
  ChineseText->DrawText(Left + 58, Top + 366, 1, ctx.Target, "请点选欲存放或提领的物品", 16, 400, 0, kTextColour, 0);
}

void ROV_PlayerBoxItemForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Bag.Paint(ctx);
  for (ROV_PlayerBoxItemImage* cell : CabinetCells)
    if (cell) cell->Paint(ctx);
  for (Tqo_GrBasic* child : std::initializer_list<Tqo_GrBasic*>{CabinetBar, CloseBox, FirstButton, SecondButton})
    if (child) child->Paint(ctx);
}
