#include "windows/rewards/TCard_ItemImage.h"

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TCard_System.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"

TCard_ItemImage* TCard_ItemImage::LastClicked = nullptr;

void TCard_ItemImage::SetItem(int32_t slot, uint16_t item, uint16_t extra, uint8_t key) {
  BagSlot = slot;
  ItemId = item;
  Extra = extra;
  Key = key;
  SetEmpty(item == 0);
  if (item == 0) SetVisible(false);
}

void TCard_ItemImage::PlaceAt(int32_t x, int32_t y) {
  ScreenX = x;
  ScreenY = y;
  // The cell's bounds are window coordinates; the window lies at its
  // fixed place.
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{0, 0};
  SetBounds(x - origin.X, y - origin.Y, kHitSize, kHitSize);
}

bool TCard_ItemImage::UnderMouse() const {
  if (!MenuHandler) return false;
  return MenuHandler->MouseX >= ScreenX && MenuHandler->MouseX < ScreenX + kHitSize && MenuHandler->MouseY >= ScreenY &&
         MenuHandler->MouseY < ScreenY + kHitSize;
}

void TCard_ItemImage::Draw(const TPaintContext&) {
  if (ItemId == 0) return;
  const int32_t shift = IsCardItem(ItemId) ? 1 : 0;
  if (ItemPictureDB) ItemPictureDB->DrawIcon(ScreenX + 3 * shift, ScreenY + 2 * shift, 1, Extra, ItemId);
}

void TCard_ItemImage::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (DrawOnly || ItemId == 0) return;
  if (UnderMouse()) {
    // The cell is the widget under the mouse, so the window manager's
    // double click reaches it.
    ctx.Claim(this);
    if (!Hovering) {
      Hovering = true;
      HoverStart = static_cast<uint32_t>(GameTickMs());
    } else if (static_cast<uint32_t>(GameTickMs()) - HoverStart > kCardDelayMs) {
      if (ItemInfoForm) ItemInfoForm->ShowItemInfo(ItemId, Extra, -1, ScreenY, ScreenX, Key);
      HoverStart = UINT32_MAX / 2 + static_cast<uint32_t>(GameTickMs());  // once per hover
    }
  } else {
    Hovering = false;
  }
}

void TCard_ItemImage::DblClick() {
  if (!BagCard || ItemId == 0 || !Card_System) return;
  LastClicked = this;
  const int32_t number = Card_System->CheckCardToAdd(ItemId);
  if (number == 0) return;
  const CardSetRecord* set = Card_System->SelectedSet();
  if (!set || !OKCancelForm) return;
  const std::string prompt = "你确定要把[" + ItemNameOf(ItemId) + "]加入[" + set->Name + "]";
  OKCancelForm->AskYesNo(number, prompt, AddAnswer, Card_System);
}

void TCard_ItemImage::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void TCard_ItemImage::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {}

void TCard_ItemImage::AddAnswer(bool ok, int32_t cardNumber) {
  if (!ok || !LastClicked || !LastClicked->BagCard || !Card_System) return;
  const CardSetRecord* set = Card_System->SelectedSet();
  if (set && MsgSender) MsgSender->SendCardAdd(set->SetId, cardNumber);
}
