// What the server's passing of time does to the own character: the periodic
// upkeep (hunger and thirst, recovery of the pools, damage from
// conditions), the daily wear of items whose key counts remaining days, the
// spoilage of food and job items, and the wear report of one worn item.
//
// A key of 0 on a wearing item cannot be lowered by one: the slot is left
// as it is, except in bag 5 and for a bag-3 slot in state 16, which are
// emptied as a key of 1 would be. Recovery is computed in 64 bits and Qi
// never goes below 0.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kRoleWearStateBits = 0x7F;
constexpr uint8_t kNeverWearsKey = 200;

bool RoleWearInRange(uint16_t id, uint16_t low, uint16_t high) { return id >= low && id <= high; }

void SystemNotice(const std::string& text, int colour) {
  if (NoteLog) NoteLog->AddSystemMessage(text, colour);
}

void ItemChatLine(const std::string& text) {
  if (NoteLog) NoteLog->AddChatLine(text, 11, true, -1);
}

Tqo_Man* OwnFigure() { return qo_Mans ? qo_Mans->MyRole : nullptr; }

bool IsBag5EscortItem(uint16_t id) {
  return RoleWearInRange(id, 51019, 51054) || RoleWearInRange(id, 51204, 51209) || RoleWearInRange(id, 51283, 51320) || id == 51501;
}

// The recovery of a pool's maximum: the integer nearest to maximum x 3 x f
// (halves to even), f = 1 + (sect skill div 10) / 100 when the own sect is
// the pool's bonus sect and the skill is at least 10.
int64_t RecoveryBase(int64_t maximum, uint16_t sect, uint16_t bonusSect, uint8_t sectSkill) {
  const int64_t percent = (sect == bonusSect && sectSkill >= 10) ? 100 + sectSkill / 10 : 100;
  const int64_t scaled = maximum * 3 * percent;
  int64_t n = scaled / 100;
  const int64_t rest = scaled % 100;
  if (rest > 50 || (rest == 50 && (n & 1) != 0)) ++n;
  return n;
}

template <typename T>
void Recover(T& pool, T maximum, int64_t gain) {
  if (pool >= maximum) return;
  pool = static_cast<T>(std::min<int64_t>(static_cast<int64_t>(pool) + gain, maximum));
}

void LoseQi(int32_t& qi, int64_t loss) {
  qi = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(qi) - loss, 0, INT32_MAX));
}

// The bag-5 item's expiry notice: mode 1 a system notice, mode 2 a chat line.
void ExpiryNotice(uint16_t id) {
  const TItemRecord& r = ItemRecord(id);
  if (r.Icon() == 1) SystemNotice(r.Description(), 0);
  else if (r.Icon() == 2) ItemChatLine(r.Description());
}

}  // namespace

bool Tqo_Role::NeverWears(uint16_t id) {
  static constexpr uint16_t kSingle[] = {11179, 12180, 13104, 14094, 15118, 18119, 33742, 35053, 40781,
                                         40840, 48040, 48042, 48043, 58134, 58204, 58527, 63531};
  static constexpr struct {
    uint16_t low, high;
  } kRanges[] = {{33550, 33557}, {33618, 33622}, {33624, 33635}, {33727, 33728}, {33782, 33813}, {57001, 57999},
                 {58514, 58517}, {58522, 58525}, {58536, 58538}, {63031, 63036}};
  for (uint16_t s : kSingle)
    if (id == s) return true;
  for (auto r : kRanges)
    if (RoleWearInRange(id, r.low, r.high)) return true;
  if (ItemIndexOf(id) == 0) return false;
  const uint8_t kind = ItemRecord(id).Kind();
  return kind == 18 || kind == 19 || kind == 20 || kind == 28 || kind == 35 || kind == 38;
}

const char* Tqo_Role::EscortFailureNotice(uint16_t id) {
  if (RoleWearInRange(id, 47001, 47036) || RoleWearInRange(id, 47091, 47114) || id == 47163) return "代送镖局包裹失败！";
  if (RoleWearInRange(id, 47037, 47072) || RoleWearInRange(id, 47085, 47090) || RoleWearInRange(id, 47115, 47138) ||
      RoleWearInRange(id, 47147, 47161))
    return "保镖失败！";
  if (RoleWearInRange(id, 47073, 47084) || RoleWearInRange(id, 47139, 47146) || id == 47162) return "代送驿站信件失败！";
  return nullptr;
}

void Tqo_Role::UpkeepTick() {
  if (NoThirst) Hydration = 100;
  bool fed = Satiety != 0 && Hydration != 0;
  Tqo_Man* own = OwnFigure();
  if (CombatExp > 100 && !(own && own->FourthCar)) {
    const bool foodKept = mek_HighLevelSkill && mek_HighLevelSkill->FoodKept;
    const bool drinkKept = mek_HighLevelSkill && mek_HighLevelSkill->DrinkKept;
    if (!foodKept) Satiety = static_cast<uint8_t>(Satiety > 4 ? Satiety - 4 : 0);
    if (!drinkKept) Hydration = static_cast<uint8_t>(Hydration > 4 ? Hydration - 4 : 0);
  }
  if (NoThirst) Hydration = 100;
  if (NoHungerNoThirst) {
    Hydration = 100;
    Satiety = 100;
  }
  HealItemCount = 0;
  static constexpr int kStarving[] = {2, 3, 5, 8, 9};
  for (int c : kStarving)
    if (Condition(c) != 0) fed = false;
  for (int c = 11; c <= 27; ++c)
    if (Condition(c) != 0) fed = false;
  const int64_t divisor = Condition(7) != 0 ? 20 : 10;
  const uint16_t sect = Profession();
  if (fed) {
    Recover(Essence, MaxEssence, RecoveryBase(MaxEssence, sect, 26, SectSkillLevel) / divisor);
    Recover(Qi, MaxQi, RecoveryBase(MaxQi, sect, 12, SectSkillLevel) / divisor);
    Recover(Spirit, MaxSpirit, RecoveryBase(MaxSpirit, sect, 26, SectSkillLevel) / divisor);
  }
  if (Condition(4) == 0 && Condition(9) == 0 && fed && InnerForce < MaxInnerForce)
    Recover(InnerForce, MaxInnerForce, std::max<int64_t>(1, RecoveryBase(MaxInnerForce, sect, 23, SectSkillLevel) / 10));
  if (Condition(2) != 0) LoseQi(Qi, MaxQi / 10);
  if (Condition(5) != 0) LoseQi(Qi, -static_cast<int64_t>(Condition(5)));
  static constexpr int kHurting[] = {11, 12, 15, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27};
  for (int c : kHurting)
    if (Condition(c) != 0) LoseQi(Qi, Condition(c));
  if (Condition(8) != 0) LoseQi(Qi, MaxQi / 10);
  // The unconscious counter wears off by itself: 20 a tick, to 0 below 20.
  int16_t& coma = Conditions[kComaCondition];
  if (coma != 0) coma = static_cast<int16_t>(coma > 20 ? coma - 20 : 0);
  if (Condition(14) != 0) {
    const int64_t t = BasicSkills[8].Level / 10 + 1 + Constitution / 8;
    const int64_t loss = static_cast<int64_t>(Condition(14)) * -static_cast<int64_t>(Condition(13)) / t;
    LoseQi(Qi, std::max<int64_t>(1, loss));
  }
  if (own) PushLookToAvatar();
}

void Tqo_Role::DailyWear() {
  auto empty = [this](TBag& bag, TBagSlot& slot) {
    slot = TBagSlot{};
    --bag.ItemCount;
    --TotalItemCount;
  };
  for (int32_t bagNo : {3, 4}) {
    TBag& bag = Bags[static_cast<size_t>(bagNo)];
    for (int32_t i = 0; i < bag.Length; ++i) {
      TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      if (s.ItemId == 0 || s.Key == kNeverWearsKey) continue;
      if (bagNo == 3 && NeverWears(s.ItemId)) continue;
      const uint8_t state = s.State & kRoleWearStateBits;
      const uint16_t id = s.ItemId;
      if (state != kNormal && state != kMarked && state != kInUse && state != kDropped && state != kOnShortcut &&
          state != kAuction)
        continue;
      // A key of 0 cannot be lowered: only a bag-3 slot in state 16 goes.
      const bool emptiedAtZero = bagNo == 3 && state == kMarked;
      if (s.Key == 0 && !emptiedAtZero) continue;
      if (state == kMarked || state == kInUse || state == kDropped) {
        s.State = static_cast<uint8_t>(s.State & ~kRoleWearStateBits);
        if (state == kDropped && GdItemManager) GdItemManager->RemoveOwnDrop(s.ItemId, s.Extra, s.Key);
      } else if (state == kOnShortcut) {
        DecrementShortcut(s.ItemId, s.Extra, s.Key);
      }
      if (s.Key > 1) {
        --s.Key;
        continue;
      }
      empty(bag, s);
      const char* escort = bagNo == 3 ? EscortFailureNotice(id) : nullptr;
      SystemNotice(escort ? std::string(escort) : ItemRecord(id).Name() + "损坏", 2);
    }
  }
  TBag& bag5 = Bags[5];
  for (int32_t i = 0; i < bag5.Length; ++i) {
    TBagSlot& s = bag5.Slots[static_cast<size_t>(i)];
    if (s.ItemId == 0 || s.Key == kNeverWearsKey) continue;
    if (s.Key > 1) {
      --s.Key;
      continue;
    }
    const uint16_t id = s.ItemId;
    empty(bag5, s);
    if (IsBag5EscortItem(id)) SystemNotice("保护雇主失败！", 2);
    ExpiryNotice(id);
  }
}

void Tqo_Role::SpoilItems(uint32_t n) {
  for (int32_t bagNo : {4, 5}) {
    TBag& bag = Bags[static_cast<size_t>(bagNo)];
    for (int32_t i = 0; i < bag.Length; ++i) {
      TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      if (s.ItemId == 0 || s.Key == kNeverWearsKey) continue;
      if (s.Key > n) {
        s.Key = static_cast<uint8_t>(s.Key - n);
        continue;
      }
      const uint16_t id = s.ItemId;
      s = TBagSlot{};
      --bag.ItemCount;
      --TotalItemCount;
      if (bagNo == 4) {
        SystemNotice(ItemRecord(id).Name() + "腐坏", 2);
      } else {
        if (IsBag5EscortItem(id)) SystemNotice("保护雇主失败！", 2);
        ExpiryNotice(id);
      }
    }
  }
  CompactBags();
  Tqo_Man* own = OwnFigure();
  if (own && own->Horse && EscortValueA >= 5 && EscortValueA <= 9999999) EscortValueA -= 4;
}

void Tqo_Role::ApplyWear(uint16_t itemId, int16_t extra, uint8_t newKey, uint8_t oldKey) {
  const TItemRecord& record = ItemRecord(itemId);
  const std::string name = record.Name();
  if (newKey >= 1 && newKey <= 5) {
    SystemNotice(name + " 快要损坏", 1);
    ItemChatLine(name + " 快要损坏");
  }
  bool matched = false;
  for (int32_t place = 1; place <= kEquipmentPlaces && !matched; ++place) {
    TRoleEquipment& e = Equipment[static_cast<size_t>(place)];
    if (e.State == kEquipPending || e.ItemId != itemId || static_cast<int16_t>(e.Extra) != extra || e.Key != oldKey)
      continue;
    if (newKey == 0) e.ItemId = 0;
    else e.Key = newKey;
    matched = true;
  }
  const int32_t bagNo = BagOfItem(itemId);
  if (!matched && (bagNo == 1 || bagNo == 2)) {
    TBag& bag = Bags[static_cast<size_t>(bagNo)];
    for (int32_t i = 0; i < bag.Length && !matched; ++i) {
      TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      if (s.ItemId != itemId || s.Extra != extra || s.Key != oldKey || (s.State & kRoleWearStateBits) != kTakenOff) continue;
      matched = true;
      if (newKey != 0) {
        s.Key = newKey;
        continue;
      }
      s.ItemId = 0;
      s.Extra = 0;
      s.Key = 0;
      s.State = 0;
      --bag.ItemCount;
      --TotalItemCount;
    }
  }
  if (!matched || newKey != 0) return;
  const bool inBattle = VH_Fight != nullptr;
  SystemNotice("!$*!" + name + "损坏", 2);
  ItemChatLine(name + (inBattle ? " 在战斗中损坏" : "损坏"));
  const uint8_t place = record.EquipPlace();
  if (Tqo_Man* own = OwnFigure()) own->ClearCharacterPiece(place);
  if (inBattle && place == 6) VH_Fight->AssignSkillsToButtons();
}
