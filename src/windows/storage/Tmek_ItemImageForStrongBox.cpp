#include "windows/storage/Tmek_ItemImageForStrongBox.h"

#include "windows/storage/TStuffDepositForm.h"

TStuffDepositForm* Tmek_ItemImageForStrongBox::Form() const { return dynamic_cast<TStuffDepositForm*>(Parent); }

const TBagSlot* Tmek_ItemImageForStrongBox::ShownSlot() const {
  const TStuffDepositForm* form = Form();
  return form ? form->ShownSlot(Column, Row) : nullptr;
}

void Tmek_ItemImageForStrongBox::Pressed(bool left) {
  TStuffDepositForm* form = Form();
  if (!form) return;
  if (left) {
    form->LeftClick(Column, Row);
  } else {
    form->RightClick(Column, Row);
  }
}
