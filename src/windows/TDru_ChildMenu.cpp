#include "windows/TDru_ChildMenu.h"

#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TDru_ChildMenu* Dru_ChildMenu = nullptr;

void OpenChildMenu(int32_t page) {
  if (!Dru_ChildMenu) CreateGlobalWindow(Dru_ChildMenu, "Dru_ChildMenu", false);
  Dru_ChildMenu->Page = page;
  if (MenuHandler) MenuHandler->ShowLater(Dru_ChildMenu);
}

void TDru_ChildMenu::OnEquipConfirmed(uint16_t itemId, uint16_t extra, int32_t place, uint8_t key) {
  if (place < 0 || place >= kEquipmentPlaces) return;
  ShownEquipment[static_cast<size_t>(place)] = {itemId, extra, key};
}

void TDru_ChildMenu::OnUnequipConfirmed(int32_t place) {
  if (place < 0 || place >= kEquipmentPlaces) return;
  ShownEquipment[static_cast<size_t>(place)] = {};
}

namespace {
TDru_ChildMenu* OpenEquipmentPage() {
  return Dru_ChildMenu && Dru_ChildMenu->Page == TDru_ChildMenu::kEquipmentPage ? Dru_ChildMenu : nullptr;
}
}  // namespace

void ShowChildPiece(uint8_t slot, const TChildItem& piece) {
  if (TDru_ChildMenu* menu = OpenEquipmentPage(); menu && slot >= 1)
    menu->OnEquipConfirmed(piece.ItemId, piece.Extra, slot - 1, piece.Key);
}

void ClearChildPiece(uint8_t slot) {
  if (TDru_ChildMenu* menu = OpenEquipmentPage(); menu && slot >= 1) menu->OnUnequipConfirmed(slot - 1);
}
