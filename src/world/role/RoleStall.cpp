// Practice entries, the portable stall's 50 places and the small counts
// other features read off the own character.
#include <algorithm>
#include <string>

#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

uint16_t Tqo_Role::PracticeValue(uint8_t kind, uint8_t index) const {
  for (const TPractice& p : Practice) {
    if (p.Index != index) continue;
    if (kind != 0 && p.Kind == kind) return p.Value;
    if (kind == 0 && p.Value != 0) return p.Value;
  }
  return 0;
}

uint8_t Tqo_Role::PracticeSlot(uint8_t kind, uint8_t index) const {
  for (size_t i = 0; i < Practice.size(); ++i)
    if (Practice[i].Index == index && (kind == 0 || Practice[i].Kind == kind)) return static_cast<uint8_t>(i);
  return 255;
}

int32_t Tqo_Role::ShortcutSlotCount(uint16_t itemId) const {
  const int32_t bag = BagOfItem(itemId);
  if (bag < 1 || bag > 4) return 0;
  const TBag& b = Bags[static_cast<size_t>(bag)];
  int32_t n = 0;
  for (int32_t i = 0; i < b.Length; ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    if (s.ItemId == itemId && (s.State & 0x7F) == kOnShortcut) ++n;
  }
  return n;
}

TStallEntry* Tqo_Role::StallPlace(int32_t place) {
  if (place < 0 || place >= kStallPlaces) return nullptr;
  return &StallItems[static_cast<size_t>(place)];
}

int32_t Tqo_Role::StallItemIndex(uint16_t itemId, uint16_t extra) const {
  if (itemId == 0) return -1;
  for (int32_t i = 0; i < kStallPlaces; ++i) {
    const TStallEntry& e = StallItems[static_cast<size_t>(i)];
    if (e.StallItemId == itemId && e.StallExtra == extra) return i;
  }
  return -1;
}

int32_t Tqo_Role::FirstFreeStallPlace() const {
  for (int32_t i = 0; i < kStallPlaces; ++i)
    if (StallItems[static_cast<size_t>(i)].StallItemId == 0) return i;
  return -1;
}

int32_t Tqo_Role::StallItemCount() const {
  return static_cast<int32_t>(
      std::count_if(StallItems.begin(), StallItems.end(), [](const TStallEntry& e) { return e.StallItemId != 0; }));
}

int32_t Tqo_Role::StallSpecialCount() const {
  return static_cast<int32_t>(std::count_if(StallItems.begin(), StallItems.end(), [](const TStallEntry& e) {
    return e.StallItemId != 0 && IsStallPlacePriced(e);
  }));
}

void Tqo_Role::AddStallItem(TStallEdition edition, const TStallEntry& entry) {
  int32_t place = StallItemIndex(entry.StallItemId, entry.StallExtra);
  TStallEntry* e = StallPlace(place);
  if (!e) {
    // Nothing of a new kind takes no place: a place never holds an item
    // without a count.
    if (entry.StallItemId == 0 || entry.StallAmount == 0) return;
    e = StallPlace(FirstFreeStallPlace());
    if (!e) {
      Notice("随身摊内的物品种类已达上限");
      return;
    }
    *e = entry;
    // A place holds at most 1000 units, whatever the server sent.
    if (e->StallAmount > kMaxStallAmount) {
      e->StallAmount = kMaxStallAmount;
      Notice("再也放不下这样物品");
    }
  } else if (static_cast<uint32_t>(e->StallAmount) + entry.StallAmount <= kMaxStallAmount) {
    e->StallAmount = static_cast<uint16_t>(e->StallAmount + entry.StallAmount);
  } else {
    e->StallAmount = kMaxStallAmount;
    Notice("再也放不下这样物品");
  }
  if (StallWindowHooks.Shown(edition)) StallWindowHooks.UpdateRow(edition, static_cast<int32_t>(e - StallItems.data()), true);
}

void Tqo_Role::TakeStallItem(TStallEdition edition, uint16_t itemId, uint16_t extra, bool giveBack, uint16_t amount) {
  const int32_t place = StallItemIndex(itemId, extra);
  TStallEntry* e = StallPlace(place);
  if (!e) return;
  e->StallAmount = amount < e->StallAmount ? static_cast<uint16_t>(e->StallAmount - amount) : 0;
  // The window sees the place still keyed, so a row left empty goes.
  StallWindowHooks.UpdateRow(edition, place, giveBack);
  if (e->StallAmount == 0) *e = TStallEntry{};
}

void Tqo_Role::SetStallItemTerms(const TStallEntry& entry) {
  TStallEntry* e = StallPlace(StallItemIndex(entry.StallItemId, entry.StallExtra));
  if (!e) {
    Notice("随身摊内无此样物品");
    return;
  }
  e->TermA = entry.TermA;
  e->TermB = entry.TermB;
  e->TermC = entry.TermC;
}

bool Tqo_Role::ApplyPendingPrice(TStallEdition edition, uint16_t itemId, uint16_t extra) {
  TStallEntry* e = StallPlace(StallItemIndex(itemId, extra));
  const TPendingPrice* price = FindPendingPrice(edition, itemId, extra);
  if (!e || !price) return false;
  e->TermA = price->PriceItemId;
  e->TermB = price->PriceItemCount;
  e->TermC = price->Money;
  return true;
}

int32_t SynthesisListCount() {
  if (!Session) return 0;
  int32_t n = 0;
  for (const auto& record : Session->CraftingList)
    if (record[0] != 0 || record[1] != 0) ++n;
  return n;
}

int32_t NpcIndexOfKind(const Tqo_NPCManager& npcs, uint16_t kindId, int32_t n) {
  if (n < 1) return -1;
  for (int32_t i = 0; i < npcs.Top; ++i) {
    const Tqo_NPC* npc = npcs.NpcAt(i);
    if (npc && npc->KindId == kindId && --n == 0) return i;
  }
  return -1;
}
