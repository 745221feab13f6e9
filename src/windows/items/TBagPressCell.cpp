#include "windows/items/TBagPressCell.h"

#include "media/Tqo_DXSurItemDB.h"
#include "world/role/Tqo_Role.h"

TBagPressCell::TBagPressCell(Tqo_GrBasic* parent, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row) {
  Empty = true;
}

void TBagPressCell::Draw(const TPaintContext& /*ctx*/) {
  const TBagSlot* slot = ShownSlot();
  SetEmpty(slot == nullptr);
  if (!slot) return;
  const TPoint at = ScreenPos();
  const auto extra = static_cast<uint16_t>(slot->Extra);
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, extra, slot->ItemId);
  Tooltip.ShowWhenDue(slot->ItemId, extra, -1, at.Y, at.X, slot->Key);
}

void TBagPressCell::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void TBagPressCell::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

void TBagPressCell::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  Tooltip.Stop();
  Pressed(true);
}

void TBagPressCell::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  Tooltip.Stop();
  Pressed(false);
}
