#include "world/trade/EscortRoleQueries.h"

#include <algorithm>

#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

uint8_t EscortAttributeAtLeast(uint32_t value, int32_t threshold) {
  const int64_t v = value;
  const int64_t t = threshold;
  if (v < t) return 0;
  return v == t ? 1 : 2;
}

uint8_t CombatExperienceAtLeast(const Tqo_Role& role, int32_t threshold) {
  return EscortAttributeAtLeast(role.CombatExp, threshold);
}

uint8_t FameAtLeast(const Tqo_Role& role, int32_t threshold) { return EscortAttributeAtLeast(role.Fame, threshold); }

uint8_t WorldlyExperienceAtLeast(const Tqo_Role& role, int32_t threshold) {
  return EscortAttributeAtLeast(role.Worldliness, threshold);
}

bool IsEscortJobItem(uint16_t id) {
  struct Range {
    uint16_t first, last;
  };
  static constexpr Range kRanges[] = {{47001, 47072}, {47085, 47138}, {47147, 47161}, {47163, 47163},
                                      {51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}};
  for (const Range& r : kRanges)
    if (id >= r.first && id <= r.last) return true;
  return false;
}

namespace escort_role_queries {

// The used slots of one bag: those below its length (clamped to the bag).
int32_t UsedLength(const Tqo_Role& role, int32_t bag) {
  if (bag < 1 || bag > Tqo_Role::kBags) return 0;
  return std::clamp(role.Bags[bag].Length, 0, Tqo_Role::kBagSlots);
}

// The first slot of bag 3, then bag 5, that `accept` takes; nullptr when none.
template <typename Accept>
const TBagSlot* FirstInBags3And5(const Tqo_Role& role, Accept accept) {
  for (int32_t bag : {3, 5}) {
    const int32_t length = UsedLength(role, bag);
    for (int32_t i = 0; i < length; ++i) {
      const TBagSlot& s = role.Bags[bag].Slots[i];
      if (s.ItemId != 0 && accept(s.ItemId)) return &s;
    }
  }
  return nullptr;
}

}  // namespace escort_role_queries

const TBagSlot* FindCarriedJobItem(const Tqo_Role& role) {
  return escort_role_queries::FirstInBags3And5(role, IsEscortJobItem);
}

uint8_t CarriedValuableEscortState(const Tqo_Role& role) {
  const TBagSlot* s =
      escort_role_queries::FirstInBags3And5(role, [](uint16_t id) { return id == 50522 || id == 51321; });
  if (!s) return 0;
  return s->ItemId == 50522 ? 2 : 1;
}

uint8_t EscortedCartState(const Tqo_Man* man) {
  if (!man || !man->Car) return 0;
  // The cart's class, not its kind id: class 0 is the precious convoy and
  // class 6 the rich official's carriage, the two valuable escorts.
  const int32_t cls = man->Car->Class;
  return cls == Tqo_Car::kPreciousConvoy || cls == Tqo_Car::kCarriageRichOfficial ? 2 : 0;
}

int64_t EscortFeePerItem(int32_t price) {
  // 5 % in integers: price * 5 / 100, rounded half to even (floor division
  // keeps negative prices, which end at the minimum, well defined).
  const int64_t n = int64_t{price} * 5;
  int64_t q = n / 100;
  int64_t r = n % 100;
  if (r < 0) {
    r += 100;
    --q;
  }
  if (r > 50 || (r == 50 && (q % 2 != 0))) ++q;
  return std::max<int64_t>(q, 100);
}

void TConsignPicks::Clear() {
  ItemIds.clear();
  Extras.clear();
  Keys.clear();
}

void TConsignPicks::Append(uint16_t itemId, uint16_t extra, uint8_t key) {
  ItemIds.push_back(itemId);
  Extras.push_back(extra);
  Keys.push_back(key);
}

void TConsignPicks::InsertConsignEntry(uint16_t itemId, uint16_t extra, uint8_t key) {
  if (ItemIds.empty()) {
    Append(itemId, extra, key);
    return;
  }
  const size_t at = key < Keys.front() ? 0 : 1;
  ItemIds.insert(ItemIds.begin() + static_cast<std::ptrdiff_t>(at), itemId);
  Extras.insert(Extras.begin() + static_cast<std::ptrdiff_t>(at), extra);
  Keys.insert(Keys.begin() + static_cast<std::ptrdiff_t>(at), key);
}

uint8_t CollectSameItems(const Tqo_Role& role, int32_t bag, uint16_t itemId, uint16_t extra, TConsignPicks& picks) {
  const int32_t length = escort_role_queries::UsedLength(role, bag);
  int32_t count = 0;
  for (int32_t i = 0; i < length; ++i) {
    const TBagSlot& s = role.Bags[bag].Slots[i];
    if (s.ItemId == 0 || s.ItemId != itemId || static_cast<uint16_t>(s.Extra) != extra) continue;
    ++count;
    picks.InsertConsignEntry(s.ItemId, static_cast<uint16_t>(s.Extra), s.Key);
  }
  return static_cast<uint8_t>(std::min(count, 255));
}

std::vector<TConsignRun> ConsignRuns(const TConsignPicks& picks, int32_t count) {
  std::vector<TConsignRun> runs;
  const size_t n = std::min(picks.Size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i) {
    // A run also ends at 255 entries so its count fits the request's byte.
    if (!runs.empty() && runs.back().Key == picks.Keys[i] && runs.back().Count < 255) {
      ++runs.back().Count;
      continue;
    }
    runs.push_back({picks.ItemIds[i], picks.Extras[i], picks.Keys[i], 1});
  }
  return runs;
}
