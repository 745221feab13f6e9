// The role's side of the eight shortcut slots and the fifty saved pages:
// placing a bag item on the first free or a chosen slot, clearing, removing
// the shortcut of an item that leaves the bags, swapping, and the searches
// over all pages. The page turning itself is the control bar's; without the
// bar (a role on its own) the visible slots and the current page are copied
// directly. The automatic use of healing and spirit items walks the saved
// pages too.
#include <algorithm>
#include <vector>

#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/PlacementRoutines.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

std::function<void(uint16_t&, int16_t&, uint8_t&)> Tqo_Role::SelectedItemHook;

namespace {

constexpr int32_t kPages = TControlBarState::kShortcutPages;
constexpr int32_t kSlots = Tqo_Role::kShortcuts;

// A page byte read from the options is used only when it names a page.
bool ValidPage(int32_t page) { return page >= 1 && page <= kPages; }

int32_t CurrentPage() {
  if (!GameSet) return 1;
  return ValidPage(GameSet->ShortcutPage) ? GameSet->ShortcutPage : 1;
}

uint8_t* EntryBytes(int32_t page, int32_t slot) {
  return GameSet->ShortcutSlots.data() + (static_cast<size_t>(page - 1) * kSlots + static_cast<size_t>(slot)) *
                                             TShortcut::kBytes;
}


TShortcut ReadEntry(int32_t page, int32_t slot) {
  const uint8_t* b = EntryBytes(page, slot);
  TShortcut r;
  r.ItemId = GetU16(b);
  r.Extra = static_cast<int16_t>(GetU16(b + 2));
  r.Key = b[4];
  r.Count = b[5];
  r.BagSlot = GetU16(b + 6);
  r.InUse = b[8];
  r.Page = b[9];
  return r;
}

// Writes every field but the in-use byte, which placing leaves alone.
void WriteEntryFields(int32_t page, int32_t slot, const TShortcut& r, bool withBagSlot) {
  uint8_t* b = EntryBytes(page, slot);
  PutU16(b, r.ItemId);
  PutU16(b + 2, static_cast<uint16_t>(r.Extra));
  b[4] = r.Key;
  b[5] = r.Count;
  if (withBagSlot) PutU16(b + 6, r.BagSlot);
  b[9] = r.Page;
}

void SavePage() {
  if (ControlBarHooks.SaveShortcutPage.IsSet()) {
    ControlBarHooks.SaveShortcutPage();
    return;
  }
  if (!GameSet || !Role) return;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const TShortcut& r = Role->Shortcuts[static_cast<size_t>(slot)];
    WriteEntryFields(CurrentPage(), slot, r, true);
    EntryBytes(CurrentPage(), slot)[8] = r.InUse;
  }
}

void LoadPage() {
  if (ControlBarHooks.LoadShortcutPage.IsSet()) {
    ControlBarHooks.LoadShortcutPage();
    return;
  }
  if (!GameSet || !Role) return;
  for (int32_t slot = 0; slot < kSlots; ++slot) Role->Shortcuts[static_cast<size_t>(slot)] = ReadEntry(CurrentPage(), slot);
}

void NextPage() {
  if (ControlBarHooks.NextShortcutPage.IsSet()) {
    ControlBarHooks.NextShortcutPage();
    return;
  }
  if (!GameSet) return;
  SavePage();
  GameSet->ShortcutPage = static_cast<uint16_t>(CurrentPage() == kPages ? 1 : CurrentPage() + 1);
  LoadPage();
  if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
}

void MakeCurrent(int32_t page) {
  if (GameSet) GameSet->ShortcutPage = static_cast<uint16_t>(page);
}

bool IsBag3InUseKind(uint16_t id) { return ItemRecord(id).Kind() == 35 && id != 45005; }

}  // namespace

void Tqo_Role::ReloadShortcutPage() { LoadPage(); }

void Tqo_Role::PlaceOnShortcut(int32_t bag, int32_t slot) {
  if (bag < 1 || bag > 4 || slot < 0 || slot >= kBagSlots || !GameSet) return;
  TBagSlot& item = Bags[bag].Slots[slot];
  if (item.ItemId == 0) return;
  // Each round either places the item or turns to another page; at most
  // every page once, and one search for a free entry.
  for (int32_t round = 0; round <= kPages + 1; ++round) {
    int32_t free = -1;
    for (int32_t i = 0; i < kSlots; ++i)
      if (Shortcuts[static_cast<size_t>(i)].ItemId == 0) {
        free = i;
        break;
      }
    if (free >= 0) {
      TShortcut& s = Shortcuts[static_cast<size_t>(free)];
      s.ItemId = item.ItemId;
      s.Extra = item.Extra;
      s.Key = item.Key;
      s.Count = 1;
      s.BagSlot = static_cast<uint16_t>(slot);
      s.Page = static_cast<uint8_t>(CurrentPage());
      // A reused slot must not keep the in-use byte of what it showed before.
      s.InUse = 0;
      if (bag == 3 && (IsBag3InUseKind(item.ItemId) || item.ItemId == 48005)) s.InUse = 1;
      item.State = kOnShortcut;
      WriteEntryFields(s.Page, free, s, true);
      return;
    }
    if (CurrentPage() < kPages) {
      NextPage();
      continue;
    }
    int32_t page = 0, at = 0;
    if (!FindFreeShortcutPlace(page, at)) return;
    SavePage();
    MakeCurrent(page);
    LoadPage();
  }
}

void Tqo_Role::PlaceItemOnShortcuts(uint16_t itemId, int32_t n) {
  if (n < 1) return;
  const int32_t shown = CurrentPage();
  const uint8_t kind = ItemRecord(itemId).Kind();
  const int32_t bag = IsBag1Kind(kind) ? 1 : IsBag2Kind(kind) ? 2 : IsBag3Kind(kind) ? 3 : IsBag4Kind(kind) ? 4 : 0;
  if (bag != 0) {
    const TBag& b = Bags[static_cast<size_t>(bag)];
    const int32_t length = std::min<int32_t>(b.Length, kBagSlots);
    int32_t placed = 0;
    for (int32_t i = 0; i < length && placed < n; ++i) {
      const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
      const bool unplaced = (s.State & 0x7F) == kNormal || (bag == 3 && s.State == 4);
      if (s.ItemId != itemId || !unplaced) continue;
      PlaceOnShortcut(bag, i);
      ++placed;
    }
  }
  SavePage();
  MakeCurrent(shown);
  LoadPage();
}

void Tqo_Role::PlaceShortcut(int32_t index, int32_t bag, int32_t slot) {
  if (index < 0 || index >= kSlots || bag < 1 || bag > 4 || slot < 0 || slot >= kBagSlots || !GameSet) return;
  TBagSlot& item = Bags[bag].Slots[slot];
  if (item.ItemId == 0) return;
  TShortcut& s = Shortcuts[static_cast<size_t>(index)];
  if (s.ItemId != 0) ReleaseItemState(s.ItemId, s.Extra, kOnShortcut, s.Key);
  s.ItemId = item.ItemId;
  s.Extra = item.Extra;
  s.Key = item.Key;
  s.Count = 1;
  // A filled slot starts without the in-use byte and bag slot of what it
  // showed before.
  s.InUse = 0;
  s.BagSlot = static_cast<uint16_t>(slot);
  const int32_t page = CurrentPage();
  if (bag == 3 && IsBag3InUseKind(item.ItemId)) s.InUse = 1;
  if (bag == 3 && item.ItemId == 48036) {
    s.InUse = 1;
    PutU16(EntryBytes(page, index) + 6, static_cast<uint16_t>(slot));
  }
  s.Page = static_cast<uint8_t>(page);
  item.State = kOnShortcut;
  WriteEntryFields(page, index, s, true);
}

void Tqo_Role::ClearShortcut(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  TShortcut& s = Shortcuts[static_cast<size_t>(slot)];
  const uint16_t id = s.ItemId;
  const int16_t extra = s.Extra;
  const uint8_t key = s.Key;
  s.ItemId = 0;
  if (id != 0) {
    if (s.InUse && s.BagSlot < kBagSlots && Bags[3].Slots[s.BagSlot].State == kOnShortcut)
      Bags[3].Slots[s.BagSlot].State = kNormal;
    else
      ReleaseItemState(id, extra, kOnShortcut, key);
  }
  s.InUse = 0;
  s.BagSlot = 0;
  if (ShortcutsEmpty()) NextPage();
}

void Tqo_Role::SwapShortcuts(int32_t a, int32_t b) {
  if (a < 0 || b < 0 || a >= kSlots || b >= kSlots) return;
  if (Cursor && (Cursor->PendingShortcut == a || Cursor->PendingShortcut == b)) Cursor->Reset();
  std::swap(Shortcuts[static_cast<size_t>(a)], Shortcuts[static_cast<size_t>(b)]);
  const uint8_t page = static_cast<uint8_t>(CurrentPage());
  Shortcuts[static_cast<size_t>(a)].Page = page;
  Shortcuts[static_cast<size_t>(b)].Page = page;
}

bool Tqo_Role::ShortcutsEmpty() const {
  return std::all_of(Shortcuts.begin(), Shortcuts.end(), [](const TShortcut& s) {
    return s.ItemId == 0 && s.Extra == 0 && s.BagSlot == 0 && s.InUse == 0;
  });
}

bool Tqo_Role::FindFreeShortcutPlace(int32_t& page, int32_t& slot) const {
  if (!GameSet) return false;
  for (int32_t p = 1; p <= kPages; ++p)
    for (int32_t i = 0; i < kSlots; ++i)
      if (GetU16(EntryBytes(p, i)) == 0) {
        page = p;
        slot = i;
        return true;
      }
  return false;
}

namespace {
bool SlotFree(uint16_t id) {
  return id == 16013 || id == 16016 || id == 16017 || id == 16020 || id == 58216;
}
}  // namespace

int32_t Tqo_Role::RemovePageEntry(uint16_t itemId, int16_t extra, int32_t bagSlot, uint8_t key) {
  if (!GameSet) return -1;
  for (int32_t p = 1; p <= kPages; ++p)
    for (int32_t i = 0; i < kSlots; ++i) {
      const TShortcut e = ReadEntry(p, i);
      if (e.ItemId != itemId || e.Extra != extra || e.Key != key) continue;
      if (!SlotFree(itemId) && e.BagSlot != bagSlot) continue;
      const bool switched = p != CurrentPage();
      if (switched) {
        SavePage();
        MakeCurrent(p);
        LoadPage();
        ClearShortcut(i);
      }
      std::fill_n(EntryBytes(p, i), TShortcut::kBytes, uint8_t{0});
      return switched ? -1 : p;
    }
  return -1;
}

void Tqo_Role::RemoveShortcutOfItem(uint16_t itemId, int16_t extra, int32_t bagSlot, uint8_t key) {
  if (RemovePageEntry(itemId, extra, bagSlot, key) == -1) return;
  for (int32_t i = 0; i < kSlots; ++i) {
    const TShortcut& s = Shortcuts[static_cast<size_t>(i)];
    if (s.ItemId != itemId || s.Extra != extra || s.Key != key) continue;
    bool match = false;
    if (SlotFree(itemId) || itemId == 48036) match = true;
    else if (itemId >= 45001 && itemId <= 45999) match = s.BagSlot == bagSlot && s.InUse;
    else if (itemId >= 54001 && itemId <= 54009) match = s.BagSlot == bagSlot;
    if (match) {
      ClearShortcut(i);
      return;
    }
  }
}

void Tqo_Role::RemoveShortcutEntries(uint16_t itemId, int32_t count) {
  if (!GameSet) return;
  SavePage();
  int32_t removed = 0;
  for (int32_t p = 1; p <= kPages; ++p) {
    MakeCurrent(p);
    LoadPage();
    if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
    for (int32_t i = 0; i < kSlots; ++i) {
      const TShortcut e = ReadEntry(p, i);
      if (e.ItemId != itemId) continue;
      if (SpecialItemClass(itemId) == 1 && SelectedItemHook) {
        uint16_t id = 0;
        int16_t extra = 0;
        uint8_t key = 0;
        SelectedItemHook(id, extra, key);
        if (e.ItemId != id || e.Extra != extra || e.Key != key) continue;
      }
      // The page is the current one: its visible slot is cleared and the
      // bag instance leaves the shortcut state.
      RemoveShortcutEntry(p, i);
      ++removed;
      // A count of 0 still removes the first entry found.
      if (removed >= count) {
        LoadPage();
        return;
      }
    }
  }
}

void Tqo_Role::RepointBagSlots(int32_t bag, const TSlotMoves& cameFrom) {
  // The slot each old slot went to.
  TSlotMoves wentTo;
  for (int32_t i = 0; i < kBagSlots; ++i) wentTo[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  for (int32_t i = 0; i < kBagSlots; ++i) wentTo[static_cast<size_t>(cameFrom[static_cast<size_t>(i)])] = static_cast<int16_t>(i);
  auto follow = [&](uint16_t id, int16_t extra, uint8_t key, uint16_t oldSlot) -> int32_t {
    if (id == 0 || oldSlot >= kBagSlots || BagOfItem(id) != bag) return -1;
    const int32_t now = wentTo[oldSlot];
    if (now == oldSlot) return -1;
    const TBagSlot& s = Bags[bag].Slots[now];
    if (s.ItemId != id || s.Extra != extra || s.Key != key || (s.State & 0x7F) != kOnShortcut) return -1;
    return now;
  };
  if (GameSet)
    for (int32_t p = 1; p <= kPages; ++p)
      for (int32_t i = 0; i < kSlots; ++i) {
        const TShortcut e = ReadEntry(p, i);
        const int32_t now = follow(e.ItemId, e.Extra, e.Key, e.BagSlot);
        if (now >= 0) PutU16(EntryBytes(p, i) + 6, static_cast<uint16_t>(now));
      }
  for (TShortcut& s : Shortcuts) {
    const int32_t now = follow(s.ItemId, s.Extra, s.Key, s.BagSlot);
    if (now >= 0) s.BagSlot = static_cast<uint16_t>(now);
  }
}

// --- Automatic healing -----------------------------------------------------------------------

bool Tqo_Role::IsLowHealth(uint16_t essence) const {
  if (MaxEssence >= 1 && MaxEssence <= 600) return essence < 80;
  if (MaxEssence >= 601 && MaxEssence <= 1200) return essence < 300;
  return essence < 600;
}

void Tqo_Role::ClearShortcutRecord(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  Shortcuts[static_cast<size_t>(slot)] = TShortcut{};
}

void Tqo_Role::RemoveShortcutEntry(int32_t page, int32_t entry) {
  if (!GameSet || !ValidPage(page) || entry < 0 || entry >= kSlots) return;
  uint8_t* b = EntryBytes(page, entry);
  const TShortcut e = ReadEntry(page, entry);
  std::fill_n(b, 8, uint8_t{0});  // item id, extra, key, count, bag slot
  AutoUsePage = e.Page;
  b[9] = 0;
  if (page == CurrentPage()) ClearShortcut(entry);
  else ReleaseItemState(e.ItemId, e.Extra, kOnShortcut, e.Key);
}

namespace {

struct TChosenItem {
  uint16_t ItemId;
  int16_t Extra;
  uint8_t Key;
  int32_t Count;
};

// The amount an item restores: of the first of its first `effects` effects
// of the type; 0 when it has none.
int32_t AmountOfType(uint16_t itemId, int32_t type, int effects) {
  const TItemRecord& r = ItemRecord(itemId);
  for (int n = 1; n <= effects; ++n)
    if (r.EffectType(n) == type) return r.EffectValue(n);
  return -1;
}

}  // namespace

// The walk over the saved pages both automatic uses share. `healing` adds
// the limit of items under way and counts the replies owed.
static bool AutoUseItems(Tqo_Role& role, bool healing) {
  if (!GameSet) return false;
  if (healing && role.HealItemCount >= 15) return false;
  const int32_t type = healing ? 22 : 26;
  const int effects = healing ? 2 : 3;
  const int32_t pool = healing ? role.Essence : role.Spirit;
  const int32_t maxPool = healing ? role.MaxEssence : role.MaxSpirit;
  std::vector<TChosenItem> chosen;
  int32_t sum = 0;
  bool stop = false;
  for (int32_t p = 1; p <= kPages && !stop; ++p)
    for (int32_t i = 0; i < kSlots && !stop; ++i) {
      const TShortcut e = ReadEntry(p, i);
      if (e.ItemId == 0) continue;
      const int32_t amount = AmountOfType(e.ItemId, type, effects);
      if (amount < 0) continue;
      const int32_t newSum = sum + amount;
      const bool over = maxPool < newSum + pool ||
                        (healing && role.HealItemCount + static_cast<int32_t>(chosen.size()) > 13);
      if (over) {
        if (chosen.empty()) {
          chosen.push_back({e.ItemId, e.Extra, e.Key, 1});
          role.RemoveShortcutEntry(p, i);
          if (healing) role.PendingHealReplies = 1;
        }
        stop = true;
        continue;
      }
      if (healing) ++role.PendingHealReplies;
      auto same = std::find_if(chosen.begin(), chosen.end(),
                               [&](const TChosenItem& c) { return c.ItemId == e.ItemId && c.Key == e.Key; });
      if (same != chosen.end()) ++same->Count;
      else chosen.push_back({e.ItemId, e.Extra, e.Key, e.Count});
      role.RemoveShortcutEntry(p, i);
      sum = newSum;
    }
  if (chosen.empty()) return false;
  // The key goes as the 32-bit value and the key byte stays 0: the order
  // the server has always been sent for these.
  for (const TChosenItem& c : chosen)
    if (MsgSender) MsgSender->SendUseItem(c.ItemId, c.Extra, 0, c.Count, c.Key);
  if (ValidPage(role.AutoUsePage)) MakeCurrent(role.AutoUsePage);
  LoadPage();
  if (role.ShortcutsEmpty()) NextPage();
  return true;
}

bool Tqo_Role::AutoUseHealItems() { return AutoUseItems(*this, true); }

bool Tqo_Role::AutoUseSpiritItems() { return AutoUseItems(*this, false); }

void Tqo_Role::TurnShortcutPage() { NextPage(); }
