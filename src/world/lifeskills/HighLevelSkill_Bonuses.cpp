// The advanced equipment bonus totals of the own character and their panel
// in the inventory window.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace highlevelskill_bonuses {

constexpr uint8_t kTransferClassGraded = 11;
constexpr uint8_t kFirstArmourKind = 10, kLastArmourKind = 17;
constexpr int32_t kParryClass = 14;  // 拆招卸力: the second designated art
constexpr size_t kEightTotals = 8;

// The two seven-piece sets.
constexpr std::array<uint16_t, 7> kFirstSet = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
constexpr std::array<uint16_t, 7> kSecondSet = {20083, 22092, 23044, 24041, 25081, 26096, 27170};
// Worn, these end the ice grade bits' sum.
constexpr std::array<uint16_t, 6> kIceStoppers = {11179, 12180, 13104, 14094, 15118, 18119};

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Add(std::array<int32_t, 10>& totals, size_t index, int64_t amount) {
  totals[index] = Saturate(int64_t{totals[index]} + amount);
}

void AddDefenceTriple(std::array<int32_t, 10>& totals, int64_t amount) {
  for (int32_t s = 1; s <= 3; ++s) Add(totals, Tmek_HighLevelSkill::SeriesDefence(s), amount);
}

void AddAttackTriple(std::array<int32_t, 10>& totals, int64_t amount) {
  for (int32_t s = 1; s <= 3; ++s) Add(totals, Tmek_HighLevelSkill::SeriesAttack(s), amount);
}

// One effect pair into the first eight totals.
void AddEffect(std::array<int32_t, 10>& totals, int32_t code, int64_t value) {
  switch (code) {
    case 47: return Add(totals, Tmek_HighLevelSkill::kPlainAttack, value);
    case 48: return Add(totals, Tmek_HighLevelSkill::kPlainDefence, value);
    case 2101: return Add(totals, Tmek_HighLevelSkill::SeriesAttack(1), value);
    case 2102: return Add(totals, Tmek_HighLevelSkill::SeriesDefence(1), value);
    case 2201: return Add(totals, Tmek_HighLevelSkill::SeriesAttack(2), value);
    case 2202: return Add(totals, Tmek_HighLevelSkill::SeriesDefence(2), value);
    case 2301: return Add(totals, Tmek_HighLevelSkill::SeriesAttack(3), value);
    case 2302: return Add(totals, Tmek_HighLevelSkill::SeriesDefence(3), value);
    case 2401:
    case 2601: return AddAttackTriple(totals, value);
    case 2402:
    case 2602: return AddDefenceTriple(totals, value);
    default: return;
  }
}

bool Wears(const Tqo_Role& role, uint16_t item) {
  for (int32_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place)
    if (role.Equipment[static_cast<size_t>(place)].ItemId == item) return true;
  return false;
}

bool WearsFullSet(const Tqo_Role& role, const std::array<uint16_t, 7>& set) {
  return std::all_of(set.begin(), set.end(), [&](uint16_t item) { return Wears(role, item); });
}

bool Holds(uint16_t item) { return Role->CheckItemCount(item, 0, 1); }

// A stone's series and amount: 1-3 the series by 5; `high` adds 4-6, the
// series by 15 (the first stone).
bool StoneAmount(int32_t stone, bool high, int32_t& series, int32_t& amount) {
  if (stone >= 1 && stone <= 3) return series = stone, amount = 5, true;
  if (high && stone >= 4 && stone <= 6) return series = stone - 3, amount = 15, true;
  return false;
}

std::string PadRight(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string PadLeft(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string SeriesText(const char* label, int64_t value) {
  return PadRight(label, 4) + PadLeft(std::to_string(value), 4);
}

std::string PlainText(const char* label, int64_t value) {
  return PadRight(label, 2) + PadLeft(std::to_string(value), 5);
}

struct TPanelLayout {
  int32_t AttackY, DefenceY, PlainY, IceY;
};

constexpr int32_t kSeriesX[3] = {82, 154, 227};
constexpr uint16_t kSeriesColour[3] = {31, 0xFFFF, 2016};
constexpr int32_t kAttackX = 320, kDefenceX = 387, kIceAttackX = 82, kIceDefenceX = 154;
constexpr uint16_t kAttackColour = 0xF800, kDefenceColour = 0xFFE0, kIceColour = 2047;
constexpr int32_t kIceBoxWidth = 150;
constexpr int32_t kFont16 = 0;  // the small font: 16 pixels high

}  // namespace highlevelskill_bonuses

Tmek_HighLevelSkill::Tmek_HighLevelSkill() {
  Tqo_Role::BonusSumsHook = [this] { RecomputeBonuses(); };
}

Tmek_HighLevelSkill::~Tmek_HighLevelSkill() { Tqo_Role::BonusSumsHook = nullptr; }

void Tmek_HighLevelSkill::SumEquipmentBonuses(uint8_t removeFlag) {
  namespace b = highlevelskill_bonuses;
  std::fill(Totals.begin(), Totals.begin() + b::kEightTotals, 0);
  if (!Role) return;
  for (int32_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place) {
    const TRoleEquipment& e = Role->Equipment[static_cast<size_t>(place)];
    if (e.ItemId == 0 || SpecialItemClass(e.ItemId) == 1) continue;
    const TItemRecord* record = FindItemRecord(e.ItemId);
    if (!record) continue;
    for (int n = 1; n <= 3; ++n) b::AddEffect(Totals, record->EffectType(n), record->EffectValue(n));
    if (record->TransferClass() == b::kTransferClassGraded) ApplyGradeBits(e.ItemId, e.Extra, removeFlag);
  }
  if (b::WearsFullSet(*Role, b::kFirstSet)) b::AddDefenceTriple(Totals, 400);
  if (b::WearsFullSet(*Role, b::kSecondSet)) b::AddDefenceTriple(Totals, 30);
  for (int32_t s = 1; s <= 3; ++s)
    if (b::Holds(static_cast<uint16_t>(58395 + s))) b::Add(Totals, SeriesDefence(s), 100);
  constexpr struct {
    uint16_t Item;
    int32_t Amount;
  } kHeldTriples[] = {{58404, 200}, {58405, 250}, {58406, 300}};
  for (const auto& h : kHeldTriples)
    if (b::Holds(h.Item)) b::AddDefenceTriple(Totals, h.Amount);
  AddSkillAndTimerBonuses();
}

void Tmek_HighLevelSkill::ApplyGradeBits(uint16_t itemId, uint16_t grade, uint8_t removeFlag) {
  namespace b = highlevelskill_bonuses;
  const TItemRecord* record = FindItemRecord(itemId);
  if (!record) return;
  const uint8_t kind = record->Kind();
  const bool weapon = kind < b::kFirstArmourKind;
  if (!weapon && kind > b::kLastArmourKind) return;
  const int64_t sign = removeFlag == 1 ? -1 : 1;
  const auto series = [&](int32_t s, int32_t amount) {
    b::Add(Totals, weapon ? SeriesAttack(s) : SeriesDefence(s), sign * amount);
  };
  const int32_t depth = (grade >> 2) & 3;
  const int32_t stones[3] = {(grade >> 12) & 0xF, (grade >> 8) & 0xF, (grade >> 4) & 0xF};
  for (int32_t n = 0; n < depth; ++n) {
    int32_t s = 0, amount = 0;
    if (b::StoneAmount(stones[n], n == 0, s, amount)) {
      series(s, amount);
    } else if (n == 2 && weapon && stones[n] >= 6 && stones[n] <= 8) {
      s = stones[n] - 5;
      b::Add(Totals, SeriesAttack(s), sign * 20);
      b::Add(Totals, SeriesDefence(s), sign * 100);
    }
  }
  if (removeFlag == 1)
    for (size_t i = 0; i < 6; ++i) Totals[i] = std::max(Totals[i], 0);
}

void Tmek_HighLevelSkill::AddSkillAndTimerBonuses() {
  namespace b = highlevelskill_bonuses;
  if (!Role) return;
  const uint16_t parry = static_cast<uint16_t>(Role->EquippedArts[b::kParryClass - 1]);
  if (parry == 3827 || parry == 4010 || (parry >= 4018 && parry <= 4021) || parry == 4247) {
    const int32_t level = Role->SkillLevel(parry);
    if (level > 100) b::AddDefenceTriple(Totals, (level - 101) / 2 + 1);
  }
  const uint16_t inner = static_cast<uint16_t>(Role->TickedInnerForce());
  if (inner == 2202 || inner == 3843 || (inner >= 4023 && inner <= 4032))
    b::AddDefenceTriple(Totals, Role->SkillLevel(inner));
  for (int32_t s = 1; s <= 3; ++s) {
    if (BoostTimers[static_cast<size_t>(s - 1)] != 0) b::Add(Totals, SeriesDefence(s), 200);
    b::Add(Totals, SeriesDefence(s), int64_t{BaseBonusLevels[static_cast<size_t>(s - 1)]} * 100);
  }
}

void Tmek_HighLevelSkill::SumSpecialBonuses() {
  namespace b = highlevelskill_bonuses;
  Totals[kIceAttack] = 0;
  Totals[kIceDefence] = 0;
  if (!Role) return;
  for (int32_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place) {
    const TRoleEquipment& e = Role->Equipment[static_cast<size_t>(place)];
    const TItemRecord* record = e.ItemId != 0 ? FindItemRecord(e.ItemId) : nullptr;
    if (!record) continue;
    for (int n = 1; n <= 3; ++n) {
      const int32_t code = record->EffectType(n);
      if (code == 2501 || code == 2601) b::Add(Totals, kIceAttack, record->EffectValue(n));
      if (code == 2502 || code == 2602) b::Add(Totals, kIceDefence, record->EffectValue(n));
    }
  }
  if (b::Holds(37147)) b::Add(Totals, kIceDefence, 100);
  if (BoostTimers[3] != 0) b::Add(Totals, kIceDefence, 200);
  constexpr int32_t kIceWeaponPlace = 6;
  for (int32_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place) {
    const TRoleEquipment& e = Role->Equipment[static_cast<size_t>(place)];
    if (e.ItemId == 0) continue;
    const int32_t special = SpecialItemClass(e.ItemId);
    if (special >= 1 && special <= 3) continue;
    if (std::find(b::kIceStoppers.begin(), b::kIceStoppers.end(), e.ItemId) != b::kIceStoppers.end()) return;
    const size_t target = place == kIceWeaponPlace ? kIceAttack : kIceDefence;
    const int32_t first = (e.Extra >> 12) & 0xF, second = (e.Extra >> 8) & 0xF, third = (e.Extra >> 4) & 0xF;
    if (first == 11) b::Add(Totals, target, 5);
    if (first == 12) b::Add(Totals, target, 15);
    if (second == 12) b::Add(Totals, target, 5);
    if (third == 11) b::Add(Totals, target, 5);
    if (third == 12 && place == kIceWeaponPlace) {
      b::Add(Totals, kIceAttack, 20);
      b::Add(Totals, kIceDefence, 100);
    }
  }
  b::Add(Totals, kIceDefence, int64_t{BaseBonusLevels[3]} * 50);
}

// Taking an item off recomputes with flag 0 as well: the sum starts from
// the places as they are, so flag 1 would subtract the stones of the items
// still worn instead of leaving out the one taken off.
void Tmek_HighLevelSkill::RecomputeBonuses() {
  SumEquipmentBonuses(0);
  SumSpecialBonuses();
}

bool Tmek_HighLevelSkill::IsHeldBonusItem(uint16_t itemId) {
  return itemId == 37147 || (itemId >= 58396 && itemId <= 58398) || (itemId >= 58404 && itemId <= 58406);
}

void Tmek_HighLevelSkill::SetBaseBonusLevels(const std::string& pairs) {
  for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
    const uint8_t number = static_cast<uint8_t>(pairs[at]);
    if (number >= 1 && number <= BaseBonusLevels.size())
      BaseBonusLevels[number - 1u] = static_cast<uint8_t>(pairs[at + 1]);
  }
}

int32_t Tmek_HighLevelSkill::SkillLevelBonus(uint16_t skillId) {
  const int32_t level = Role ? Role->SkillLevel(skillId) : 0;
  const bool high = skillId == 4127 || skillId == 4130;
  constexpr struct {
    int32_t Low, High, Bonus, HighBonus;
  } kBands[] = {{70, 100, 50, 150}, {101, 130, 70, 210}, {131, 160, 80, 240}, {161, 199, 90, 270}, {200, 200, 100, 300}};
  for (const auto& band : kBands)
    if (level >= band.Low && level <= band.High) return high ? band.HighBonus : band.Bonus;
  return 0;
}

void Tmek_HighLevelSkill::DrawBonusPanel(const platform::Surface16& target, int32_t left, int32_t top, uint8_t page,
                                         uint8_t buttonVisible) const {
  namespace b = highlevelskill_bonuses;
  if (!Role) return;
  static constexpr const char* kAttackLabels[3] = {"日攻", "月攻", "星攻"};
  static constexpr const char* kDefenceLabels[3] = {"日防", "月防", "星防"};
  int64_t attack = Role->Attack, defence = Role->Defence;
  std::array<int64_t, 3> defenceSeries{};
  for (int32_t s = 1; s <= 3; ++s) defenceSeries[static_cast<size_t>(s - 1)] = Totals[SeriesDefence(s)];
  if (VH_Fight) {
    // The own fighter's formation, once it stands, adds to what it shows.
    const Human& own = VH_Fight->sideA[0];
    if (own.formationFormed != 0) {
      const int64_t level = own.formationLevel;
      if (own.formationCode == 412701) defence += SkillLevelBonus(4127) + 3 * level;
      if (own.formationCode == 412801)
        for (int64_t& v : defenceSeries) v += SkillLevelBonus(4128) + level;
      if (own.formationCode == 413001) attack += SkillLevelBonus(4130) + 3 * level;
    }
  }
  const b::TPanelLayout layout = page == 1        ? b::TPanelLayout{75, 103, 316, 316}
                                 : buttonVisible ? b::TPanelLayout{82, 110, 361, 338}
                                                 : b::TPanelLayout{338, 366, 361, 110};
  for (size_t i = 0; i < 3; ++i) {
    const int32_t x = left + b::kSeriesX[i];
    DrawWidgetText(target, b::kFont16, x, top + layout.AttackY,
                   b::SeriesText(kAttackLabels[i], Totals[SeriesAttack(static_cast<int32_t>(i) + 1)]),
                   b::kSeriesColour[i], 0, true);
    DrawWidgetText(target, b::kFont16, x, top + layout.DefenceY, b::SeriesText(kDefenceLabels[i], defenceSeries[i]),
                   b::kSeriesColour[i], 0, true);
  }
  DrawWidgetText(target, b::kFont16, left + b::kAttackX, top + layout.PlainY, b::PlainText("攻", attack),
                 b::kAttackColour, 0, true);
  DrawWidgetText(target, b::kFont16, left + b::kDefenceX, top + layout.PlainY, b::PlainText("防", defence),
                 b::kDefenceColour, 0, true);
  DrawWidgetText(target, b::kFont16, left + b::kIceAttackX, top + layout.IceY,
                 std::string("冰攻") + std::to_string(Totals[kIceAttack]), b::kIceColour, 0, true, b::kIceBoxWidth);
  DrawWidgetText(target, b::kFont16, left + b::kIceDefenceX, top + layout.IceY,
                 std::string("冰防") + std::to_string(Totals[kIceDefence]), b::kIceColour, 0, true, b::kIceBoxWidth);
}
