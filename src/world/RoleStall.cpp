// Practice entries, the portable stall's 50 places and the small counts
// other features read off the own character.
#include <algorithm>
#include <string>

#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/ItemTable.h"
#include "world/PortableStall.h"
#include "world/Tqo_NPCManager.h"
#include "world/Tqo_Role.h"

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
    return e.StallItemId != 0 && e.HasTerms();
  }));
}

void Tqo_Role::AddStallItem(const TStallEntry& entry) {
  int32_t place = StallItemIndex(entry.StallItemId, entry.StallExtra);
  TStallEntry* e = StallPlace(place);
  if (!e) {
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
  if (StallWindowHooks.InOutShown()) StallWindowHooks.RefreshEntry(*e, 0);
}

void Tqo_Role::TakeStallItem(uint16_t itemId, uint16_t extra, uint8_t refreshMode, uint16_t amount) {
  TStallEntry* e = StallPlace(StallItemIndex(itemId, extra));
  if (!e) return;
  e->StallAmount = amount < e->StallAmount ? static_cast<uint16_t>(e->StallAmount - amount) : 0;
  StallWindowHooks.RefreshEntry(*e, refreshMode);
  if (e->StallAmount == 0) e->StallItemId = 0;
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

void Tqo_Role::CopyStallListTerms(uint16_t itemId, uint16_t extra) {
  TStallEntry* e = StallPlace(StallItemIndex(itemId, extra));
  const int32_t record = StallPriceIndexOf(itemId, extra);
  if (!e || record < 0) return;
  const TStallPriceRecord& r = StallPriceList[static_cast<size_t>(record)];
  e->TermA = r.TermA;
  e->TermB = r.TermB;
  e->TermC = r.TermC;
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
