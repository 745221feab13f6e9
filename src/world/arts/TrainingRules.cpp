#include "world/arts/TrainingRules.h"

#include <algorithm>
#include <iterator>

#include "text/StringConstants.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

const std::array<TStoneWallCopyRow, 15> StoneWallCopyTable = {{
    {10, 58184, {1050, 1051, 1052, 1053}},
    {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}},
    {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}},
    {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}},
    {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}},
    {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}},
    {21, 64806, {2130, 2131, 2132, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}},
    {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}},
}};

namespace training_rules {

constexpr int32_t kCap200Arts[] = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                   2311, 2514, 2623, 2727, 3207, 3314, 3613};
constexpr int32_t kCap100Arts[] = {1051, 1127, 1215, 1336, 1524, 1912, 2312, 2515, 2624, 3208, 3311, 3614};

constexpr int32_t kBasicClasses = 15;
constexpr int32_t kInnerClass = 6, kBodyClass = 8, kDodgeClass = 13, kParryClass = 14;
constexpr int32_t kStabClass = 7, kFistClass = 12;
constexpr size_t kWeaponPlace = 6;
constexpr uint16_t kFirstAttributeWeapon = 15901, kLastAttributeWeapon = 15906;
// The weapons whose holder may still train the stab and fist classes.
constexpr uint16_t kFirstFreeHandWeapon = 18000, kLastFreeHandWeapon = 18999;
constexpr uint16_t kRatioWaiver = 40787;  // spares the basic-skill ratio and the experience test
constexpr int32_t kRatioFreeLevel = 195;
constexpr const char* kWrongWeapon = "练习武功必须搭配相对应的武器";
constexpr const char* kNoBasicSkill = "无符合的基本武功";
constexpr const char* kShortOfCombat = "实战经验不足";

template <size_t N>
bool Listed(const int32_t (&ids)[N], int32_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The basic skill of a class; a class without one reads as untrained.
TBasicSkill BasicOf(const Tqo_Role& role, int32_t basicClass) {
  if (basicClass < 1 || basicClass > kBasicClasses) return {};
  return role.BasicSkills[static_cast<size_t>(basicClass - 1)];
}

bool Untrained(const Tqo_Role& role, int32_t basicClass) {
  const TBasicSkill b = BasicOf(role, basicClass);
  return b.Level == 0 && b.Exp == 0;
}

std::string ClassShortfall(int32_t basicClass) {
  return std::string(TextAt(BasicSkillNames, basicClass - 1)) + "等级不足";
}

}  // namespace training_rules

const TStoneWallCopyRow* StoneWallCopyRowOf(int32_t profession) {
  for (const TStoneWallCopyRow& row : StoneWallCopyTable)
    if (row.Profession == profession) return &row;
  return nullptr;
}

int32_t TrainingLevelCap(int32_t skill) {
  using namespace training_rules;
  if (Listed(kCap200Arts, skill)) return 200;
  if (Listed(kCap100Arts, skill)) return 100;
  return 0;
}

int32_t HeldWeaponClass(uint16_t item, uint8_t category) {
  using namespace training_rules;
  constexpr int32_t kAttributeWeaponClasses[] = {8, 1, 2, 3, 4, 5};
  if (item >= kFirstAttributeWeapon && item <= kLastAttributeWeapon)
    return kAttributeWeaponClasses[item - kFirstAttributeWeapon];
  switch (category) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 5;
    case 4: return 2;
    case 5: return 4;
    default: return category;
  }
}

int64_t TrainingCombatNeeded(int32_t level) { return int64_t{5} * level * level; }

std::vector<int32_t> TrainingClassesOf(int32_t skill) {
  constexpr int32_t kFirstClassByte = 7, kClassBytes = 3;
  std::vector<int32_t> classes;
  if (!KFManager) return classes;
  const int32_t index = KFManager->SkillIndexOf(skill);
  if (index == -1) return classes;
  constexpr int32_t kFirstServerArt = 10000;
  if (skill > 0 && skill < kFirstServerArt) {
    const uint8_t* record = KFManager->AttributeRecord(index);
    if (!record) return classes;
    for (int32_t i = 0; i < kClassBytes; ++i)
      if (record[kFirstClassByte + i] != 0) classes.push_back(record[kFirstClassByte + i]);
  } else if (SkillIdDigits(skill) == 5) {
    classes.push_back(index + 1);
  }
  return classes;
}

TTrainingClassChoice ChooseTrainingClass(const Tqo_Role& role, const std::vector<int32_t>& classes) {
  using namespace training_rules;
  if (classes.empty()) return {};
  const uint16_t weapon = role.Equipment[kWeaponPlace].ItemId;
  if (weapon == 0) {
    // Bare-handed, the last class alone decides whether a weapon is needed.
    const int32_t last = classes.back();
    if (last >= 1 && last <= 5) return {0, kWrongWeapon};
    for (int32_t c : classes)
      if (c > 5 && !Untrained(role, c)) return {c, {}};
    return {0, kNoBasicSkill};
  }
  const int32_t held = HeldWeaponClass(weapon, ItemRecord(weapon).Kind());
  const bool freeHand =
      (weapon >= kFirstFreeHandWeapon && weapon <= kLastFreeHandWeapon) || weapon == kFirstAttributeWeapon;
  if (!freeHand && std::any_of(classes.begin(), classes.end(), [](int32_t c) { return c == kStabClass || c == kFistClass; }))
    return {0, kWrongWeapon};
  // The refusal follows the last class passed over: one the held weapon
  // does not fit, or one without a basic skill.
  bool lastWasMismatch = false;
  for (int32_t c : classes) {
    if (Untrained(role, c)) {
      lastWasMismatch = false;
      continue;
    }
    if (c < 6 && c != held) {
      lastWasMismatch = true;
      continue;
    }
    return {c, {}};
  }
  return {0, lastWasMismatch ? kWrongWeapon : kNoBasicSkill};
}

std::string TrainingClassShortfall(const Tqo_Role& role, int32_t basicClass, int32_t level) {
  using namespace training_rules;
  const int16_t equipped =
      basicClass >= 1 && basicClass <= kBasicClasses ? role.EquippedArts[static_cast<size_t>(basicClass - 1)] : 0;
  if (equipped == 0) return "必须先装备该武功才可以练习";
  if (role.CheckItemCount(kRatioWaiver, 0, 1)) return {};
  // level / 3 > basic / 2 as real numbers, exactly: 2 level > 3 basic.
  const int64_t basic = BasicOf(role, basicClass).Level;
  if (level < kRatioFreeLevel && int64_t{2} * level > 3 * basic) return "基本武功等级不足";
  if (int64_t{role.CombatExp} < TrainingCombatNeeded(level)) return kShortOfCombat;
  return {};
}

TRequirementShortfall TrainingRequirementShortfall(const Tqo_Role& role, int32_t kind, int32_t skill,
                                                   int64_t onlineCounter) {
  using namespace training_rules;
  const int64_t combat = role.CombatExp;
  const auto basicLevel = [&role](int32_t c) { return BasicOf(role, c).Level; };
  if (kind == 1) {
    if (role.MaxEssence < 888) return {"精最大值不够喔"};
    if (role.MaxQi < 8888) return {"气最大值不够喔"};
    if (role.MaxSpirit < 888) return {"神最大值不够喔"};
    if (combat < 10000000) return {kShortOfCombat};
    if (role.SectSkillLevel < 100) return {"门派技能等级不足"};
    if (basicLevel(kInnerClass) < 100) return {"基本内功等级不足"};
    for (int32_t c : {kBodyClass, kParryClass, kDodgeClass})
      if (basicLevel(c) < 100) return {ClassShortfall(c)};
    return {};
  }
  if (kind != 2) return {};
  constexpr int32_t kFreeArts[] = {3862, 3801};
  if (Listed(kFreeArts, skill)) return {};
  if (skill == 2203) {
    if (basicLevel(kInnerClass) < 100) return {"基本内功等级不足"};
    if (basicLevel(kParryClass) < 100) return {"拆招卸力等级不足"};
    if (combat < 1500000) return {kShortOfCombat};
    if (basicLevel(kDodgeClass) < 100) return {"闪躲踪跃等级不足"};
    return {};
  }
  constexpr int32_t kOnlineTimeArt = 3972;
  constexpr int64_t kOnlineUnitSeconds = 75, kSecondsPerHour = 3600, kOnlineHoursNeeded = 1500;
  if (skill == kOnlineTimeArt && onlineCounter * kOnlineUnitSeconds / kSecondsPerHour < kOnlineHoursNeeded)
    return {"你在线时间还不够喔！", true};
  if (role.Concentration < 20) return {"定力不足"};
  if (role.Agility < 25) return {"机敏不足"};
  if (basicLevel(kInnerClass) < 100) return {"基本内功等级不足"};
  if (combat < 4000000) return {kShortOfCombat};
  if (role.Worldliness < 27000) return {"江湖历练不足"};
  return {};
}
