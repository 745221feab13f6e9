#include "windows/housing/Tmek_FurnitureItemImage.h"

#include <array>

#include "media/Tqo_DXSurItemDB.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/housing/Tmek_homeAttForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"

namespace {

// The furniture kinds of the items 49501..49522.
constexpr std::array<uint8_t, 22> kFurnitureKinds = {1, 2, 8, 7, 22, 3, 4, 6, 5, 19, 18,
                                                     12, 11, 20, 21, 14, 13, 16, 15, 10, 9, 17};
constexpr uint16_t kFirstFurnitureItem = 49501;

}  // namespace

Tmek_FurnitureItemImage::Tmek_FurnitureItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row) {
  Empty = true;
  SetBounds(0, 0, 36, 36);
}

int32_t Tmek_FurnitureItemImage::FurnitureKindOfItem(uint16_t item) {
  const uint16_t at = static_cast<uint16_t>(item - kFirstFurnitureItem);
  return at < kFurnitureKinds.size() ? kFurnitureKinds[at] : 0;
}

int32_t Tmek_FurnitureItemImage::FurnitureKind(int32_t index) {
  if (!HomeAttForm || index < 0 || index >= HomeAttForm->FurnitureCount) return 0;
  return FurnitureKindOfItem(HomeAttForm->Furniture[static_cast<size_t>(index)].ItemId);
}

uint8_t Tmek_FurnitureItemImage::ActiveMode() {
  return mek_homeHandle && mek_homeHandle->CellsActive == 1 ? mek_homeHandle->FurnitureCellMode : 0;
}

int32_t Tmek_FurnitureItemImage::ListIndex() const {
  const uint8_t mode = ActiveMode();
  if (mode == 1) return ((HomeAttForm ? HomeAttForm->TopRow : 0) + Row) * 4 + Column;
  return 2 * Row + Column;
}

TFurnitureEntry Tmek_FurnitureItemImage::Shown() const {
  const uint8_t mode = ActiveMode();
  const int32_t index = ListIndex();
  if (mode == 1) {
    if (!HomeAttForm || index < 0 || index >= HomeAttForm->FurnitureCount) return {};
    return HomeAttForm->Furniture[static_cast<size_t>(index)];
  }
  if ((mode == 2 || mode == 3) && index >= 0 && index < 12 && mek_homeHandle) {
    const Tmek_homeHandle::TStallCell& c = mek_homeHandle->StallCells[static_cast<size_t>(index)];
    return {c.ItemId, c.SecondWord, c.Flag, c.Extra};
  }
  return {};
}

void Tmek_FurnitureItemImage::Draw(const TPaintContext&) {
  const TFurnitureEntry e = Shown();
  SetEmpty(e.ItemId == 0);
  if (e.ItemId == 0) return;
  SecondWord = static_cast<int16_t>(e.SecondWord);
  Extra = e.Extra;
  const TPoint at = ScreenPos();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, e.SecondWord, e.ItemId);
  Tooltip.ShowWhenDue(e.ItemId, e.SecondWord, e.Extra, at.Y, at.X, e.Flag);
}

void Tmek_FurnitureItemImage::Paint(const TPaintContext& ctx) {
  if (!Visible || ActiveMode() == 0) return;
  Draw(ctx);
  const TPoint at = ScreenPos();
  if (ctx.MouseIn(at.X, at.Y, Width, Height)) ctx.Claim(this);
}

void Tmek_FurnitureItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void Tmek_FurnitureItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

void Tmek_FurnitureItemImage::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  Tooltip.Stop();
  const uint8_t mode = ActiveMode();
  if (mode == 1) {
    Pressed = 1;
    ChosenKind = static_cast<uint8_t>(FurnitureKind(ListIndex()));
    const int32_t kind = ChosenKind;
    // The window goes first: the decoration may open a window of its own.
    if (HomeAttForm) HomeAttForm->Close();
    if (ROV_KDraw) ROV_KDraw->RequestDecoration(kind);
    return;
  }
  if (mode == 2) StallPress(true);
}

void Tmek_FurnitureItemImage::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  Tooltip.Stop();
  if (ActiveMode() == 2) StallPress(false);
}

void Tmek_FurnitureItemImage::StallPress(bool left) {
  if (!mek_homeHandle) return;
  Tmek_homeHandle& homes = *mek_homeHandle;
  const bool user = TROV_KBuildingNPC::IsResident();
  if (left && user) return Notice("你是收购摊主人 无法点选此栏位左键");
  if (!left && !user) return Notice("你不是收购摊主人 无法点选此栏位右键");
  const int32_t index = ListIndex();
  if (index < 0 || index >= 12) return;
  homes.ConfirmPurpose = left ? 3 : 4;
  homes.StallChoice = homes.StallCells[static_cast<size_t>(index)];
  // The confirmation dialog and the withdrawal answer read the chosen offer.
  homes.WantedSlot = static_cast<uint8_t>(homes.StallChoice.Slot);
  homes.WantedItemId = static_cast<int16_t>(homes.StallChoice.ItemId);
  homes.WantedName = homes.StallChoice.Name;
  homes.WantedQuantity = homes.StallChoice.Quantity;
  homes.WantedAmount = homes.StallChoice.Amount;
  if (homes.StallChoice.ItemId != 0) HousingWindowHooks.ShowConfirmation();
}
