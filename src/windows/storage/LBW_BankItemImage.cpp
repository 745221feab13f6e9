#include "windows/storage/LBW_BankItemImage.h"

#include "windows/storage/LBW_BankForms.h"

LBW_BankItemForm* LBW_BankItemImage::Form() const { return dynamic_cast<LBW_BankItemForm*>(Parent); }

const TBagSlot* LBW_BankItemImage::ShownSlot() const {
  const LBW_BankItemForm* form = Form();
  return form ? form->Bag.ShownSlot(Column, Row) : nullptr;
}

void LBW_BankItemImage::Pressed(bool left) {
  LBW_BankItemForm* form = Form();
  if (!form) return;
  LBW_BankLeftPress = left ? 1 : 0;
  form->CellPressed(Column, Row);
}
