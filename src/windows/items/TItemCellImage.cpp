#include "windows/items/TItemCellImage.h"

#include "media/Tqo_DXSurItemDB.h"
#include "ui/TPoint.h"

TItemCellImage::TItemCellImage(Tqo_GrBasic* parent, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row) {
  Empty = true;
}

void TItemCellImage::Draw(const TPaintContext& /*ctx*/) {
  SyncDrag();
  const TShown shown = Shown();
  SetEmpty(shown.ItemId == 0);
  if (Empty || Dragging) return;
  const TPoint at = ScreenPos();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, shown.Extra, shown.ItemId);
  Tooltip.ShowWhenDue(shown.ItemId, shown.Extra, -1, at.Y, at.X, shown.Key);
}

void TItemCellImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void TItemCellImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

void TItemCellImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  // What the cell shows may have changed since it was drawn: the press goes
  // by what it shows now.
  const TShown shown = Shown();
  SetEmpty(shown.ItemId == 0);
  if (Empty) return;
  Tqo_Image::MouseDown(button, shift, x, y);
  if (!Dragging) return;
  Tooltip.Stop();
  if (ItemPictureDB) ItemPictureDB->SetDragIcon(shown.ItemId, shown.Extra);
}
