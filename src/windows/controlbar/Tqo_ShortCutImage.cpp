#include "windows/controlbar/Tqo_ShortCutImage.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "games/windows/TableGameWindows.h"
#include "media/Tqo_DXSurItemDB.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/TPaintContext.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "windows/items/Tqo_ItemForm.h"
#include "world/role/Tqo_Role.h"

namespace {

// The scenes (and the shark race's windows) where the quantity dialog does
// not open.
bool QuantityDialogBlocked() {
  constexpr uint16_t kScenes[] = {1741, 1742, 1743, 1750, 1751, 6457};
  const uint16_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (SharkRaceWindowsVisible()) return true;
  return std::find(std::begin(kScenes), std::end(kScenes), map) != std::end(kScenes);
}

}  // namespace

ShortcutSlot* Tqo_ShortCutImage::Slot() const {
  if (!Role || Tag < 0 || Tag >= Tqo_Role::kShortcuts) return nullptr;
  return &Role->Shortcuts[static_cast<size_t>(Tag)];
}

void Tqo_ShortCutImage::Draw(const TPaintContext& /*ctx*/) {
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{0, 0};
  const int32_t x = origin.X + Left, y = origin.Y + Top;
  const ShortcutSlot* slot = Slot();
  Empty = 1;
  const uint16_t item = slot ? slot->ItemId : 0;
  if (item != 0) {
    if (BeingDragged) {
      if (ItemPictureDB) ItemPictureDB->SetDragIcon(item, slot->Extra);
    } else if (ItemPictureDB) {
      ItemPictureDB->DrawIcon(x, y, slot->Key, slot->Extra, item);
    }
    Empty = 0;
  }
  Picture = item;
  // The tooltip, once per hover, on the first frame more than 400 ms after
  // the mouse came.
  if (Empty || Hovering != 1) return;
  if (static_cast<uint32_t>(GameTickMs()) - HoverStart <= kTooltipDelayMs) return;
  Hovering = 0;
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, static_cast<uint16_t>(slot->Extra), -1, y, x, slot->Key);
}

void Tqo_ShortCutImage::MouseEnter() {
  Tqo_GrBasic::MouseEnter();
  if (Hovering != 0) return;
  HoverStart = static_cast<uint32_t>(GameTickMs());
  Hovering = 1;
}

void Tqo_ShortCutImage::MouseLeave() {
  Tqo_GrBasic::MouseLeave();
  Hovering = 0;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void Tqo_ShortCutImage::DblClick() {
  if (QuantityDialogBlocked()) return;
  const ShortcutSlot* slot = Slot();
  if (!slot || !Role || !TextInputForm) return;
  const uint16_t item = slot->ItemId;
  QuantityItem = item;
  if (ControlForm) ControlForm->RememberedItem = item;
  if (ItemForm) {
    ItemForm->SelectedItemId = item;
    ItemForm->SelectedExtra = slot->Extra;
    ItemForm->SelectedKey = slot->Key;
  }
  if (SpecialItemClass(item) == 1) {
    int32_t matching = 0;
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag)
      for (int32_t i = 0; i < Role->Bags[static_cast<size_t>(bag)].Length && i < Tqo_Role::kBagSlots; ++i) {
        const TBagSlot& b = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(i)];
        if (b.ItemId == item && b.Extra == slot->Extra && b.Key == slot->Key) ++matching;
      }
    QuantityMaximum = matching;
  } else {
    QuantityMaximum = Role->ShortcutSlotCount(item);
  }
  const uint16_t at = ItemTable ? ItemIndexOf(item) : 0;
  const std::string name = at ? ItemTable[at].Name() : std::string();
  TextInputForm->AskNumber("请输入要放置「" + name + "」的物品到装备栏的数量" + "(1.." +
                               std::to_string(QuantityMaximum) + ")",
                           0, [this](bool ok, int32_t n) { OnQuantityEntered(ok, n); }, ControlForm);
  if (MenuHandler && TextInputForm->Editor) MenuHandler->SetFocus(TextInputForm->Editor);
}

void Tqo_ShortCutImage::OnQuantityEntered(bool ok, int32_t n) {
  if (!ok || n <= 0 || !Role) return;
  Role->RemoveShortcutEntries(QuantityItem, std::min(n, QuantityMaximum));
}

void Tqo_ShortCutImage::RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_GrBasic::RightMouseDown(button, shift, x, y);
  UseShortcut(shift, x, y);
}

