#include "windows/LBW_BodyGaurdItemImage.h"

#include "media/Tqo_DXSurItemDB.h"
#include "windows/LBW_BodyGaurdItemForm.h"
#include "windows/LBW_EscortSessions.h"
#include "world/Tqo_Role.h"

LBW_BodyGaurdItemImage::LBW_BodyGaurdItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row) {
  Empty = true;
}

LBW_BodyGaurdItemForm* LBW_BodyGaurdItemImage::Form() const { return dynamic_cast<LBW_BodyGaurdItemForm*>(Parent); }

void LBW_BodyGaurdItemImage::Draw(const TPaintContext& /*ctx*/) {
  const LBW_BodyGaurdItemForm* form = Form();
  const TBagSlot* slot = form ? form->Bag.ShownSlot(Column, Row) : nullptr;
  SetEmpty(slot == nullptr);
  if (!slot) return;
  const TPoint at = ScreenPos();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, static_cast<uint16_t>(slot->Extra), slot->ItemId);
  Tooltip.ShowWhenDue(slot->ItemId, static_cast<uint16_t>(slot->Extra), -1, at.Y, at.X, slot->Key);
}

void LBW_BodyGaurdItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void LBW_BodyGaurdItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

void LBW_BodyGaurdItemImage::Pressed(uint8_t clickKind) {
  LBW_BodyGaurdItemForm* form = Form();
  if (!form || !form->Bag.ShownSlot(Column, Row)) return;
  Tooltip.Stop();
  if (BodyGaurdHandle) BodyGaurdHandle->ClickKind = clickKind;
  form->OnItemClicked(Column, Row);
}

// No drag-and-drop: the press is the whole action.
void LBW_BodyGaurdItemImage::MouseDown(uint8_t, uint8_t, int32_t, int32_t) { Pressed(LBW_BodyGaurdHandle::kLeftClick); }
void LBW_BodyGaurdItemImage::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  Pressed(LBW_BodyGaurdHandle::kRightClick);
}
