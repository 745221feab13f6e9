// The own child's items: the four bags of 310 entries (the bag of an item
// is chosen by its kind), equipment, restoratives handed to the owner in
// battle, and the gathering work the own child is sent to.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/PlacementRoutines.h"
#include "world/RecordFields.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

constexpr uint8_t kWorkSub = 16;
constexpr uint8_t kRestorativeSub = 27;
constexpr uint16_t kSeedTools[2] = {45014, 45026};

bool ChildItemsInRange(uint16_t v, uint16_t lo, uint16_t hi) { return v >= lo && v <= hi; }

// The seeds in the order the child takes them: these, then 55028..55048.
constexpr uint16_t kListedSeeds[] = {44201, 44202, 44203, 44204, 44205, 44211, 44218, 44219, 44220, 44221,
                                     44222, 44226, 44227, 44228, 44229, 44231, 55001, 55002, 55003};
constexpr uint16_t kFirstRangeSeed = 55028, kLastRangeSeed = 55048;

bool IsSeed(uint16_t id) {
  return std::find(std::begin(kListedSeeds), std::end(kListedSeeds), id) != std::end(kListedSeeds) ||
         ChildItemsInRange(id, kFirstRangeSeed, kLastRangeSeed);
}

// The squared reach of a tool or seed, -1 for an item that never reaches.
int64_t ReachSquared(uint16_t id) {
  if (IsSeed(id) || id == 45014 || id == 45026 || id == 45036 || id == 45040 || id == 45214) return 12100;
  switch (id) {
    case 45007: case 45010: case 45021: case 45023: case 45034: case 45035: case 45038: case 45039: return 16900;
    case 45001: case 45018: case 45033: case 45037: return 40000;
    case 45002: return 52900;
    default: return -1;
  }
}

}  // namespace

int32_t TDru_ChildManager::BagOfItem(uint16_t itemId) {
  if (itemId == 0 || ItemIndexOf(itemId) == 0) return 0;
  const uint8_t kind = ItemRecord(itemId).Kind();
  if (IsBag1Kind(kind)) return 1;
  if (IsBag2Kind(kind)) return 2;
  if (IsBag3Kind(kind)) return 3;
  if (IsBag4Kind(kind)) return 4;
  return 0;
}

bool TDru_ChildManager::IsWorkTool(uint16_t id) {
  switch (id) {
    case 45001: case 45002: case 45007: case 45010: case 45014: case 45018: case 45021: case 45023: case 45026:
      return true;
    default: return ChildItemsInRange(id, 45033, 45040);
  }
}

// --- Bags -------------------------------------------------------------------------------------

void TDru_ChildManager::AddItem(uint16_t itemId, uint16_t extra, uint8_t key) { StoreItem(itemId, extra, key); }

bool TDru_ChildManager::StoreItem(uint16_t itemId, uint16_t extra, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return false;
  for (TChildBagEntry& e : Bags[static_cast<size_t>(bag)])
    if (e.ItemId == 0) {
      e = TChildBagEntry{itemId, extra, key, 0};
      return true;
    }
  return false;
}

void TDru_ChildManager::AddItems(const std::vector<std::pair<uint16_t, uint16_t>>& counts) {
  for (const auto& [item, count] : counts) {
    if (BagOfItem(item) == 0) continue;
    const uint8_t durability = ItemRecord(item).MaxDurability();
    // A full bag takes no more of the item.
    for (uint32_t n = 0; n < count; ++n)
      if (!StoreItem(item, 0, durability)) break;
  }
}

void TDru_ChildManager::LoadBagEntries(const std::string& entries) {
  ClearBags();
  for (size_t at = 0; at + kItemEntrySize <= entries.size(); at += kItemEntrySize) {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(entries.data()) + at;
    if (const uint16_t id = GetU16(b); id != 0) AddItem(id, GetU16(b + 2), b[4]);
  }
}

void TDru_ChildManager::ClearBags() {
  for (auto& bag : Bags) bag.fill(TChildBagEntry{});
}

void TDru_ChildManager::UseItem(int32_t type, uint16_t itemId, uint8_t key, uint16_t extra) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  auto& entries = Bags[static_cast<size_t>(bag)];
  TChildBagEntry* found = nullptr;
  if (IsWorkTool(itemId)) {
    // Tools and seeds wear out from the most worn one.
    for (TChildBagEntry& e : entries)
      if (e.ItemId == itemId && (!found || e.Key < found->Key)) found = &e;
  } else {
    for (TChildBagEntry& e : entries) {
      if (e.ItemId != itemId) continue;
      const bool match = (type == 1 && e.Extra == extra && e.Key == key) || (type == 2 && e.Mark == kMarkTakeOut) ||
                         (type == 3 && e.Extra == extra && e.Key == key && e.Mark == kMarkEquip);
      if (match) {
        found = &e;
        break;
      }
    }
  }
  if (found) *found = TChildBagEntry{};
}

void TDru_ChildManager::RemoveMarkedItems(const std::vector<TChildItem>& items) {
  for (const TChildItem& i : items) UseItem(2, i.ItemId, i.Key, i.Extra);
}

void TDru_ChildManager::MarkItem(uint16_t itemId, uint16_t extra, uint8_t mark, uint8_t key) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  for (TChildBagEntry& e : Bags[static_cast<size_t>(bag)])
    if (e.ItemId == itemId && e.Extra == extra && e.Key == key && e.Mark == 0) {
      e.Mark = mark;
      return;
    }
}

void TDru_ChildManager::SetItemKey(uint16_t itemId, uint16_t extra, uint8_t newKey, uint8_t oldKey) {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0) return;
  for (TChildBagEntry& e : Bags[static_cast<size_t>(bag)])
    if (e.ItemId == itemId && e.Extra == extra && e.Key == oldKey) {
      e.Key = newKey;
      return;
    }
}

int32_t TDru_ChildManager::CountItem(int32_t type, uint16_t itemId, uint8_t key, uint16_t extra) const {
  const int32_t bag = BagOfItem(itemId);
  if (bag == 0 || (type != 1 && type != 2)) return 0;
  int32_t n = 0;
  for (const TChildBagEntry& e : Bags[static_cast<size_t>(bag)])
    if (e.ItemId == itemId && (type == 1 || (e.Extra == extra && e.Key == key))) ++n;
  return n;
}

int32_t TDru_ChildManager::ItemCount(uint16_t itemId, uint8_t key) const {
  int32_t n = 0;
  for (int32_t bag = 1; bag <= kBags; ++bag)
    for (const TChildBagEntry& e : Bags[static_cast<size_t>(bag)])
      if (e.ItemId == itemId && itemId != 0 && e.Key == key) ++n;
  return n;
}

int32_t TDru_ChildManager::CurrentLoad() const {
  int32_t load = 0;
  for (int32_t bag = 1; bag <= kBags; ++bag)
    for (const TChildBagEntry& e : Bags[static_cast<size_t>(bag)])
      if (e.ItemId != 0) load += ItemRecord(e.ItemId).Weight();
  return load;
}

int32_t TDru_ChildManager::TotalItemCount() const {
  int32_t n = 0;
  for (int32_t bag = 1; bag <= kBags; ++bag)
    for (const TChildBagEntry& e : Bags[static_cast<size_t>(bag)])
      if (e.ItemId != 0) ++n;
  // The ninth place is not counted.
  for (size_t slot = 1; slot <= 8; ++slot)
    if (Equipment[slot].ItemId != 0) ++n;
  return n;
}

void TDru_ChildManager::PackBags() {
  for (int32_t bag = 1; bag <= kBags; ++bag) {
    auto& entries = Bags[static_cast<size_t>(bag)];
    size_t to = 0;
    for (size_t from = 0; from < entries.size(); ++from)
      if (entries[from].ItemId != 0) entries[to++] = entries[from];
    for (; to < entries.size(); ++to) entries[to] = TChildBagEntry{};
  }
}

// --- Equipment ------------------------------------------------------------------------------------

void TDru_ChildManager::SetPiece(int32_t id, uint16_t itemId, uint8_t type, uint8_t key, uint16_t extra) {
  TDru_ChildMan* c = ChildOfId(id);
  if (!c) return;
  size_t piece = 0;
  switch (type) {
    case 1: piece = 0; break;
    case 3: piece = 1; break;
    case 6: piece = 2; break;
    default: return;
  }
  c->Pieces[piece] = TDru_ChildMan::TPiece{static_cast<int16_t>(itemId), static_cast<int16_t>(extra), key};
}

void TDru_ChildManager::EquipOwn(int32_t id, uint16_t itemId, uint8_t slot, uint8_t key, uint16_t extra) {
  if (slot < 1 || slot > 9) return;
  SetPiece(id, itemId, slot, key, extra);
  TChildItem& place = Equipment[slot];
  // The item that was worn goes back first, so the bag keeps room for it.
  if (place.ItemId != 0) AddItem(place.ItemId, place.Extra, place.Key);
  place = TChildItem{itemId, extra, key};
  UseItem(3, itemId, key, extra);
}

void TDru_ChildManager::UnequipOwn(int32_t id, uint16_t itemId, uint8_t slot, uint8_t key, uint16_t extra) {
  if (slot < 1 || slot > 9) return;
  if (slot == 1 || slot == 3 || slot == 6) SetPiece(id, 0, slot, 0, 0);
  AddItem(itemId, extra, key);
  Equipment[slot] = TChildItem{};
}

// --- Restoratives --------------------------------------------------------------------------------

bool TDru_ChildManager::GiveRestoratives(int32_t code, int32_t value, int32_t minimum) {
  struct THanded {
    TChildItem Item;
    int32_t Count = 0;
  };
  std::vector<THanded> handed;
  int64_t sum = 0;
  int32_t taken = 0;
  for (TChildBagEntry& e : Bags[3]) {
    if (e.ItemId == 0) continue;
    const TItemRecord& r = ItemRecord(e.ItemId);
    const uint16_t type1 = static_cast<uint16_t>(r.EffectType(1)), type2 = static_cast<uint16_t>(r.EffectType(2));
    if (type1 != code && type2 != code) continue;
    sum += type1 == code ? r.EffectValue(1) : r.EffectValue(2);
    const TChildItem item{e.ItemId, e.Extra, e.Key};
    if (value + sum <= minimum) {
      ++taken;
      bool merged = false;
      for (THanded& h : handed)
        if (h.Item.ItemId == item.ItemId && h.Item.Key == item.Key) {
          ++h.Count;
          merged = true;
          break;
        }
      if (!merged) handed.push_back({item, 1});
      e = TChildBagEntry{};
      continue;
    }
    // This item lifts the value above the minimum: it goes alone when
    // nothing was taken yet; otherwise it is not asked for and stays.
    if (taken == 0) {
      handed.push_back({item, 1});
      e = TChildBagEntry{};
    }
    break;
  }
  for (const THanded& h : handed)
    for (int32_t n = 0; n < h.Count; ++n)
      if (MsgSender)
        MsgSender->SendFamilyA4(
            kRestorativeSub,
            TRequestWriter{}.UInt16(h.Item.ItemId).UInt16(h.Item.Extra).UInt8(h.Item.Key).Bytes());
  return !handed.empty();
}

// --- Gathering work --------------------------------------------------------------------------------

int32_t TDru_ChildManager::ToolForWorkMode() const {
  auto held = [this](uint16_t id) { return CountItem(1, id, 0, 0) > 0; };
  auto first = [&held](std::initializer_list<uint16_t> tools) -> int32_t {
    for (uint16_t t : tools)
      if (held(t)) return t;
    return -1;
  };
  switch (WorkMode) {
    case 1: return first({45010, 45023});
    case 2: return first({45001, 45002, 45018});
    case 3: return first({45007, 45021});
    case 4: {
      if (!held(kSeedTools[0]) && !held(kSeedTools[1])) return -2;
      for (uint16_t seed : kListedSeeds)
        if (held(seed)) return seed;
      for (uint16_t seed = kFirstRangeSeed; seed <= kLastRangeSeed; ++seed)
        if (held(seed)) return seed;
      return -1;
    }
    default: return -1;
  }
}

bool TDru_ChildManager::InWorkReach(int32_t screenX, int32_t screenY, uint16_t itemId) const {
  if (!OwnChild) return false;
  const int64_t limit = ReachSquared(itemId);
  if (limit < 0) return false;
  const int64_t viewLeft = MapCtrl ? MapCtrl->ViewLeft : 0, viewTop = MapCtrl ? MapCtrl->ViewTop : 0;
  const int64_t dx = OwnChild->X() - viewLeft - screenX, dy = OwnChild->Y() - viewTop - screenY;
  return dx * dx + dy * dy <= limit;
}

void TDru_ChildManager::StartWorkAtClick() {
  if (!Zil_Draw || !Zil_Draw->ChildTargetChosen) return;
  if (Cursor) Cursor->SetKind(0);
  Zil_Draw->ChildWork = false;
  Zil_Draw->ChildTargetChosen = false;
  const int32_t item = ToolForWorkMode();
  if (item < 0) {
    Notice(WorkMode == 4 && item == -1 ? "没有种子" : "小孩身上没有此技能的工具");
    WorkMode = 0;
    return;
  }
  const int32_t mouseX = MenuHandler ? MenuHandler->MouseX : 0, mouseY = MenuHandler ? MenuHandler->MouseY : 0;
  // On a boat's deck the reach is not tested.
  if (!BoatViewActive() && !InWorkReach(mouseX, mouseY, static_cast<uint16_t>(item))) {
    Notice("距离太远，无法工作");
    WorkMode = 0;
    return;
  }
  const int32_t viewLeft = MapCtrl ? MapCtrl->ViewLeft : 0, viewTop = MapCtrl ? MapCtrl->ViewTop : 0;
  const int32_t spot = Zil_Work ? Zil_Work->SpotAtPoint(viewLeft + mouseX, viewTop + mouseY, WorkMode) : -1;
  if (spot < 0) return;
  TRequestWriter request;
  request.UInt8(WorkMode).UInt8(spot & 0xFF);
  if (WorkMode == 4) request.UInt16(kSeedTools[0]).UInt16(item);
  else request.UInt16(item);
  if (MsgSender) MsgSender->SendFamilyA4(kWorkSub, request.Bytes());
  if (OwnChild) {
    OwnChild->WorkSpot = static_cast<uint8_t>(spot);
    OwnChild->WorkItem = static_cast<uint16_t>(item);
  }
}
