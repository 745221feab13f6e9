#include "world/role/ShortcutPages.h"

#include <algorithm>
#include <vector>

#include "session/TControlBarState.h"
#include "session/Tqo_GameSet.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

namespace shortcut_pages {

constexpr int32_t kPages = TControlBarState::kShortcutPages;
constexpr int32_t kSlots = Tqo_Role::kShortcuts;

uint8_t* Slot(int32_t page, int32_t slot) {
  return GameSet->ShortcutSlots.data() +
         (static_cast<size_t>(page - 1) * kSlots + static_cast<size_t>(slot)) * TShortcut::kBytes;
}
uint16_t SlotId(const uint8_t* b) { return GetU16(b); }

// The first slot (page 1..50, slot 0..7) whose id is `id`; false for none.
bool FirstSlotHolding(uint16_t id, int32_t& page, int32_t& slot) {
  for (int32_t p = 1; p <= kPages; ++p)
    for (int32_t i = 0; i < kSlots; ++i)
      if (SlotId(Slot(p, i)) == id) {
        page = p;
        slot = i;
        return true;
      }
  return false;
}

}  // namespace shortcut_pages

void AddToFirstFreeShortcut(int16_t id, int16_t value, uint8_t kind) {
  using namespace shortcut_pages;
  if (!GameSet) return;
  int32_t page = 0, at = 0;
  if (!FirstSlotHolding(0, page, at)) return;
  uint8_t* slot = Slot(page, at);
  PutU16(slot, static_cast<uint16_t>(id));
  PutU16(slot + 2, static_cast<uint16_t>(value));
  slot[4] = kind;
  Tqo_Role::ReloadShortcutPage();
}

void RepickShortcutItems() {
  using namespace shortcut_pages;
  if (!GameSet || !Role) return;
  // The ids first: each pick may change the pages it walks.
  std::vector<uint16_t> ids;
  for (int32_t p = 1; p <= shortcut_pages::kPages; ++p)
    for (int32_t i = 0; i < shortcut_pages::kSlots; ++i)
      if (const uint16_t id = SlotId(Slot(p, i)); id != 0) ids.push_back(id);
  for (uint16_t id : ids) Role->RemoveShortcutEntries(id, 1);
}
