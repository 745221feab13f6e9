#include "windows/items/Tqo_ItemImage.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "media/Tqo_DXSurItemDB.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/travel/Trov_ShowMap.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint16_t kGiftToken = 23045, kSummonToken = 23046, kMazeMap = 41004;
constexpr int32_t kGiftCursor = 101;
constexpr uint8_t kItemImageCtrl = 4;
constexpr size_t kTitleBytes = 67;

void ItemImageHideInventory() {
  if (MenuHandler && ItemForm) MenuHandler->HideLater(ItemForm);
}

bool ItemImageIn(uint16_t v, uint16_t first, uint16_t last) { return v >= first && v <= last; }

// The items whose link the chat refuses.
bool LinkRefused(uint16_t item) {
  return SpecialItemClass(item) == 3 || ItemImageIn(item, 15901, 15906) || ItemImageIn(item, 37186, 37191) || ItemImageIn(item, 37309, 37313);
}

// The weapons of which one goes at a time.
bool SingleCountItem(uint16_t item) { return TDru_Bonus::InSingleRanges(item); }

// The text cut to at most `bytes` bytes without splitting a double-byte
// character.
std::string CutOnCharacter(const std::string& text, size_t bytes) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t step = static_cast<uint8_t>(text[end]) >= 0x81 && end + 1 < text.size() ? 2 : 1;
    if (end + step > bytes) break;
    end += step;
  }
  return text.substr(0, end);
}

// The gift token with no target yet: the player clicks the one to give to.
void ArmGiftCursor(uint16_t item) {
  if (!Cursor) return;
  Cursor->LoadCursorFile(0, kGiftCursor, "cursor\\cur24_02.ani");
  Cursor->SetKind(kGiftCursor);
  Cursor->PendingItem = item;
  if (CommandForm) Cursor->SetClickHandler([](TPoint) {
    if (CommandForm) CommandForm->AskPartnerClick();
  }, CommandForm);
  Notice("请选择要赠与的对象", 2);
}

}  // namespace

// --- Shared -----------------------------------------------------------------------------

void Tqo_ItemSlotImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  if (Hovering) return;
  HoverStart = static_cast<uint32_t>(GameTickMs());
  Hovering = true;
}

void Tqo_ItemSlotImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

TPoint Tqo_ItemSlotImage::SlotScreenPos() const {
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{0, 0};
  return {origin.X + Left, origin.Y + Top};
}

void Tqo_ItemSlotImage::ShowCardWhenDue(uint16_t item, uint16_t second, uint8_t third) {
  if (Empty || !Hovering || static_cast<uint32_t>(GameTickMs()) - HoverStart <= kCardDelayMs) return;
  Hovering = false;
  const TPoint at = SlotScreenPos();
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, second, -1, at.Y, at.X, third);
}

void Tqo_ItemSlotImage::LinkIntoChat(uint8_t shift, uint16_t item, uint16_t second, uint8_t third) {
  if (!(shift & kItemImageCtrl) || !ControlForm || !ControlForm->ChatEditor || !MenuHandler ||
      MenuHandler->FocusWidget != ControlForm->ChatEditor)
    return;
  if (LinkRefused(item)) {
    Notice("此类物品无法使用此功能", 0);
    return;
  }
  const std::string link = std::string(1, '\0') + Int16ToBytes(item) + Int16ToBytes(second) +
                           std::string(1, static_cast<char>(third));
  InsertTextAtCaret(ControlForm->ChatEditor, link);
}

void Tqo_ItemSlotImage::SendSummon(uint16_t item, uint16_t second, uint8_t third) {
  if (Commute)
    Commute->Send(std::string("\x9B\x35", 2) + Int16ToBytes(item) + Int16ToBytes(second) +
                  std::string(1, static_cast<char>(third)));
  Notice("要求召唤询问讯息已送出", 2);
}

// --- Bag cells ----------------------------------------------------------------------------

std::array<uint8_t, 6> Tqo_ItemImage::ReadSlotItem(const Tqo_ItemImage& image) {
  std::array<uint8_t, 6> record{};
  const Tqo_ItemForm* owner = image.Owner;
  if (!owner || !Role || image.SlotIndex < 0 || image.SlotIndex >= Tqo_ItemForm::kSlots) return record;
  const int32_t bag = owner->CurrentTab;
  if (bag < 1 || bag > 4) return record;
  const int64_t slot =
      static_cast<int64_t>(owner->FirstRow[static_cast<size_t>(bag)]) * Tqo_ItemForm::kSlotsPerRow + image.SlotIndex;
  if (slot < 0 || slot >= Tqo_Role::kBagSlots) return record;
  const TBagSlot& b = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
  const uint16_t extra = static_cast<uint16_t>(b.Extra);
  record = {static_cast<uint8_t>(b.ItemId & 0xFF), static_cast<uint8_t>(b.ItemId >> 8), static_cast<uint8_t>(extra & 0xFF),
            static_cast<uint8_t>(extra >> 8), b.Key, b.State};
  return record;
}

namespace {

struct TSlotItem {
  uint16_t Item = 0, Second = 0;
  uint8_t Third = 0;
};

TSlotItem CellItem(const Tqo_ItemImage& cell) {
  const auto r = Tqo_ItemImage::ReadSlotItem(cell);
  return {static_cast<uint16_t>(r[0] | r[1] << 8), static_cast<uint16_t>(r[2] | r[3] << 8), r[4]};
}

// The bag slot a cell shows; -1 when it shows none.
int32_t CellEntry(const Tqo_ItemImage& cell) {
  const Tqo_ItemForm* owner = cell.Owner;
  if (!owner || cell.SlotIndex < 0 || cell.SlotIndex >= Tqo_ItemForm::kSlots || owner->CurrentTab < 1 ||
      owner->CurrentTab > 4)
    return -1;
  const int64_t slot = static_cast<int64_t>(owner->FirstRow[owner->CurrentTab]) * Tqo_ItemForm::kSlotsPerRow + cell.SlotIndex;
  return slot >= 0 && slot < Tqo_Role::kBagSlots ? static_cast<int32_t>(slot) : -1;
}

}  // namespace

void Tqo_ItemImage::Draw(const TPaintContext&) {
  SyncDrag();
  const TSlotItem it = CellItem(*this);
  if (Dragging) {
    if (MenuHandler) MenuHandler->DragItemNumber = it.Item;
    return;
  }
  SetEmpty(true);
  PictureId = -1;
  const int32_t entry = CellEntry(*this);
  if (it.Item != 0 && entry >= 0 && Owner && Role && Role->SlotUsable(Owner->CurrentTab, entry)) {
    const TPoint at = SlotScreenPos();
    if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, it.Second, it.Item);
    SetEmpty(false);
    PictureId = it.Item;
  }
  DrawnItem = it.Item;
  ShowCardWhenDue(it.Item, it.Second, it.Third);
}

void Tqo_ItemImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (SlotIndex < 0 || SlotIndex >= Tqo_ItemForm::kSlots) return;
  Tqo_Image::MouseDown(button, shift, x, y);
  Hovering = false;
  if (!Owner || button != platform::mbLeft) return;
  const TSlotItem it = CellItem(*this);
  if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  if (it.Item == 0) return;
  LinkIntoChat(shift, it.Item, it.Second, it.Third);
  if (it.Item == kGiftToken || it.Item == kSummonToken) {
    if (Role && Role->CanSummonHere()) {
      if (it.Second == 0 && it.Third == 200) ArmGiftCursor(it.Item);
      else SendSummon(it.Item, it.Second, it.Third);
    }
    ItemImageHideInventory();
  } else if (it.Item == kMazeMap) {
    OpenMazeMap();
  }
}

void Tqo_ItemImage::OpenMazeMap() {
  ShowMazeMap();
  ItemImageHideInventory();
}

void Tqo_ItemImage::DblClick() {
  Tqo_Image::DblClick();
  if (Empty || !Owner || !Role) return;
  const TSlotItem it = CellItem(*this);
  Owner->SelectedExtra = static_cast<int16_t>(it.Second);
  Owner->SelectedKey = it.Third;
  if (it.Item == 0) return;
  if (!ControlForm || !ControlForm->Visible || Role->CoachId != 0 || Role->BoatId != 0) return;
  Owner->SelectedItemId = it.Item;
  Owner->SelectedBag = Owner->CurrentTab;
  const int32_t special = SpecialItemClass(it.Item);
  int32_t count = special == 1 || special == 2
                      ? Role->SlotCountOfItemKey(it.Item, static_cast<int16_t>(it.Second), it.Third)
                      : Role->FreeSlotCountOfItem(it.Item);
  if (SingleCountItem(it.Item)) count = 1;
  Owner->SelectedMaxCount = count;
  if (Dru_Bonus) return;
  const std::string suffix = "#@#(1.." + std::to_string(count) + ")";
  const std::string name = ItemRecord(it.Item).Name();
  const std::string title =
      CutOnCharacter(name, kTitleBytes > suffix.size() ? kTitleBytes - suffix.size() : 0) + suffix;
  OpenBonusDialog(4, title);
}

// --- Equipment slots ------------------------------------------------------------------------

namespace {

constexpr const char* kPlaceNames[] = {"", "头盔", "颈", "衣服", "披风", "左手", "右手", "护腕", "戒子", "靴子"};

const TRoleEquipment* EquipmentOf(int32_t place) {
  if (!Role || place < 1 || place > Tqo_Role::kEquipmentPlaces) return nullptr;
  return &Role->Equipment[static_cast<size_t>(place)];
}

}  // namespace

bool Tqo_EquipImage::InRange() const { return Tag >= 1 && Tag <= 9 && Tag <= Tqo_Role::kEquipmentPlaces; }

void Tqo_EquipImage::Draw(const TPaintContext& ctx) {
  SyncDrag();
  const TRoleEquipment* e = InRange() ? EquipmentOf(Tag) : nullptr;
  SetEmpty(true);
  if (!e) return;
  const TPoint at = SlotScreenPos();
  if (e->ItemId != 0) {
    if (Dragging) {
      if (MenuHandler) MenuHandler->DragItemNumber = e->ItemId;
    } else if (ItemPictureDB) {
      ItemPictureDB->DrawIcon(at.X, at.Y, 1, e->Extra, e->ItemId);
    }
    SetEmpty(false);
  } else if (ctx.MouseIn(at.X, at.Y, 40, 40)) {
    DrawWidgetText(ctx.Target, 0, at.X + 2, at.Y + 8, kPlaceNames[Tag], 0xFFFF, 0xF800, false, 100, 15);
  }
  PictureId = e->ItemId;
  ShowCardWhenDue(e->ItemId, e->Extra, e->Key);
}

void Tqo_EquipImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!InRange()) return;
  Tqo_Image::MouseDown(button, shift, x, y);
  Hovering = false;
  const TRoleEquipment* e = EquipmentOf(Tag);
  if (!e || e->ItemId == 0 || button != platform::mbLeft) return;
  LinkIntoChat(shift, e->ItemId, e->Extra, e->Key);
  if ((e->ItemId == kGiftToken || e->ItemId == kSummonToken) && Role->CanSummonHere()) {
    if (e->Extra != 0 || e->Key == 1) {
      SendSummon(e->ItemId, e->Extra, e->Key);
      ItemImageHideInventory();
    } else {
      Notice("尚未指定召唤对象", 0);
    }
  }
}

void Tqo_EquipImage::DblClick() {
  Tqo_Image::DblClick();
  if (InRange() && Role) Role->Unequip(Tag);
}

void Tqo_EquipImage::RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Image::RightMouseDown(button, shift, x, y);
  if (InRange() && Role) Role->Unequip(Tag);
}

// --- Pockets -----------------------------------------------------------------------------------

bool TDru_PocketImage::InRange() const { return Tag >= 0 && Tag < Tqo_ItemForm::kPockets; }

void TDru_PocketImage::Draw(const TPaintContext&) {
  SyncDrag();
  if (!InRange() || !Role || Dragging) return;
  const TStorageSlot& s = Role->Storage[static_cast<size_t>(Tag) + 1];
  SetEmpty(true);
  if (s.ItemId != 0) {
    const TPoint at = SlotScreenPos();
    if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, s.Extra, s.ItemId);
    SetEmpty(false);
  }
  PictureId = s.ItemId;
  ShowCardWhenDue(s.ItemId, static_cast<uint16_t>(s.Extra), s.Key);
}

void TDru_PocketImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!InRange()) return;
  Tqo_Image::MouseDown(button, shift, x, y);
  Hovering = false;
}

void TDru_PocketImage::DblClick() {
  Tqo_Image::DblClick();
  if (InRange() && Role) Role->TakeFromStorage(Tag);
}
