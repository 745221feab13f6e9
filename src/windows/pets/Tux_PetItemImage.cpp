#include "windows/pets/Tux_PetItemImage.h"

#include <array>

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/role/Tqo_Role.h"

namespace {

//                                              cols rows leftOwn drag  rightOwn value  empty blankPet offer
constexpr std::array<TPetSlotKind, Tux_PetItemImage::kKinds> kKindRules = {{
    {5, 4, true, false, false, true, false, false, false},   // 0 pet shop
    {4, 3, false, false, true, true, false, false, false},   // 1 pet status window
    {2, 6, false, false, true, true, false, true, false},    // 2 pet trade window
    {5, 4, false, true, false, false, true, false, true},    // 3 a bag of the own role
    {4, 6, false, true, false, false, true, false, false},   // 4 chosen entries
    {4, 6, false, true, false, false, true, false, false},   // 5 pet backpack storage
    {3, 6, false, true, false, false, true, false, false},   // 6 errands, first list
    {3, 6, false, true, false, false, true, false, false},   // 7 errands, second list
}};

}  // namespace

const TPetSlotKind& Tux_PetItemImage::KindRules(uint8_t kind) { return kKindRules[kind < kKinds ? kind : 0]; }

Tux_PetItemImage::Tux_PetItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row), ClickKind(kind), SourceKind(kind) {}

TPetSlotOwner* Tux_PetItemImage::Owner() const { return dynamic_cast<TPetSlotOwner*>(Parent); }

void Tux_PetItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  if (Hovering) return;
  HoverStart = GameClockMs();
  Hovering = true;
}

void Tux_PetItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void Tux_PetItemImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  const TPetSlotKind& rules = KindRules(ClickKind);
  if (rules.LeftToOwner) {
    if (TPetSlotOwner* owner = Owner()) owner->PetSlotPressed(*this);
  } else if (rules.LeftDrags) {
    Tqo_Image::MouseDown(button, shift, x, y);
    Hovering = false;
  }
}

void Tux_PetItemImage::RightMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (KindRules(ClickKind).RightToOwner)
    if (TPetSlotOwner* owner = Owner()) owner->PetSlotRightPressed(*this);
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
}

void Tux_PetItemImage::Draw(const TPaintContext& /*ctx*/) {
  SyncDrag();
  if (Dragging) return;
  const TPetSlotKind& rules = KindRules(SourceKind);
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{0, 0};
  const int32_t x = origin.X + Left, y = origin.Y + Top;
  const TPetSlotOwner* owner = Owner();
  const TPetSlotEntry entry = owner ? owner->PetSlotEntry(*this) : TPetSlotEntry{};
  if (rules.MarksEmpty) {
    SetEmpty(true);
    PictureValue = -1;
  }
  ExtraWord = entry.Extra;
  Value = entry.Value;
  if (rules.BlankPetItems && entry.ItemNumber >= kFirstPet && entry.ItemNumber <= kLastPet) return;
  if (rules.OfferableOnly && !(Role && Role->SlotUsable(entry.Bag, entry.BagSlot))) return;
  if (entry.ItemNumber == 0) return;
  if (ItemPictureDB) ItemPictureDB->DrawIcon(x, y, 1, entry.Extra, entry.ItemNumber);
  if (rules.MarksEmpty) {
    SetEmpty(false);
    PictureValue = entry.ItemNumber;
  }
  if (!Hovering || (rules.MarksEmpty && Empty)) return;
  if (GameClockMs() - HoverStart <= kCardDelayMs) return;
  Hovering = false;
  const int32_t cardValue = rules.EntryValueOnCard ? entry.Value : -1;
  const uint8_t key = SourceKind == 0 ? 0 : entry.Key;
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(entry.ItemNumber, entry.Extra, cardValue, Top, Left, key);
}
