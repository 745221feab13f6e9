#include "windows/Tqo_ItemImage.h"

#include "windows/Tqo_ItemForm.h"
#include "world/Tqo_Role.h"

std::array<uint8_t, 6> Tqo_ItemImage::ReadSlotItem(const Tqo_ItemImage& image) {
  constexpr int32_t kSlotsPerRow = 5;
  std::array<uint8_t, 6> record{};
  const Tqo_ItemForm* owner = image.Owner;
  if (!owner || !Role) return record;
  const int32_t bag = owner->CurrentTab;
  if (bag < 1 || bag > 4) return record;
  const int64_t slot = static_cast<int64_t>(owner->FirstRow[static_cast<size_t>(bag)]) * kSlotsPerRow + image.SlotIndex;
  if (slot < 0 || slot >= Tqo_Role::kBagSlots) return record;
  const TBagSlot& b = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
  const uint16_t extra = static_cast<uint16_t>(b.Extra);
  record = {static_cast<uint8_t>(b.ItemId & 0xFF), static_cast<uint8_t>(b.ItemId >> 8), static_cast<uint8_t>(extra & 0xFF),
            static_cast<uint8_t>(extra >> 8), b.Key, b.State};
  return record;
}
