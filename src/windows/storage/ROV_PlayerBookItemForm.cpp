#include "windows/storage/ROV_PlayerBookItemForm.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/HomeStoragePlaces.h"
#include "windows/storage/ROV_PlayerBookHandle.h"
#include "windows/storage/ROV_PlayerBookItemImage.h"

ROV_PlayerBookItemForm* PlayerBookItemForm = nullptr;

namespace player_book_form {

using W = ROV_PlayerBookItemForm;

constexpr int32_t kCellPitch = 40, kCellSize = 36;
constexpr uint16_t kTextColour = 0xFFFF;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {500, 14, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::CloseClick>},
    {.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {330, 345, 56, 30},
     .Slot = ChildSlot<&W::FirstButton>, .Event = Call<&W::CloseClick>},
    {.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {410, 345, 56, 30},
     .Slot = ChildSlot<&W::SecondButton>, .Event = Call<&W::CloseClick>},
};

}  // namespace player_book_form

ROV_PlayerBookItemForm::ROV_PlayerBookItemForm() {
  using namespace player_book_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("home14");
  BuildChildren(this, kChildren);
  const auto dropped = [this](Tqo_Image* image, Tqo_GrBasic*) {
    if (auto* cell = dynamic_cast<ROV_PlayerBookItemImage*>(image)) OnCellDropped(*cell);
  };
  const auto make = [&](uint8_t side, int32_t column, int32_t row, int32_t x, int32_t y) {
    auto* cell = new ROV_PlayerBookItemImage(this, side, column, row);
    cell->SetBounds(x, y, kCellSize, kCellSize);
    cell->SetVisible(true);
    cell->OnDrop = dropped;
    return cell;
  };
  for (int32_t row = 0; row < ROV_PlayerBookHandle::kManualRows; ++row)
    for (int32_t column = 0; column < ROV_PlayerBookHandle::kManualColumns; ++column)
      ManualCells[static_cast<size_t>(row * ROV_PlayerBookHandle::kManualColumns + column)] =
          make(ROV_PlayerBookItemImage::kPlayerSide, column, row, kManualX + kCellPitch * column,
               kManualY + kCellPitch * row);
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column)
      CaseCells[static_cast<size_t>(row * kColumns + column)] =
          make(ROV_PlayerBookItemImage::kStorageSide, column, row, kCaseX + kCasePitchX * column,
               kCaseY + kCellPitch * row);
  Bar = new Tqo_ScrollBar(this);
  Bar->SetBounds(410, 106, 26, 166);
  Bar->SetUpPicture("scr001");
  Bar->SetDownPicture("scr002");
  Bar->SetThumbPicture("scr003");
  Bar->ArrowSize = 20;
  Bar->ThumbSize = 20;
  Bar->SetVisible(true);
  Bar->OnChange = [this](int32_t) { OnScroll(); };
  Bar->SetRange(0, MaxRow, 0);
}

void ROV_PlayerBookItemForm::SetCaseKind(int32_t kind) {
  FirstRow = 0;
  MaxRow = home_storage::MaxRowOfKind(kind, MaxRow);
  if (Bar) Bar->SetRange(0, MaxRow, 0);
}

void ROV_PlayerBookItemForm::OnScroll() {
  if (Bar) FirstRow = std::clamp(Bar->Position(), 0, MaxRow);
}

bool ROV_PlayerBookItemForm::ManualCellPlace(int32_t index, int32_t& column, int32_t& row) {
  if (index < 0) return false;
  column = index % kColumns;
  row = index / kColumns;
  return column < ROV_PlayerBookHandle::kManualColumns && row < ROV_PlayerBookHandle::kManualRows;
}

void ROV_PlayerBookItemForm::OnCellDropped(ROV_PlayerBookItemImage& cell) {
  if (cell.Shown().ItemId == 0) return;
  if (cell.Side == ROV_PlayerBookItemImage::kStorageSide) return TakeManual(cell.Column, cell.Row);
  int32_t column = 0, row = 0;
  if (ManualCellPlace(cell.Row * kColumns + cell.Column, column, row)) StoreManualAt(column, row);
}

void ROV_PlayerBookItemForm::StoreManualAt(int32_t column, int32_t row) {
  if (!PlayerBookHandle || PlayerBookHandle->ItemCount >= home_storage::kMaxItems) return;
  TManualPlace* manual = PlayerBookHandle->Manual(column, row);
  if (!manual || manual->ItemId == 0) return;
  const TManualPlace m = *manual;
  PlayerBookHandle->StoreManual(m.ItemId, m.Extra, m.Key);
  *manual = {};
}

void ROV_PlayerBookItemForm::TakeManual(int32_t column, int32_t row) {
  if (PlayerBookHandle)
    home_storage::TakeItem(PlayerBookHandle->Places, PlayerBookHandle->ItemCount, column, FirstRow + row);
}

void ROV_PlayerBookItemForm::CloseClick() {
  if (PlayerBookHandle) PlayerBookHandle->Close();
}

void ROV_PlayerBookItemForm::Draw(const TPaintContext& ctx) {
  using namespace player_book_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + 240, Top + 50, 1, ctx.Target, "书   柜", 24, 400, 0, kTextColour, 0);
  ChineseText->DrawText(Left + 58, Top + 352, 1, ctx.Target, "请点选欲存放或提领的物品", 16, 400, 0, kTextColour, 0);
}

void ROV_PlayerBookItemForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
