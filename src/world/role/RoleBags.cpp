// The own character's bags: adding, removing and marking item instances
// while the server has not answered, counting and finding them, dropping and
// sorting, the exchange list, and the questions asked of the bags (loads,
// counts, requirements, wear, skill levels, carried items).
#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/InventoryWindowHooks.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

std::function<void(uint16_t, int16_t, uint8_t, int16_t, int16_t)> Tqo_Role::DropGroundHook;
std::function<bool(uint16_t, int16_t, uint8_t)> Tqo_Role::ItemActivatedHook;

namespace {

constexpr uint8_t kRoleBagsStateBits = 0x7F;
constexpr uint8_t kValueBit = 0x80;
constexpr uint16_t kActivationValue = 1000;

uint8_t StateOf(const TBagSlot& s) { return s.State & kRoleBagsStateBits; }

bool RoleBagsInRange(uint16_t id, uint16_t low, uint16_t high) { return id >= low && id <= high; }

bool IsQuestBag3Item(uint16_t id) {
  return RoleBagsInRange(id, 47037, 47072) || RoleBagsInRange(id, 47085, 47090) || RoleBagsInRange(id, 47115, 47138) ||
         RoleBagsInRange(id, 47147, 47160);
}

bool IsQuestBag5Item(uint16_t id) {
  return RoleBagsInRange(id, 51019, 51054) || RoleBagsInRange(id, 51204, 51209) || RoleBagsInRange(id, 51283, 51320) || id == 51501;
}

bool ValidBag(int32_t bag, int32_t last = 4) { return bag >= 1 && bag <= last; }
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < Tqo_Role::kBagSlots; }

}  // namespace

// A special item holds the activation value 1000 in its extra, or in the
// low two bits of the extra and the key.
bool Tqo_Role::HoldsActivationValue(int16_t extra, uint8_t key) {
  if (extra == kActivationValue) return true;
  return extra != 3 && (static_cast<uint16_t>(extra) & 3) * 256 + key == kActivationValue;
}

bool Tqo_Role::ShortcutLeavesWith(int32_t bag, uint16_t id, bool with48036) {
  if (bag == 1) return id == 16013 || id == 16016 || id == 16017 || id == 16020;
  if (bag == 3) return RoleBagsInRange(id, 45001, 45999) || RoleBagsInRange(id, 54001, 54010) || (with48036 && id == 48036);
  return false;
}

// --- Adding and removing ----------------------------------------------------------------------

bool Tqo_Role::AddItem(uint16_t itemId, int16_t extra, uint8_t state, uint8_t key) {
  if (SpecialItemClass(itemId) == 1)
    for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
      if (Equipment[place].State == kEquipPending) return false;
  if (TotalItemCount >= kMaxItems) return false;
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return false;
  TBag& b = Bags[bag];
  int32_t slot = -1;
  for (int32_t i = 0; i < b.Length; ++i)
    if (b.Slots[i].ItemId == 0) {
      slot = i;
      break;
    }
  const bool reused = slot >= 0;
  if (!reused) {
    if (b.Length >= kBagSlots) return false;
    slot = b.Length++;
  }
  TBagSlot& s = b.Slots[slot];
  s.ItemId = itemId;
  s.Extra = extra;
  s.Key = key;
  s.Count = 1;
  s.State = state;
  ++TotalItemCount;
  ++b.ItemCount;
  if (bag <= 4) AddItemMark = static_cast<uint8_t>(bag);
  if (bag == 3 && reused && (itemId == 48012 || itemId == 48015))
    PortableBankSlot = slot;
  return true;
}

void Tqo_Role::ClearMatchingSlots(uint16_t itemId, int16_t extra, int32_t count, uint8_t state, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0 || count <= 0) return;
  TBag& b = Bags[bag];
  int32_t cleared = 0;
  for (int32_t i = 0; i < b.Length && cleared < count; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId != itemId || s.Extra != extra || s.Key != key || StateOf(s) != state) continue;
    s.ItemId = 0;
    --b.ItemCount;
    --TotalItemCount;
    ++cleared;
    if (state == kOnShortcut && ShortcutLeavesWith(bag, itemId, false)) RemoveShortcutOfItem(itemId, extra, i, key);
  }
}

void Tqo_Role::RemoveItemsInState(uint16_t itemId, uint8_t state, int32_t count) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  TBag& b = Bags[bag];
  int32_t cleared = 0;
  for (int32_t i = 0; i < b.Length && cleared < count; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId != itemId || StateOf(s) != state) continue;
    s.ItemId = 0;
    --b.ItemCount;
    --TotalItemCount;
    ++cleared;
  }
}

bool Tqo_Role::ReleaseItemState(uint16_t itemId, int16_t extra, uint8_t state, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return false;
  TBag& b = Bags[bag];
  for (int32_t i = 0; i < b.Length; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key && StateOf(s) == state) {
      s.State = static_cast<uint8_t>(s.State - state);
      return true;
    }
  }
  return false;
}

bool Tqo_Role::FindItemSlot(uint16_t itemId, int16_t extra, uint8_t key, int32_t& slot, int32_t& bag) const {
  for (int32_t k = 1; k <= 4; ++k) {
    const TBag& b = Bags[k];
    for (int32_t i = 0; i < b.Length; ++i) {
      const TBagSlot& s = b.Slots[i];
      if (s.ItemId == itemId && s.Extra == extra && s.Key == key && StateOf(s) == kOnShortcut) {
        slot = i;
        bag = k;
        return true;
      }
    }
  }
  return false;
}

void Tqo_Role::ClearBagSlot(int32_t bag, int32_t slot) {
  if (!ValidBag(bag) || !ValidSlot(slot)) return;
  TBagSlot& s = Bags[bag].Slots[slot];
  if (s.ItemId == 0 || s.State != kNormal) return;
  s.ItemId = 0;
  --Bags[bag].ItemCount;
  --TotalItemCount;
}

void Tqo_Role::SetBagSlot(int32_t bag, uint16_t itemId, int32_t slot, uint8_t key, int16_t extra) {
  if (!ValidBag(bag) || !ValidSlot(slot)) return;
  TBag& b = Bags[bag];
  TBagSlot& s = b.Slots[slot];
  const bool held = s.ItemId != 0;
  s.ItemId = itemId;
  s.Key = key;
  s.Extra = extra;
  s.Count = 1;
  if (itemId == 0) {
    s.State = kNormal;
    // Only a slot that held an item lowers the counts: they stay equal to
    // the slots in use.
    if (held) {
      --b.ItemCount;
      --TotalItemCount;
    }
    return;
  }
  s.State = kExchanged;
  // A slot written beyond the bag's end widens the bag, so that it is seen;
  // an item written into an empty slot is counted, so that the counts stay
  // equal to the slots in use.
  if (slot >= b.Length) b.Length = slot + 1;
  if (!held) {
    ++b.ItemCount;
    ++TotalItemCount;
  }
}

void Tqo_Role::ConfirmPendingItem(uint16_t itemId, int16_t extra, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (!ValidBag(bag)) return;
  TBag& b = Bags[bag];
  for (int32_t i = 0; i < b.Length; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key && StateOf(s) == kExchanged) {
      s.State = kNormal;
      return;
    }
  }
}

void Tqo_Role::SetItemValue(uint16_t itemId, int16_t extra, int32_t value, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  TBag& b = Bags[bag];
  for (int32_t i = 0; i < b.Length; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key) {
      s.Value = value;
      s.State |= kValueBit;
    }
  }
}

bool Tqo_Role::CheckItemCount(uint16_t itemId, uint8_t mode, int32_t n) const {
  return CountItemSlots(itemId, mode, false, n);
}

bool Tqo_Role::CountItemSlots(uint16_t itemId, uint8_t mode, bool fresh, int32_t n) const {
  const int32_t bag = BagOfItem(itemId);
  int32_t count = 0;
  if (bag != 0) {
    const uint8_t fullKey = ItemRecord(itemId).MaxDurability();
    const TBag& b = Bags[bag];
    for (int32_t i = 0; i < b.Length; ++i) {
      const TBagSlot& s = b.Slots[i];
      if (s.ItemId != itemId) continue;
      const uint8_t st = StateOf(s);
      const bool counts = st == kNormal || st == kOnShortcut || (st == kTakenOff && bag <= 2) ||
                          (st == kUsableBag3 && bag == 3);
      if (!counts || (fresh && s.Key != fullKey)) continue;
      ++count;
    }
  }
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (Equipment[place].ItemId == itemId) ++count;
  return CompareSigned(count, mode, n);
}

uint16_t Tqo_Role::ShortcutItemCount(uint16_t itemId, int16_t extra, uint8_t key) const {
  const int32_t bag = BagOfItem(itemId);
  if (!ValidBag(bag)) return 0;
  uint16_t count = 0;
  const TBag& b = Bags[bag];
  for (int32_t i = 0; i < b.Length; ++i) {
    const TBagSlot& s = b.Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key && StateOf(s) == kOnShortcut) ++count;
  }
  return count;
}

void Tqo_Role::ChangeItemAmount(uint16_t itemId, int32_t n, int16_t extra) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  if (n >= 0) {
    const uint8_t key = ItemRecord(itemId).MaxDurability();
    for (int32_t i = 0; i < n; ++i)
      if (!AddItem(itemId, extra, kNormal, key)) break;  // a full bag drops the rest
    return;
  }
  const int64_t wanted = -static_cast<int64_t>(n);
  TBag& b = Bags[bag];
  int64_t cleared = 0;
  for (int32_t i = 0; i < b.Length && cleared < wanted; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId != itemId) continue;
    const uint8_t st = StateOf(s);
    if (st == kNormal) {
      s.ItemId = 0;
      ++cleared;
    } else if (st == kOnShortcut) {
      for (TShortcut& sc : Shortcuts)
        if (sc.ItemId == s.ItemId && sc.Extra == s.Extra && sc.Key == s.Key) {
          sc.ItemId = 0;
          break;
        }
      s.ItemId = 0;
      ++cleared;
    }
  }
  if (bag <= 4)
    for (int32_t i = 0; i < b.Length && cleared < wanted; ++i) {
      TBagSlot& s = b.Slots[i];
      if (s.ItemId == itemId && StateOf(s) == kAuction) {
        s.ItemId = 0;
        s.State = 0;
        ++cleared;
      }
    }
  b.ItemCount -= static_cast<int32_t>(cleared);
  TotalItemCount -= static_cast<int32_t>(cleared);
}

bool Tqo_Role::SlotUsable(int32_t bag, int32_t slot) const {
  if (!ValidBag(bag) || !ValidSlot(slot)) return false;
  const TBagSlot& s = Bags[bag].Slots[slot];
  if (s.ItemId == 0 || StateOf(s) >= 16) return false;
  return !(bag == 3 && IsQuestBag3Item(s.ItemId));
}

bool Tqo_Role::SlotHoldsValue(int32_t bag, int32_t slot) const {
  if (!ValidBag(bag) || !ValidSlot(slot)) return false;
  const TBagSlot& s = Bags[bag].Slots[slot];
  if (s.ItemId == 0 || (s.State & kValueBit) == 0 || StateOf(s) >= 16) return false;
  return bag != 3 || ItemRecord(s.ItemId).Kind() <= 39;
}

bool Tqo_Role::AddPickedItem(uint16_t itemId, int16_t extra, uint8_t key) {
  return AddItem(itemId, extra, kPickedUp, key);
}

bool Tqo_Role::RemovePickedItem(uint16_t itemId, int16_t extra, uint8_t key) {
  return RemoveItem(itemId, extra, kPickedUp, key);
}

void Tqo_Role::ChangeBagItemKind3(uint16_t itemId, int16_t extra, bool ok, uint8_t key) {
  if (ok) ReleaseItemState(itemId, extra, kPickedUp, key);
  else RemoveItem(itemId, extra, kPickedUp, key);
}

void Tqo_Role::ChangeBagItemKind19(uint16_t itemId, int16_t extra, bool ok, uint8_t key) {
  if (!ok) {
    ReleaseItemState(itemId, extra, kDropped, key);
    return;
  }
  if (!RemoveItem(itemId, extra, kDropped, key)) RemoveItem(itemId, extra, kNormal, key);
}

void Tqo_Role::RemoveItemsOfGroup(uint8_t places, uint8_t group, uint8_t flags) {
  const uint16_t sect = Profession();
  auto chosen = [&](uint16_t id) {
    if (id == 0) return false;
    const TItemRecord& r = ItemRecord(id);
    if (ItemIndexOf(id) == 0 || r.UseClass() != group) return false;
    return (flags & 1) == 0 || r.PoisonGrade() == static_cast<int32_t>(sect);
  };
  constexpr uint8_t kBagBits[] = {0, 1, 2, 4, 8, 32};
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    if ((places & kBagBits[bag]) == 0) continue;
    TBag& b = Bags[bag];
    for (int32_t i = 0; i < b.Length; ++i) {
      if (!chosen(b.Slots[i].ItemId)) continue;
      b.Slots[i] = TBagSlot{};
      --b.ItemCount;
      --TotalItemCount;
    }
  }
  if (places & 16)
    for (size_t p = 1; p < Storage.size(); ++p)
      if (chosen(Storage[p].ItemId)) Storage[p] = TStorageSlot{};
  if (places & 128)
    for (TShortcut& s : Shortcuts)
      if (chosen(s.ItemId)) s = TShortcut{};
  if (places & 64)
    for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
      if (chosen(Equipment[place].ItemId)) Equipment[place] = TRoleEquipment{};
}

bool Tqo_Role::HasQuestItem() const {
  for (int32_t i = 0; i < Bags[3].Length; ++i)
    if (IsQuestBag3Item(Bags[3].Slots[i].ItemId)) return true;
  for (int32_t i = 0; i < Bags[5].Length; ++i)
    if (IsQuestBag5Item(Bags[5].Slots[i].ItemId)) return true;
  return false;
}

void Tqo_Role::DropItem(int32_t bag, int32_t slot) {
  constexpr uint16_t kBeltBagItem = 40943;
  if (!ValidBag(bag) || !ValidSlot(slot)) return;
  if (Session && Session->DropBlocked) return;
  if (Session && Session->MatchRunning) {
    Notice("比赛中无法丢弃物品");
    return;
  }
  TBagSlot& s = Bags[bag].Slots[slot];
  if (s.ItemId == 0 || (s.State != kNormal && s.State != kUsableBag3)) return;
  if (bag == 3 && s.ItemId == kBeltBagItem) {
    if (HasBeltBagItem()) {
      Notice("请先卸下霹雳腰包上的东西");
      return;
    }
    // The inventory window goes back to its normal layout even when a later
    // check refuses the drop.
    BeltBagOpen = 0;
    InventoryWindowHooks.ApplyNormalLayout();
  }
  const uint8_t transfer = ItemRecord(s.ItemId).TransferClass();
  if (transfer == 4 || transfer == 5 || transfer == 8 || transfer == 9 || transfer == 12) {
    Notice("此物品无法丢弃");
    return;
  }
  if (ItemActivatedHook && ItemActivatedHook(s.ItemId, s.Extra, s.Key)) return;
  s.State = kDropped;
  int16_t x = 0, y = 0;
  RandomSpotNearAvatar(x, y);
  // Near the map's top or left edge the spot would be negative: the request
  // carries unsigned 16-bit coordinates.
  x = std::max<int16_t>(x, 0);
  y = std::max<int16_t>(y, 0);
  if (DropGroundHook) DropGroundHook(s.ItemId, s.Extra, s.Key, x, y);
  if (MsgSender) MsgSender->SendDropItem(s.ItemId, s.Extra, s.Key, x, y);
}

void Tqo_Role::SortBags() {
  TSlotMoves moves;
  for (int32_t bag = 1; bag <= 4; ++bag) {
    TBag& b = Bags[bag];
    // Where each slot's record came from, so that the shortcuts follow.
    for (int32_t i = 0; i < kBagSlots; ++i) moves[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    for (int32_t i = 0; i < b.Length; ++i)
      for (int32_t j = i + 1; j < b.Length; ++j) {
        TBagSlot& a = b.Slots[i];
        TBagSlot& c = b.Slots[j];
        if (a.ItemId == 0 || a.State == kInUse || (c.ItemId != 0 && c.ItemId < a.ItemId)) {
          std::swap(a, c);
          std::swap(moves[static_cast<size_t>(i)], moves[static_cast<size_t>(j)]);
        }
      }
    RepointBagSlots(bag, moves);
  }
}

// --- The exchange list ------------------------------------------------------------------------

int32_t Tqo_Role::ExchangeIndexOf(uint16_t itemId) const {
  if (itemId == 0) return -1;
  for (size_t i = 0; i < ExchangeList.size(); ++i)
    if (ExchangeList[i].ItemId == itemId) return static_cast<int32_t>(i);
  return -1;
}

void Tqo_Role::ExchangeAdd(uint16_t itemId, uint16_t amount) {
  if (itemId == 0) return;
  const int32_t at = ExchangeIndexOf(itemId);
  if (at >= 0) {
    TExchangeEntry& e = ExchangeList[static_cast<size_t>(at)];
    // The sum stays below 65536.
    e.Amount = static_cast<uint16_t>(std::min<uint32_t>(uint32_t{e.Amount} + amount, 65535));
    return;
  }
  for (TExchangeEntry& e : ExchangeList)
    if (e.ItemId == 0) {
      e = {itemId, amount};
      return;
    }
}

void Tqo_Role::ExchangeTake(uint16_t itemId, uint16_t amount) {
  const int32_t at = ExchangeIndexOf(itemId);
  if (at < 0) return;
  TExchangeEntry& e = ExchangeList[static_cast<size_t>(at)];
  if (amount < e.Amount) e.Amount = static_cast<uint16_t>(e.Amount - amount);
  else e = TExchangeEntry{};
}

bool Tqo_Role::ExchangeIsEmpty() const {
  return std::all_of(ExchangeList.begin(), ExchangeList.end(), [](const TExchangeEntry& e) { return e.ItemId == 0; });
}

int32_t Tqo_Role::ExchangeAmount(uint16_t itemId) const {
  const int32_t at = ExchangeIndexOf(itemId);
  return at < 0 ? -1 : ExchangeList[static_cast<size_t>(at)].Amount;
}

void Tqo_Role::ExchangeClear() { ExchangeList = {}; }

// --- Loads and counts -----------------------------------------------------------------------------

uint16_t Tqo_Role::MaxLoad() const {
  int64_t load = int64_t{ArmStrength} * 5 + int64_t{Constitution} * 3;
  constexpr uint16_t kLoadItems[] = {40331, 40515, 37387};
  bool counted[3] = {false, false, false};
  int32_t left = 3;
  const TBag& b = Bags[3];
  for (int32_t i = 0; i < b.Length && left > 0; ++i) {
    const TBagSlot& s = b.Slots[i];
    const uint8_t st = StateOf(s);
    if (st != 0 && st <= 15) continue;
    for (int32_t k = 0; k < 3; ++k)
      if (!counted[k] && s.ItemId == kLoadItems[k]) {
        counted[k] = true;
        load += 100;
        --left;
      }
  }
  if (Profession() == 15 && SectSkillLevel >= 13) load += (SectSkillLevel - 13) / 12 * 2 + 2;
  if (CurrentPet >= 1 && CurrentPet < Pets.size()) load += Pets[CurrentPet].Kind == 52008 ? 20 : 10;
  load += LoadBonus;
  if (load > 65535) {
    WriteErrorLog("carrying capacity above 65535: " + std::to_string(load));
    return 65535;
  }
  return static_cast<uint16_t>(load);
}

uint32_t Tqo_Role::CurrentLoad() const {
  uint32_t load = 0;
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    const TBag& b = Bags[bag];
    for (int32_t i = 0; i < b.Length; ++i) {
      const TBagSlot& s = b.Slots[i];
      const uint8_t st = StateOf(s);
      if (s.ItemId == 0 || !(st < 16 || st == kOnShortcut || st == kAuction)) continue;
      load += ItemRecord(s.ItemId).Weight();
    }
  }
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (Equipment[place].ItemId != 0) load += ItemRecord(Equipment[place].ItemId).Weight();
  return load;
}

int32_t Tqo_Role::FourBagsItemCount() const {
  int32_t count = 0;
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (Equipment[place].ItemId != 0) ++count;
  for (int32_t bag = 1; bag <= 4; ++bag) count += Bags[bag].ItemCount;
  return count;
}

int32_t Tqo_Role::AllBagsItemCount() const { return FourBagsItemCount() + Bags[5].ItemCount; }

int32_t Tqo_Role::ItemCount(bool withoutBag5) const {
  int32_t count = 0;
  for (int32_t bag = 1; bag <= (withoutBag5 ? 4 : 5); ++bag) {
    const TBag& b = Bags[bag];
    for (int32_t i = 0; i < b.Length; ++i) {
      const uint8_t st = StateOf(b.Slots[i]);
      if (b.Slots[i].ItemId != 0 && (st < 16 || st == kOnShortcut || st == kAuction)) ++count;
    }
  }
  for (int32_t place = 1; place <= kEquipmentPlaces; ++place)
    if (Equipment[place].ItemId != 0) ++count;
  return count;
}

int32_t Tqo_Role::FindBagItemIndex(uint16_t itemId) const {
  const TBag& b = Bags[3];
  for (int32_t i = 0; i < b.Length && i < kBagSlots; ++i)
    if (b.Slots[static_cast<size_t>(i)].ItemId == itemId) return i;
  return -1;
}

int32_t Tqo_Role::SlotCountOfItem(uint16_t itemId) const {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < Bags[bag].Length; ++i)
    if (Bags[bag].Slots[i].ItemId == itemId) ++count;
  return count;
}

namespace {
bool FreeSlot(int32_t bag, const TBagSlot& s) {
  const uint8_t st = s.State & kRoleBagsStateBits;
  return st == 0 || (bag == 3 && st == 4);
}
}  // namespace

int32_t Tqo_Role::FreeSlotCountOfItem(uint16_t itemId) const {
  const int32_t bag = BagOfItem(itemId);
  if (!ValidBag(bag)) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < Bags[bag].Length; ++i) {
    const TBagSlot& s = Bags[bag].Slots[i];
    if (s.ItemId == itemId && FreeSlot(bag, s)) ++count;
  }
  return count;
}

int32_t Tqo_Role::SlotCountOfItemKey(uint16_t itemId, int16_t extra, uint8_t key) const {
  const int32_t bag = BagOfItem(itemId);
  if (!ValidBag(bag)) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < Bags[bag].Length; ++i) {
    const TBagSlot& s = Bags[bag].Slots[i];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key && FreeSlot(bag, s)) ++count;
  }
  return count;
}

int32_t Tqo_Role::FreeSlotCountWithKey(uint16_t itemId, uint8_t key) const {
  const int32_t bag = BagOfItem(itemId);
  if (!ValidBag(bag)) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < Bags[bag].Length; ++i) {
    const TBagSlot& s = Bags[bag].Slots[i];
    if (s.ItemId == itemId && s.Key == key && FreeSlot(bag, s)) ++count;
  }
  return count;
}

uint8_t Tqo_Role::Bag5ItemKey(uint16_t itemId) const {
  if (BagOfItem(itemId) != 5) return 0;
  for (int32_t i = 0; i < Bags[5].Length; ++i)
    if (Bags[5].Slots[i].ItemId == itemId) return Bags[5].Slots[i].Key;
  return 0;
}

// --- Skills and requirements ---------------------------------------------------------------------

uint16_t Tqo_Role::SkillLevel(uint16_t skillId) const {
  const int32_t count = std::min<int32_t>(ArtCount, kArts);
  for (int32_t i = 0; i < count; ++i)
    if (Arts[i].SkillId == skillId) return Arts[i].Level;
  return 0;
}

void Tqo_Role::CompactArts() {
  for (int32_t i = 0; i < kArts - 1; ++i) {
    if (Arts[i].SkillId != 0) continue;
    for (int32_t j = i + 1; j < kArts; ++j)
      if (Arts[j].SkillId != 0) {
        Arts[i] = Arts[j];
        Arts[j] = TArt{};
        break;
      }
  }
}

bool Tqo_Role::MeetsEquipRequirement(const TItemRecord& r) const {
  if (r.RequiredSex() != 0 && r.RequiredSex() != Sex) return false;
  if (r.RequiredArt() != 0) {
    const int32_t count = std::min<int32_t>(ArtCount, kArts);
    for (int32_t i = 0; i < count; ++i)
      if (Arts[i].SkillId == r.RequiredArt()) {
        if (Arts[i].Level < r.RequiredArtLevel()) return false;
        break;
      }
  }
  const int32_t code = r.RequirementCode();
  if (code == 0) return true;
  const int32_t skill = (code / 10) % 100;
  if (code < 0 || skill >= kBasicSkills) {
    WriteErrorLog("item " + std::to_string(r.Id()) + ": bad requirement code " + std::to_string(code));
    return false;
  }
  switch (code % 10) {
    case 1: return BasicSkills[skill].Level >= r.RequirementValue();
    case 2: return BasicSkills[skill].Exp >= static_cast<int32_t>(r.RequirementValue());
    default: return true;
  }
}

int32_t Tqo_Role::WearGrade(uint16_t itemId) const {
  int32_t key = -1;
  for (int32_t bag : {3, 5}) {
    for (int32_t i = 0; i < Bags[bag].Length && key < 0; ++i)
      if (Bags[bag].Slots[i].ItemId == itemId) key = Bags[bag].Slots[i].Key;
    if (key >= 0) break;
  }
  if (key < 0) return -1;
  const uint8_t maximum = ItemRecord(itemId).MaxDurability();
  // Without a maximum the item counts as worn out.
  if (maximum == 0) return 2;
  // The ratio is rounded to single precision and compared with the bounds
  // held wider: 66 of 100 rounds just above 0.66.
  const float ratio = static_cast<float>(key) / static_cast<float>(maximum);
  const long double wide = ratio;
  if (wide > 0.66L) return 0;
  if (wide > 0.33L) return 1;
  return 2;
}

bool Tqo_Role::CompareSigned(int32_t value, uint8_t mode, int64_t reference) {
  switch (mode) {
    case 0: return value >= reference;
    case 1: return value < reference;
    case 2: return value == reference;
    case 3: return value != reference;
    default: return false;
  }
}

bool Tqo_Role::CompareUnsigned(uint32_t value, uint8_t mode, uint64_t reference) {
  switch (mode) {
    case 0: return value >= reference;
    case 1: return value < reference;
    case 2: return value == reference;
    case 3: return value != reference;
    default: return false;
  }
}

bool Tqo_Role::HasTrainingItem() const {
  const TBag& b = Bags[3];
  for (int32_t i = 0; i < b.Length; ++i) {
    const TBagSlot& s = b.Slots[i];
    if (s.ItemId == 40333 && (StateOf(s) == 0 || StateOf(s) >= 16)) return true;
  }
  return false;
}

int32_t Tqo_Role::PetIconOfKind(int32_t kind) {
  constexpr int32_t kIcons[] = {20504, 20502, 20500, 20501, 20503, 20505, 20506, 20511, 20507, 20508,
                                20509, 20510, 20512, 20513, 20514, 20515, 20516, 20517, 20518};
  if (kind < 52001 || kind > 52019) return -1;
  return kIcons[kind - 52001];
}

void Tqo_Role::CompactBags() {
  TSlotMoves moves;
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    TBag& b = Bags[bag];
    int32_t next = 0;
    while (next < b.Length && b.Slots[next].ItemId != 0) ++next;
    if (next >= b.Length) continue;
    for (int32_t i = 0; i < kBagSlots; ++i) moves[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    for (int32_t i = next + 1; i < b.Length; ++i) {
      if (b.Slots[i].ItemId == 0) continue;
      b.Slots[next] = b.Slots[i];
      b.Slots[i] = TBagSlot{};
      // The emptied slot takes the empty one's place: the moves stay a
      // permutation.
      std::swap(moves[static_cast<size_t>(next)], moves[static_cast<size_t>(i)]);
      ++next;
    }
    if (bag == 1 || bag == 3) RepointBagSlots(bag, moves);
    // Emptied slots keep stale bytes apart from the item id: clear them too.
    for (int32_t i = next; i < b.Length; ++i) b.Slots[i] = TBagSlot{};
    b.Length = next;
  }
}

bool Tqo_Role::HorseBarredOnMap(int32_t map) const {
  const Tqo_Man* own = OwnMan();
  if (!own || !own->Horse) return false;
  if (map % 1000 == 0 && map >= 1000 && map <= 9000) return false;
  if (map == 9151 || (map >= 9350 && map <= 9352) || (map >= 9801 && map <= 9825) || (map >= 9851 && map <= 9854))
    return false;
  return true;
}

bool Tqo_Role::ToolFitsNpc(int32_t npcKind) const {
  const int32_t tool = WorkToolId;
  switch (npcKind) {
    case 41001: case 41002: case 41007: case 41008: case 41025: case 41026:
      return tool == 45013 || tool == 45025;
    case 41010: case 41055: return tool == 45003 || tool == 45004 || tool == 45019;
    case 41011: case 41029: return tool == 45009 || tool == 45022;
    case 41037: return tool == 45012;
    default: return false;
  }
}

void Tqo_Role::UseHealingArt() {
  const bool has = std::any_of(EquippedArts.begin(), EquippedArts.end(),
                               [](int16_t art) { return art == 1906 || art == 1322; });
  if (!has) {
    Notice("需装备恒山慈悲疗法或者逍遥仙鹤术");
    return;
  }
  if (Spirit == 0) {
    Notice("神不足");
    return;
  }
  if (Essence == 0) {
    Notice("精不足");
    return;
  }
  if (!Cursor) return;
  constexpr int32_t kHealingCursor = 6;
  Cursor->SetKind(kHealingCursor);
  Cursor->SetClickHandler(
      [](TPoint) {
        const Tqo_Man* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
        if (man && man->Id != -1 && MsgSender) MsgSender->SendUseInnerPower(9, man->Id);
      },
      this);
}

void Tqo_Role::SendWorkStep(uint8_t phase) {
  if (!MsgSender || !Cursor) return;
  const bool bare = Cursor->WorkKind == 4;
  MsgSender->SendWorkStep(phase, Cursor->WorkKind, 32, bare ? 0 : AdvancedToolKey, bare ? 0 : AdvancedToolExtra,
                          bare ? 0 : AdvancedToolId, Cursor->WorkValue);
  if (phase == 3) {
    Cursor->WorkKind = 0;
    Cursor->WorkValue = 0;
  }
}
