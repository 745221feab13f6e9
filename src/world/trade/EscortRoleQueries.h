#pragma once
// The role queries of the escort agency: the three attribute tests that
// gate the valuable escort jobs, the carried job item, the carried valuable
// escort token, and the consignment rules that need no window (the fee, the
// consign grid's scroll range and the pick lists with their request runs).
#include <cstddef>
#include <cstdint>
#include <vector>

class Tqo_Man;
class Tqo_Role;
struct TBagSlot;

// Compares an unsigned 32-bit attribute with a signed threshold as 64-bit
// numbers: 0 below, 1 equal, 2 above. Callers test for non-zero.
uint8_t EscortAttributeAtLeast(uint32_t value, int32_t threshold);
uint8_t CombatExperienceAtLeast(const Tqo_Role& role, int32_t threshold);
uint8_t FameAtLeast(const Tqo_Role& role, int32_t threshold);
uint8_t WorldlyExperienceAtLeast(const Tqo_Role& role, int32_t threshold);

// Whether the item id is one of the escort and delivery job items.
bool IsEscortJobItem(uint16_t itemId);
// The first job item among the used slots of bag 3, then bag 5; nullptr
// when none is carried.
const TBagSlot* FindCarriedJobItem(const Tqo_Role& role);

// The valuable escort token carried: the first of 50522 (2) or 51321 (1)
// among the used slots of bag 3, then bag 5; 0 when neither is carried.
uint8_t CarriedValuableEscortState(const Tqo_Role& role);

// The map character's escort: 2 when it escorts a cart of class 0 or 6,
// else 0 (also for no character).
uint8_t EscortedCartState(const Tqo_Man* man);

// The consignment fee of one item: 5 % of its price rounded to the nearest
// integer (halves to even), at least 100.
int64_t EscortFeePerItem(int32_t price);

// The items of the current pick: three parallel lists that change alike.
struct TConsignPicks {
  std::vector<uint16_t> ItemIds;
  std::vector<uint16_t> Extras;
  std::vector<uint8_t> Keys;
  void Clear();
  size_t Size() const { return ItemIds.size(); }
  void Append(uint16_t itemId, uint16_t extra, uint8_t key);
  // Appended to an empty list; otherwise put first when its key is below
  // the first entry's key, else second (no full sort).
  void InsertConsignEntry(uint16_t itemId, uint16_t extra, uint8_t key);
};

// Walks the used slots of the bag and inserts every slot of the same item
// id and extra value into the picks; the count found, capped at 255. A bag
// number outside 1-5 finds nothing.
uint8_t CollectSameItems(const Tqo_Role& role, int32_t bag, uint16_t itemId, uint16_t extra, TConsignPicks& picks);

// One consignment request: the first entry of a run of equal keys and the
// run's length.
struct TConsignRun {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t Count = 0;
};
// The runs of the first `count` entries (at most the list's length).
std::vector<TConsignRun> ConsignRuns(const TConsignPicks& picks, int32_t count);
