#include "windows/LBW_BankItemImage.h"

#include "media/Tqo_DXSurItemDB.h"
#include "windows/LBW_BankForms.h"
#include "world/Tqo_Role.h"

LBW_BankItemImage::LBW_BankItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row) {
  Empty = true;
}

LBW_BankItemForm* LBW_BankItemImage::Form() const { return dynamic_cast<LBW_BankItemForm*>(Parent); }

void LBW_BankItemImage::Draw(const TPaintContext& /*ctx*/) {
  const LBW_BankItemForm* form = Form();
  const TBagSlot* slot = form ? form->Bag.ShownSlot(Column, Row) : nullptr;
  SetEmpty(slot == nullptr);
  if (!slot) return;
  const TPoint at = ScreenPos();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, static_cast<uint16_t>(slot->Extra), slot->ItemId);
  Tooltip.ShowWhenDue(slot->ItemId, static_cast<uint16_t>(slot->Extra), -1, at.Y, at.X, slot->Key);
}

void LBW_BankItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void LBW_BankItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

void LBW_BankItemImage::Pressed(bool left) {
  LBW_BankItemForm* form = Form();
  if (!form) return;
  Tooltip.Stop();
  LBW_BankLeftPress = left ? 1 : 0;
  form->CellPressed(Column, Row);
}

// No drag-and-drop: the press is the whole action.
void LBW_BankItemImage::MouseDown(uint8_t, uint8_t, int32_t, int32_t) { Pressed(true); }
void LBW_BankItemImage::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) { Pressed(false); }
