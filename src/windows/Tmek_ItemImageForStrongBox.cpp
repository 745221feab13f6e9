#include "windows/Tmek_ItemImageForStrongBox.h"

#include "media/Tqo_DXSurItemDB.h"
#include "windows/TStuffDepositForm.h"
#include "world/Tqo_Role.h"

Tmek_ItemImageForStrongBox::Tmek_ItemImageForStrongBox(Tqo_GrBasic* parent, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row) {
  Empty = true;
}

TStuffDepositForm* Tmek_ItemImageForStrongBox::Form() const { return dynamic_cast<TStuffDepositForm*>(Parent); }

void Tmek_ItemImageForStrongBox::Draw(const TPaintContext& /*ctx*/) {
  const TStuffDepositForm* form = Form();
  const TBagSlot* slot = form ? form->ShownSlot(Column, Row) : nullptr;
  SetEmpty(slot == nullptr);
  if (!slot) return;
  const TPoint at = ScreenPos();
  const auto extra = static_cast<uint16_t>(slot->Extra);
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, extra, slot->ItemId);
  Tooltip.ShowWhenDue(slot->ItemId, extra, -1, at.Y, at.X, slot->Key);
}

void Tmek_ItemImageForStrongBox::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void Tmek_ItemImageForStrongBox::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

// The window reads the slot itself: a server message may have changed it
// since the cell was drawn. The cell is not dragged, so the image's own
// press (which starts a drag) does not run.
void Tmek_ItemImageForStrongBox::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_GrBasic::MouseDown(button, shift, x, y);
  Tooltip.Stop();
  if (TStuffDepositForm* form = Form()) form->LeftClick(Column, Row);
}

void Tmek_ItemImageForStrongBox::RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Image::RightMouseDown(button, shift, x, y);
  Tooltip.Stop();
  if (TStuffDepositForm* form = Form()) form->RightClick(Column, Row);
}
