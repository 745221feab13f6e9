#include "windows/services/LBW_BodyGaurdItemImage.h"

#include "windows/services/LBW_BodyGaurdItemForm.h"
#include "windows/services/LBW_EscortSessions.h"

LBW_BodyGaurdItemForm* LBW_BodyGaurdItemImage::Form() const {
  return dynamic_cast<LBW_BodyGaurdItemForm*>(Parent);
}

const TBagSlot* LBW_BodyGaurdItemImage::ShownSlot() const {
  const LBW_BodyGaurdItemForm* form = Form();
  return form ? form->Bag.ShownSlot(Column, Row) : nullptr;
}

void LBW_BodyGaurdItemImage::Pressed(bool left) {
  LBW_BodyGaurdItemForm* form = Form();
  if (!form || !form->Bag.ShownSlot(Column, Row)) return;
  if (BodyGaurdHandle) {
    BodyGaurdHandle->ClickKind = left ? LBW_BodyGaurdHandle::kLeftClick : LBW_BodyGaurdHandle::kRightClick;
  }
  form->OnItemClicked(Column, Row);
}
