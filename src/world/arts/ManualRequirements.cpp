#include "world/arts/ManualRequirements.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/model/TVH_Fight.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "world/role/Tqo_Role.h"

namespace manual_requirements {

constexpr const char* kInBattle = "战斗中不能使用此物品";
constexpr const char* kNotMet = "『条件不合，无法使用』！";
constexpr const char* kArtsFull = "身上武功已满,不能习得";
constexpr const char* kShort = "条件不足";

constexpr int64_t kUnitsPerHour = 48;
constexpr int64_t kManualOnlineUnits = 4500 * kUnitsPerHour;  // 216000
constexpr int64_t kArtBookOnlineUnits = 4000 * kUnitsPerHour;  // 192000
constexpr uint8_t kSectSkillNeeded = 100;
// The art-slot limit before the activity message replaces it.
constexpr uint16_t kArtSlotsAtCreation = 16;

// The basic skills the rules read, by their place in the role's table.
constexpr size_t kBlade = 0, kSpear = 1, kSword = 2, kWhip = 3, kStaff = 4, kInner = 5, kStab = 6, kFist = 11,
                 kParry = 13;

bool InBattle() { return VH_Fight != nullptr; }

int64_t OnlineUnits() { return Session ? Session->OnlineCounter : 0; }

// --- Values a row asks -----------------------------------------------------------------------

enum class TValue : uint8_t {
  None,
  Strength,
  Agility,
  Courage,
  Comprehension,
  Fortune,
  Composure,
  Constitution,
  Combat,
  World,
  Blade,
  Spear,
  Sword,
  Whip,
  Staff,
  Stab,
  Fist,
  Castrated,
};

uint32_t ValueOf(const Tqo_Role& r, TValue v) {
  switch (v) {
    case TValue::None: return 0;
    case TValue::Strength: return r.ArmStrength;
    case TValue::Agility: return r.Agility;
    case TValue::Courage: return r.Courage;
    case TValue::Comprehension: return r.Comprehension;
    case TValue::Fortune: return r.Fortune;
    case TValue::Composure: return r.Concentration;
    case TValue::Constitution: return r.Constitution;
    case TValue::Combat: return r.CombatExp;
    case TValue::World: return r.Worldliness;
    case TValue::Blade: return r.BasicSkills[kBlade].Level;
    case TValue::Spear: return r.BasicSkills[kSpear].Level;
    case TValue::Sword: return r.BasicSkills[kSword].Level;
    case TValue::Whip: return r.BasicSkills[kWhip].Level;
    case TValue::Staff: return r.BasicSkills[kStaff].Level;
    case TValue::Stab: return r.BasicSkills[kStab].Level;
    case TValue::Fist: return r.BasicSkills[kFist].Level;
    case TValue::Castrated: return r.Castrated == 1 ? 1 : 0;
  }
  return 0;
}

// A minimum, or with AtMost a maximum.
struct TNeed {
  TValue What = TValue::None;
  uint32_t Value = 0;
  bool AtMost = false;
};
using TNeeds = std::array<TNeed, 8>;  // unused places are None

constexpr TNeed Most(TValue what, uint32_t value) { return {what, value, true}; }

bool Meets(const Tqo_Role& r, const TNeeds& needs) {
  return std::all_of(needs.begin(), needs.end(), [&r](const TNeed& n) {
    if (n.What == TValue::None) return true;
    const uint32_t v = ValueOf(r, n.What);
    return n.AtMost ? v <= n.Value : v >= n.Value;
  });
}

using V = TValue;

// --- Ultimate-art prerequisites --------------------------------------------------------------

struct TSkillNeed {
  uint16_t Skill;
  uint16_t Level;
};
using TSkillNeeds = std::span<const TSkillNeed>;

bool HeldAtLevel(const TSkillNeed& n) { return HasSkillAtLevel(n.Skill, n.Level); }
bool AllHeld(TSkillNeeds needs) { return std::all_of(needs.begin(), needs.end(), HeldAtLevel); }
bool AnyHeld(TSkillNeeds needs) { return std::any_of(needs.begin(), needs.end(), HeldAtLevel); }

// All of Every and one of Any (an empty list holds); with EitherList the
// two lists are alternatives instead.
struct TArtCondition {
  TSkillNeeds Every;
  TSkillNeeds Any;
  bool EitherList = false;
};

bool Holds(const TArtCondition& c) {
  if (c.EitherList) return (!c.Every.empty() && AllHeld(c.Every)) || (!c.Any.empty() && AnyHeld(c.Any));
  return AllHeld(c.Every) && (c.Any.empty() || AnyHeld(c.Any));
}

enum class TSect : uint8_t { None, Needed, NeededFor33 };

struct TPrerequisite {
  uint16_t Skill;
  std::array<uint16_t, 2> Professions;  // 0 unused; both 0: every profession
  TSect Sect;
  TArtCondition Tier1;
  TArtCondition Tier3;  // both lists empty: the same as tier 1
};

constexpr TSkillNeed k5500[] = {{2618, 180}, {2626, 200}};
constexpr TSkillNeed k5501a[] = {{3869, 180}, {1526, 200}};
constexpr TSkillNeed k5501c[] = {{3869, 180}, {1909, 180}, {1521, 180}, {1526, 200},
                                 {1527, 200}, {1914, 200}, {1523, 170}};
constexpr TSkillNeed k5502[] = {{2708, 180}, {2724, 180}, {2725, 200}, {2726, 200}};
constexpr TSkillNeed k5503a[] = {{3810, 200}};
constexpr TSkillNeed k5503c[] = {{3810, 150}};
constexpr TSkillNeed k5503any[] = {{3874, 180}, {3869, 180}, {1521, 180}, {2309, 180}, {1526, 200}, {1527, 200},
                                   {1914, 200}, {2314, 200}, {2518, 200}, {1523, 170}, {2311, 170}};
constexpr TSkillNeed k5504a[] = {{3898, 180}, {2517, 200}};
constexpr TSkillNeed k5504c[] = {{3898, 180}, {2517, 200}, {2514, 170}};
constexpr TSkillNeed k5505[] = {{3874, 180}, {3869, 180}, {1521, 180}, {2309, 180}, {1420, 180}, {1421, 180},
                                {2126, 180}, {2724, 180}, {1526, 200}, {1527, 200}, {1914, 200}, {2314, 200},
                                {2518, 200}, {1422, 200}, {1423, 200}, {2128, 200}, {2726, 200}, {4018, 200},
                                {1523, 170}, {2311, 170}, {1424, 170}};
constexpr TSkillNeed k5507a[] = {{3883, 200}, {3887, 200}};
constexpr TSkillNeed k5507c[] = {{3883, 100}, {3887, 100}};
constexpr TSkillNeed k5507any[] = {{3205, 180}, {3210, 200}, {3207, 170}};
constexpr TSkillNeed k5508[] = {{1107, 180}, {3607, 180}, {2618, 180}, {1040, 180}, {1209, 180}, {3898, 180},
                                {3800, 180}, {2605, 180}, {1210, 180}, {1054, 200}, {1129, 200}, {1217, 200},
                                {1218, 200}, {2315, 200}, {2517, 200}, {2626, 200}, {2628, 200}, {3313, 200},
                                {3616, 200}, {1050, 170}, {1125, 170}, {1214, 170}, {2514, 170}, {3613, 170}};
constexpr TSkillNeed k5509[] = {{1019, 200}};
constexpr TSkillNeed k5510beggar[] = {{2621, 80}};
constexpr TSkillNeed k5510beggarAny[] = {{2620, 180}, {2627, 200}, {2623, 170}};
constexpr TSkillNeed k5510island[] = {{4020, 200}, {3607, 180}, {2126, 180}, {2125, 180},
                                      {3616, 200}, {2128, 200}, {2129, 200}};
constexpr TSkillNeed k5521[] = {{3305, 200}};
constexpr TSkillNeed k5522[] = {{3800, 180}, {2309, 180}, {2315, 200}, {2314, 200}, {4247, 200}};
constexpr TSkillNeed k5523[] = {{2224, 180}, {2234, 180}, {2235, 200}, {2236, 200}};
constexpr TSkillNeed k5524[] = {{1040, 180}, {1054, 200}, {1050, 170}};
constexpr TSkillNeed k5525blade[] = {{3205, 180}, {3210, 200}, {4019, 200}, {3207, 170}, {3314, 170}};
constexpr TSkillNeed k5525poison[] = {{4019, 200}, {3313, 200}, {3308, 180}, {3314, 170}};
constexpr TSkillNeed k5526[] = {{1420, 180}, {1421, 180}, {1422, 200}, {1423, 200}};
constexpr TSkillNeed k5527[] = {{1107, 180}, {1129, 200}, {1125, 170}};
constexpr TSkillNeed k5528[] = {{1209, 180}, {1210, 180}, {1217, 200}, {1218, 200}, {3827, 200}};
constexpr TSkillNeed k5529[] = {{1331, 180}, {1332, 180}, {1333, 180}, {1337, 200},
                                {1338, 200}, {1339, 200}, {1334, 170}};

constexpr TArtCondition AnyOf(TSkillNeeds any) { return {{}, any, false}; }

const TPrerequisite kPrerequisites[] = {
    {5500, {26, 0}, TSect::Needed, AnyOf(k5500), {}},
    {5501, {15, 19}, TSect::Needed, AnyOf(k5501a), AnyOf(k5501c)},
    {5502, {0, 0}, TSect::None, AnyOf(k5502), {}},
    {5503, {0, 0}, TSect::None, AnyOf(k5503a), {k5503c, k5503any}},
    {5504, {25, 0}, TSect::None, AnyOf(k5504a), AnyOf(k5504c)},
    {5505, {0, 0}, TSect::None, AnyOf(k5505), {}},
    {5507, {0, 0}, TSect::None, {k5507a, k5507any, true}, {k5507c, k5507any}},
    {5508, {0, 0}, TSect::None, AnyOf(k5508), {}},
    {5509, {10, 0}, TSect::Needed, AnyOf(k5509), {}},
    {5510, {26, 0}, TSect::Needed, {k5510beggar, {}}, {k5510beggar, k5510beggarAny}},
    {5510, {21, 36}, TSect::Needed, AnyOf(k5510island), {}},
    {5521, {0, 0}, TSect::NeededFor33, AnyOf(k5521), {}},
    {5522, {23, 0}, TSect::Needed, AnyOf(k5522), {}},
    {5523, {22, 0}, TSect::Needed, AnyOf(k5523), {}},
    {5524, {10, 0}, TSect::Needed, AnyOf(k5524), {}},
    {5525, {32, 0}, TSect::Needed, AnyOf(k5525blade), {}},
    {5525, {33, 0}, TSect::Needed, AnyOf(k5525poison), {}},
    {5526, {14, 0}, TSect::Needed, AnyOf(k5526), {}},
    {5527, {11, 0}, TSect::Needed, AnyOf(k5527), {}},
    {5528, {12, 0}, TSect::Needed, AnyOf(k5528), {}},
    {5529, {13, 0}, TSect::Needed, AnyOf(k5529), {}},
};

constexpr uint16_t kStarProfession = 33;

bool SectQualifies(const TPrerequisite& p, const Tqo_Role& r) {
  const uint16_t profession = r.Profession();
  const bool anyProfession = p.Professions[0] == 0 && p.Professions[1] == 0;
  const bool named = std::any_of(p.Professions.begin(), p.Professions.end(),
                                 [profession](uint16_t code) { return code != 0 && code == profession; });
  if (!anyProfession && !named) return false;
  const bool sectSkill = r.SectSkillLevel >= kSectSkillNeeded;
  switch (p.Sect) {
    case TSect::None: return true;
    case TSect::Needed: return sectSkill;
    case TSect::NeededFor33: return profession != kStarProfession || sectSkill;
  }
  return false;
}

// --- Manuals -----------------------------------------------------------------------------------

// The manuals granting 200 for 4500 online hours alone.
constexpr uint16_t kOnlineManuals[] = {33612, 33614, 33704, 33706, 33708, 33818, 57967, 57968, 57969,
                                       57970, 57971, 57972, 57973, 57975, 57976, 57977, 57979};
constexpr uint16_t kCastrationManual = 57974;

struct TManualRow {
  uint16_t Item;
  uint16_t Art;
  TNeeds Grade200;  // with the tier-1 prerequisite
  TNeeds Grade150;  // with the tier-3 prerequisite
};

const TManualRow kManualRows[] = {
    {33613, 5524,
     {{{V::Strength, 60}, {V::Fortune, 55}, {V::Constitution, 55}, {V::World, 60000}, {V::Fist, 130}}},
     {{{V::Strength, 50}, {V::Fortune, 50}, {V::Constitution, 45}, {V::World, 60000}, {V::Fist, 130}}}},
    {33615, 5525,
     {{{V::Strength, 60}, {V::Comprehension, 50}, {V::Fortune, 35}, {V::Constitution, 40}, {V::World, 60000},
       {V::Fist, 130}}},
     {{{V::Strength, 50}, {V::Comprehension, 40}, {V::Fortune, 30}, {V::Constitution, 40}, {V::World, 60000},
       {V::Fist, 130}}}},
    {33705, 5526,
     {{{V::Strength, 60}, {V::Fortune, 50}, {V::Agility, 45}, {V::World, 45000}, {V::Sword, 130}}},
     {{{V::Strength, 55}, {V::Fortune, 40}, {V::Agility, 40}, {V::World, 45000}, {V::Sword, 130}}}},
    {33707, 5527,
     {{{V::Strength, 60}, {V::Comprehension, 50}, {V::Composure, 40}, {V::Constitution, 50}, {V::World, 60000},
       {V::Fist, 130}}},
     {{{V::Strength, 55}, {V::Comprehension, 45}, {V::Composure, 30}, {V::Constitution, 45}, {V::World, 60000},
       {V::Fist, 130}}}},
    {33709, 5528,
     {{{V::Strength, 55}, {V::Courage, 30}, {V::Fortune, 35}, {V::Agility, 60}, {V::World, 60000}, {V::Whip, 130}}},
     {{{V::Strength, 45}, {V::Courage, 20}, {V::Fortune, 30}, {V::Agility, 45}, {V::World, 60000}, {V::Whip, 130}}}},
    {33819, 5529,
     {{{V::Strength, 55}, {V::Comprehension, 30}, {V::Fortune, 35}, {V::Agility, 60}, {V::World, 60000},
       {V::Fist, 130}}},
     {{{V::Strength, 45}, {V::Comprehension, 20}, {V::Fortune, 30}, {V::Agility, 50}, {V::World, 60000},
       {V::Fist, 130}}}},
    {57978, 5522,
     {{{V::Strength, 60}, {V::Comprehension, 55}, {V::Composure, 35}, {V::Constitution, 50}, {V::World, 50000},
       {V::Spear, 130}}},
     {{{V::Strength, 55}, {V::Comprehension, 45}, {V::Composure, 30}, {V::Constitution, 50}, {V::World, 50000},
       {V::Spear, 130}}}},
    {57980, 5523,
     {{{V::Strength, 60}, {V::Fortune, 50}, {V::Constitution, 40}, {V::World, 60000}, {V::Fist, 130}}},
     {{{V::Strength, 50}, {V::Fortune, 40}, {V::Constitution, 35}, {V::World, 60000}, {V::Fist, 130}}}},
    {58668, 5508,
     {{{V::Strength, 40}, {V::Courage, 30}, {V::Fortune, 60}, {V::Agility, 45}, {V::Constitution, 30},
       {V::Combat, 80000000}, {V::World, 100000}, {V::Fist, 130}}},
     {{{V::Strength, 40}, {V::Courage, 30}, {V::Fortune, 50}, {V::Agility, 45}, {V::Constitution, 30},
       {V::Combat, 80000000}, {V::World, 100000}, {V::Fist, 130}}}},
    {58669, 5500,
     {{{V::Strength, 60}, Most(V::Comprehension, 25), {V::Fortune, 50}, {V::Constitution, 55},
       {V::Combat, 50000000}, {V::World, 50000}, {V::Fist, 130}}},
     {{{V::Strength, 50}, Most(V::Comprehension, 28), {V::Fortune, 40}, {V::Constitution, 45},
       {V::Combat, 50000000}, {V::World, 50000}, {V::Fist, 130}}}},
    {58670, 5501,
     {{{V::Courage, 35}, {V::Comprehension, 65}, {V::Fortune, 45}, {V::Composure, 35}, {V::World, 50000},
       {V::Sword, 130}}},
     {{{V::Courage, 30}, {V::Comprehension, 60}, {V::Fortune, 40}, {V::Composure, 30}, {V::World, 50000},
       {V::Sword, 130}}}},
    {58671, 5502,
     {{{V::Comprehension, 60}, {V::Fortune, 55}, {V::Composure, 35}, {V::Agility, 50}, {V::World, 50000},
       {V::Stab, 130}}},
     {{{V::Comprehension, 55}, {V::Fortune, 45}, {V::Composure, 30}, {V::Agility, 50}, {V::World, 50000},
       {V::Stab, 130}}}},
    {58672, 5510,
     {{{V::Courage, 28}, {V::Comprehension, 60}, {V::Fortune, 40}, {V::Agility, 50}, {V::Combat, 45000000},
       {V::World, 50000}, {V::Staff, 130}}},
     {{{V::Courage, 28}, {V::Comprehension, 50}, {V::Fortune, 30}, {V::Agility, 45}, {V::Combat, 45000000},
       {V::World, 50000}, {V::Staff, 130}}}},
    {58673, 5507,
     {{{V::Strength, 60}, {V::Comprehension, 50}, {V::Fortune, 35}, {V::Agility, 40}, {V::Combat, 45000000},
       {V::World, 50000}, {V::Blade, 130}}},
     {{{V::Strength, 50}, {V::Comprehension, 40}, {V::Fortune, 30}, {V::Agility, 40}, {V::Combat, 45000000},
       {V::World, 50000}, {V::Blade, 130}}}},
    {58674, 5509,
     {{{V::Strength, 55}, {V::Courage, 25}, {V::Composure, 35}, {V::Agility, 55}, {V::Combat, 45000000},
       {V::World, 50000}, {V::Whip, 130}}},
     {{{V::Strength, 45}, {V::Courage, 20}, {V::Composure, 30}, {V::Agility, 40}, {V::Combat, 45000000},
       {V::World, 50000}, {V::Whip, 130}}}},
    {58675, 5504,
     {{{V::Strength, 60}, {V::Fortune, 40}, {V::Constitution, 50}, {V::World, 48000}, {V::Fist, 125}}},
     {{{V::Strength, 50}, {V::Fortune, 40}, {V::Constitution, 45}, {V::World, 48000}, {V::Fist, 130}}}},
    {58676, 5503,
     {{{V::Castrated, 1}, {V::Courage, 30}, {V::Comprehension, 40}, {V::Agility, 50}, {V::World, 48000},
       {V::Sword, 130}}},
     {{{V::Castrated, 1}, {V::Courage, 25}, {V::Comprehension, 30}, {V::Agility, 45}, {V::World, 48000},
       {V::Sword, 130}}}},
    {58677, 5521,
     {{{V::Strength, 55}, {V::Courage, 25}, {V::Comprehension, 50}, {V::Fortune, 35}, {V::Agility, 45},
       {V::Combat, 45000000}, {V::World, 50000}, {V::Staff, 130}}},
     {{{V::Strength, 45}, {V::Courage, 25}, {V::Comprehension, 50}, {V::Fortune, 35}, {V::Agility, 45},
       {V::Combat, 45000000}, {V::World, 50000}, {V::Staff, 130}}}},
    {58678, 5505,
     {{{V::Strength, 60}, {V::Fortune, 50}, {V::Agility, 45}, {V::World, 45000}, {V::Sword, 130}}},
     {{{V::Strength, 55}, {V::Fortune, 40}, {V::Agility, 40}, {V::World, 45000}, {V::Sword, 130}}}},
};

// 58668's middle grade, asked without the prerequisite.
constexpr uint16_t kMiddleGradeManual = 58668;
const TNeeds kMiddleGrade = {{{V::Strength, 40}, {V::Courage, 33}, {V::Fortune, 60}, {V::Agility, 45},
                              {V::Constitution, 33}, {V::Combat, 80000000}, {V::World, 100000}, {V::Fist, 130}}};

// --- Display names -----------------------------------------------------------------------------

// The ultimate arts' name table and the art of each name; the names of
// 5501 and 5521 are this client's own.
struct TArtName {
  uint16_t Art;
  const char* Name;
};
constexpr TArtName kArtNames[] = {
    {5508, "野球拳"},     {5500, "降龙十八掌"}, {5501, "独孤九剑"},     {5502, "六脉神剑"},   {5510, "打狗棒法"},
    {5507, "胡家刀法"},   {5509, "金刚伏魔鞭法"}, {5504, "黯然销魂掌"}, {5503, "真．辟邪剑法"}, {5521, "星宿毒杖"},
    {5505, "金蛇剑法"},   {5522, "杨家霸王枪"}, {5523, "冰蚕掌法"},     {5524, "大金刚掌"},   {5525, "火焰刀法"},
    {5527, "太极拳奥义"}, {5528, "白蟒鞭法"},   {5529, "逍遥御风诀"},
};

// The name index of the items First..Last: Index + Step x (item - First).
struct TManualNames {
  uint16_t First, Last;
  uint8_t Index, Step;
};
constexpr TManualNames kManualNames[] = {
    {33612, 33613, 13, 0}, {33614, 33615, 14, 0}, {33706, 33707, 15, 0}, {33708, 33709, 16, 0},
    {33818, 33819, 17, 0}, {57967, 57977, 1, 1},  {57978, 57978, 11, 0}, {57979, 57980, 12, 0},
    {58668, 58678, 0, 1},
};

// --- Special-art books -------------------------------------------------------------------------

struct TSpecialBook {
  uint16_t Item;
  uint32_t Combat, World;
  bool NotCastrated;
  std::array<TSkillNeed, 3> Every;  // Skill 0 unused
  std::array<TSkillNeed, 2> Any;    // Skill 0 unused; none used: holds
  uint16_t NotHeld;                 // the art the book teaches
  TNeeds Attributes;                // the second stage
  uint16_t HeldItem;                // the third stage
};

const TSpecialBook kSpecialBooks[] = {
    {58652, 50000000, 48000, true, {{{3805, 100}, {3931, 60}, {3504, 60}}}, {}, 4023,
     {{Most(V::Comprehension, 20), {V::Fortune, 45}, {V::Constitution, 50}}}, 28206},
    {58653, 48000000, 45000, true, {}, {}, 4024, {{{V::Comprehension, 70}, {V::Fortune, 50}, {V::Constitution, 48}}},
     28207},
    {58654, 44000000, 35000, true, {}, {}, 4025, {{{V::Comprehension, 65}, {V::Constitution, 50}}}, 28208},
    {58655, 44000000, 43000, true, {{{3809, 100}}}, {}, 4026, {{{V::Courage, 35}, {V::Constitution, 50}}}, 28209},
    {58656, 45000000, 40000, true, {}, {}, 4027, {{{V::Comprehension, 60}, {V::Fortune, 50}}}, 28210},
    {58657, 45000000, 36000, true, {{{2708, 150}}}, {}, 4028,
     {{{V::Strength, 45}, {V::Fortune, 40}, {V::Composure, 40}}}, 28211},
    {58658, 38000000, 33000, false, {}, {}, 4029, {{{V::Courage, 30}, {V::Fortune, 40}, {V::Agility, 40}}}, 28212},
    {58659, 45000000, 38000, false, {}, {}, 4030, {{{V::Courage, 28}, {V::Composure, 40}}}, 28213},
    {58660, 40000000, 34000, true, {}, {}, 4031, {{{V::Strength, 45}, {V::Comprehension, 60}, {V::Constitution, 45}}},
     28214},
    {58661, 43000000, 36000, false, {}, {{{3803, 60}, {3843, 70}}}, 4032,
     {{{V::Courage, 28}, {V::Comprehension, 50}, {V::Constitution, 45}}}, 28215},
};

constexpr uint16_t kCanonBook = 58998;
constexpr uint32_t kCanonBookCombat = 100000000;
constexpr uint16_t kCanonBookArt = 3801;
constexpr uint16_t kSpecialBookInner = 130;

bool UsedNeedsHeld(std::span<const TSkillNeed> needs, bool any) {
  bool used = false, held = false;
  for (const TSkillNeed& n : needs) {
    if (n.Skill == 0) continue;
    used = true;
    const bool h = HeldAtLevel(n);
    if (!any && !h) return false;
    held = held || h;
  }
  return any ? !used || held : true;
}

bool FirstStageHolds(const TSpecialBook& b, const Tqo_Role& r) {
  return r.CombatExp >= b.Combat && r.Worldliness >= b.World && !(b.NotCastrated && r.Castrated == 1) &&
         UsedNeedsHeld(b.Every, false) && UsedNeedsHeld(b.Any, true) && !r.HasArt(b.NotHeld);
}

// --- Art books ---------------------------------------------------------------------------------

constexpr uint16_t kSwordArt = 3809, kSwordSequel = 3879;

struct TArtBookNeed {
  uint16_t Skill;
  TValue Basic;
  bool NotCastrated;
};
constexpr TArtBookNeed kArtBookNeeds[] = {
    {3827, V::Whip, true}, {4010, V::Fist, false}, {4018, V::Sword, true},  {4019, V::Blade, true},
    {4020, V::Staff, true}, {4021, V::Fist, true}, {4247, V::Spear, false},
};
constexpr uint16_t kArtBookBasic = 130;

// The two sword arts: success once their general needs hold and basic
// sword is below 100; else neither is read castrated, and the sequel
// needs the first at 100.
const char* SwordArtRefusal(const Tqo_Role& r, uint16_t skill) {
  if (r.CombatExp < 40000000 || OnlineUnits() < kArtBookOnlineUnits || r.Fortune < 30) return kShort;
  if (r.BasicSkills[kSword].Level < 100) return nullptr;
  if (r.Castrated == 1) return kShort;
  if (skill == kSwordSequel && !HasSkillAtLevel(kSwordArt, 100)) return kShort;
  return nullptr;
}

const char* OtherArtRefusal(const Tqo_Role& r, uint16_t skill) {
  if (r.CombatExp < 40000000 || r.Worldliness < 30000 || OnlineUnits() < kArtBookOnlineUnits ||
      r.BasicSkills[kInner].Level < kArtBookBasic || r.BasicSkills[kParry].Level < kArtBookBasic)
    return kShort;
  for (const TArtBookNeed& n : kArtBookNeeds) {
    if (n.Skill != skill) continue;
    if (ValueOf(r, n.Basic) < kArtBookBasic || (n.NotCastrated && r.Castrated == 1)) return kShort;
  }
  return nullptr;
}

}  // namespace manual_requirements

// The namespace is opened inside each routine: in a unity build a file-wide
// using-directive would reach the files compiled after this one.

bool HasSkillAtLevel(int32_t skill, uint16_t level) {
  using namespace manual_requirements;
  if (!Role || skill <= 0 || skill > UINT16_MAX) return false;
  return std::any_of(Role->Arts.begin(), Role->Arts.end(), [skill, level](const TArt& a) {
    return a.SkillId != 0 && a.SkillId == skill && a.Level >= level;
  });
}

bool UltimateSkillPrerequisite(int32_t skill, uint8_t tier) {
  using namespace manual_requirements;
  if (!Role || (tier != 1 && tier != 3)) return false;
  for (const TPrerequisite& p : kPrerequisites) {
    if (p.Skill != skill || !SectQualifies(p, *Role)) continue;
    const bool sameAsTier1 = p.Tier3.Every.empty() && p.Tier3.Any.empty();
    if (Holds(tier == 1 || sameAsTier1 ? p.Tier1 : p.Tier3)) return true;
  }
  return false;
}

int32_t SecretManualLevel(int32_t item) {
  using namespace manual_requirements;
  if (!Role) return 0;
  const Tqo_Role& r = *Role;
  const bool onlineManual = std::find(std::begin(kOnlineManuals), std::end(kOnlineManuals), item) !=
                            std::end(kOnlineManuals);
  if (onlineManual || (item == kCastrationManual && r.Castrated == 1))
    return OnlineUnits() >= kManualOnlineUnits ? 200 : 0;
  const auto row = std::find_if(std::begin(kManualRows), std::end(kManualRows),
                                [item](const TManualRow& m) { return m.Item == item; });
  if (row == std::end(kManualRows)) return 0;
  if (Meets(r, row->Grade200) && UltimateSkillPrerequisite(row->Art, 1)) return 200;
  if (item == kMiddleGradeManual && Meets(r, kMiddleGrade)) return 180;
  if (Meets(r, row->Grade150) && UltimateSkillPrerequisite(row->Art, 3)) return 150;
  return 0;
}

std::string SecretManualArtName(int32_t item) {
  using namespace manual_requirements;
  for (const TManualNames& n : kManualNames) {
    if (item < n.First || item > n.Last) continue;
    const size_t index = n.Index + static_cast<size_t>(n.Step) * static_cast<size_t>(item - n.First);
    return index < std::size(kArtNames) ? kArtNames[index].Name : std::string();
  }
  return {};
}

std::string SpecialArtItemRequirementText(int32_t item) {
  using namespace manual_requirements;
  if (InBattle()) return kInBattle;
  if (!Role) return kNotMet;
  const Tqo_Role& r = *Role;
  if (item == kCanonBook)
    return r.CombatExp >= kCanonBookCombat && !r.HasArt(kCanonBookArt) ? std::string() : kNotMet;
  const auto book = std::find_if(std::begin(kSpecialBooks), std::end(kSpecialBooks),
                                 [item](const TSpecialBook& b) { return b.Item == item; });
  if (book == std::end(kSpecialBooks)) return kNotMet;
  if (!FirstStageHolds(*book, r) || r.BasicSkills[kInner].Level < kSpecialBookInner) return kNotMet;
  if (Meets(r, book->Attributes) || r.CheckItemCount(book->HeldItem, 0, 1)) return {};
  return kNotMet;
}

std::string LearnArtRequirementText(int32_t skill) {
  using namespace manual_requirements;
  if (!Role) return kShort;
  const Tqo_Role& r = *Role;
  const int32_t used = static_cast<int32_t>(
      std::count_if(r.Arts.begin(), r.Arts.end(), [](const TArt& a) { return a.SkillId != 0; }));
  const int32_t limit = ControlBarState ? ControlBarState->MaxMartialArts : kArtSlotsAtCreation;
  if (used >= limit) return kArtsFull;  // told before "already held" when both apply
  if (HasSkillAtLevel(skill, 0)) return "身上已有此套武学";
  if (skill <= 0 || skill > UINT16_MAX) return kShort;
  const auto id = static_cast<uint16_t>(skill);
  const char* refusal = id == kSwordArt || id == kSwordSequel ? SwordArtRefusal(r, id) : OtherArtRefusal(r, id);
  return refusal ? refusal : std::string();
}

std::string ArtSlotsFullText() {
  using namespace manual_requirements;
  if (!Role) return kArtsFull;
  const bool full = std::all_of(Role->Arts.begin(), Role->Arts.end(), [](const TArt& a) { return a.SkillId != 0; });
  return full ? kArtsFull : std::string();
}
