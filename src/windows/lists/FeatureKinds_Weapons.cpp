// The weapon kinds: the nurtured weapon's category (5), attributes (6) and
// burst skill (7), crystallising (10), the ancient weapon's burst skill (23)
// and forgetting an attribute (24). The nurtured and ancient weapons are the
// session's records (session/AttributeWeapons.h); the weapon in hand is the
// role's equipment place 6, its serial the value word.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/TextUtils.h"
#include "session/TGameSession.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/WeaponChoices.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace feature_list_kinds {

// The unit's own tables and helpers.
namespace weapon_kinds {

constexpr int32_t kWeaponCategories = 6;
// The attribute list's lines, with the long names: the short name and where
// it works.
constexpr std::array<const char*, 11> kLongAttributeNames = {
    "视(战斗中才有效)", "隐(战斗中才有效)", "召(战斗中才有效)",       "唤(战斗中才有效)",
    "爆(需指定武功)",   "回(战斗与非战斗皆有效)", "吸(非战斗中无效)", "补(非战斗中无效)",
    "攻(战斗中才有效)", "防(战斗中才有效)", "反(战斗中才有效)"};

// A skill's first weapon-class code in its attribute record (0 none,
// 1..15 the basic classes).
constexpr size_t kSkillClassByte = 7;
// The bare-hand class (搏击格斗) and the one skill paired with it whatever
// its record says.
constexpr int32_t kBareHandClass = 12;
constexpr int32_t kBareHandBurstSkill = 2708;
constexpr int32_t kLastCatalogueSkill = 9999;

// The ancient weapons by item number and the basic class of each run.
struct TAncientClassRun {
  uint16_t First, Last;
  int32_t Class;
};
constexpr TAncientClassRun kAncientClassRuns[] = {
    {11180, 11184, 1}, {14095, 14099, 2}, {12181, 12185, 3},
    {15119, 15123, 4}, {13105, 13109, 5}, {18120, 18124, kBareHandClass},
};

const TRoleEquipment* WeaponInHand() { return Role ? &Role->Equipment[6] : nullptr; }

// The basic class of a nurtured weapon's category byte: 1 (claws) the bare
// hand, 2..6 the blade, spear, sword, whip and staff (1..5).
int32_t NurturedClass(uint8_t category) { return category == 1 ? kBareHandClass : category - 1; }

int32_t AncientClass(uint16_t item) {
  for (const TAncientClassRun& run : kAncientClassRuns)
    if (item >= run.First && item <= run.Last) return run.Class;
  return 0;
}

// Whether a learned skill pairs with a weapon of basic class `weaponClass`:
// its record's first class is that class (the bare hand takes 2708 too). A
// class of 0 or below (no weapon) pairs with nothing.
bool SkillPairsWith(int32_t skill, int32_t weaponClass) {
  if (!KFManager || weaponClass <= 0) return false;
  const int32_t index = KFManager->SkillIndexOf(skill);
  if (index == -1) return false;
  const uint8_t* record = KFManager->AttributeRecord(index);
  if (record && record[kSkillClassByte] == weaponClass) return true;
  return skill == kBareHandBurstSkill && weaponClass == kBareHandClass;
}

// The burst-skill lists (kinds 7 and 23): the learned catalogue skills that
// pair with the class, numbered from 1, each line's value 1 the skill.
void AddBurstSkillLines(TDru_Form& d, int32_t weaponClass) {
  if (!Role) return;
  int32_t r = 0;
  for (const TArt& art : Role->Arts) {
    if (art.SkillId == 0 || art.SkillId > kLastCatalogueSkill || !SkillPairsWith(art.SkillId, weaponClass)) continue;
    AddLine(d, std::to_string(++r) + "." + KFManager->SkillName(art.SkillId), art.SkillId);
  }
}

// The two lists of the burst skill share their look.
TDru_Form* BeginBurstSkills(const std::string& data) {
  int32_t tag = 0;
  if (!TryStrToInt(data, tag)) return nullptr;
  TDru_Form* d = Begin(TPreset::Child, 50);
  if (!d) return nullptr;
  d->Title = "请设定『爆』搭配的武功";
  SetTag(*d, tag);
  return d;
}

// The attribute list's bonus text of line n: "  +" + points for each pair of
// the nurtured weapon whose code is the line's.
std::string AttributeBonus(size_t record, int32_t line) {
  if (!Session || record == 0) return std::string();
  const TGameSession::TRaisedWeapon& w = Session->RaisedWeapons[record];
  const int32_t code = WeaponAttributeCode(line);
  std::string bonus;
  if (w.Attribute1Kind == code) bonus += "  +" + std::to_string(w.Attribute1Level);
  if (w.Attribute2Kind == code) bonus += "  +" + std::to_string(w.Attribute2Level);
  return bonus;
}

// The weapons a crystal can be made of: x521-x530, x621-x630 and x721-x730
// of the blade, sword, staff, spear, whip and fist thousands.
bool Crystallisable(uint16_t item) {
  const int32_t thousand = item / 1000, rest = item % 1000;
  const bool weapon = (thousand >= 11 && thousand <= 15) || thousand == 18;
  const bool grade = (rest >= 521 && rest <= 530) || (rest >= 621 && rest <= 630) || (rest >= 721 && rest <= 730);
  return weapon && grade;
}

}  // namespace weapon_kinds

void FillWeaponCategories(int32_t, const std::string&) {
  using namespace weapon_kinds;
  TDru_Form* d = Begin(TPreset::Amuse, 50);
  if (!d) return;
  d->Title = "请选择武器类别";
  d->OnLineClick = AskWeaponCategory;
  for (int32_t n = 1; n <= kWeaponCategories; ++n) AddLine(*d, std::to_string(n) + "." + WeaponCategoryName(n));
  Show(*d, 1);
}

void FillWeaponAttributes(int32_t, const std::string& data) {
  using namespace weapon_kinds;
  int32_t tag = 0;
  if (!TryStrToInt(data, tag)) return;
  TDru_Form* d = Begin(TPreset::Child, 50);
  if (!d) return;
  d->Title = "请设定武器属性";
  SetTag(*d, tag);
  d->OnLineClick = AskWeaponAttribute;
  const TRoleEquipment* weapon = WeaponInHand();
  const size_t record = weapon ? HeldNurturedWeapon(weapon->Extra, TGameSession::kRaisedWeapons) : 0;
  for (int32_t n = 1; n <= static_cast<int32_t>(kLongAttributeNames.size()); ++n) {
    const std::string number = n < 10 ? " " + std::to_string(n) : std::to_string(n);
    AddLine(*d, number + "." + kLongAttributeNames[static_cast<size_t>(n) - 1] + AttributeBonus(record, n));
  }
  Show(*d, 1);
  // Showing clears the colouring: the red and blue zones with their note.
  d->Layout = 1;
}

void FillBurstSkills(int32_t, const std::string& data) {
  using namespace weapon_kinds;
  TDru_Form* d = BeginBurstSkills(data);
  if (!d) return;
  const std::string note = "  投第10点后将无法更换属性武功！";
  // Centred over the list, below the title.
  const int32_t left = (d->Width - 8 * static_cast<int32_t>(note.size())) / 2;
  SetNote(*d, note, kRed, left > 0 ? left : 0);
  d->OnLineClick = AskBurstSkill;
  // Nurtured weapons 1 and 2 are the own; the first of them in hand gives
  // the class.
  const TRoleEquipment* weapon = WeaponInHand();
  const size_t record = weapon ? HeldNurturedWeapon(weapon->Extra, 2) : 0;
  if (record != 0 && Session) AddBurstSkillLines(*d, NurturedClass(Session->RaisedWeapons[record].NameIndex));
  Show(*d, 2);
}

void FillAncientBurstSkills(int32_t, const std::string& data) {
  using namespace weapon_kinds;
  TDru_Form* d = BeginBurstSkills(data);
  if (!d) return;
  d->OnLineClick = AskNewBurstSkill;
  const TRoleEquipment* weapon = WeaponInHand();
  const size_t record = weapon ? HeldAncientWeapon(weapon->Extra) : 0;
  if (record != 0 && Session) AddBurstSkillLines(*d, AncientClass(Session->AncientWeapons[record].ItemId));
  Show(*d, 2);
}

void FillForgetAttribute(int32_t, const std::string&) {
  using namespace weapon_kinds;
  TDru_Form* d = Begin(TPreset::Small, 30);
  if (!d) return;
  d->LargeTitle = true;
  d->Title = "请选择要遗忘的属性";
  d->OnLineClick = AskForgetAttribute;
  const TRoleEquipment* weapon = WeaponInHand();
  const size_t record = weapon ? HeldAncientWeapon(weapon->Extra) : 0;
  if (record != 0 && Session) {
    const TGameSession::TAncientWeapon& w = Session->AncientWeapons[record];
    const std::array<std::pair<uint8_t, uint8_t>, 2> pairs = {
        {{w.Attribute1Kind, w.Attribute1Level}, {w.Attribute2Kind, w.Attribute2Level}}};
    for (const auto& [code, level] : pairs) {
      if (code == 0) continue;
      const std::string name = AttributeCodeName(code);
      AddLine(*d, "属性:" + name + "  " + " 等级:" + std::to_string(level), code, 0, 0, name);
    }
  }
  Show(*d, 1);
}

void FillCrystallise(int32_t, const std::string&) {
  using namespace weapon_kinds;
  TDru_Form* d = Begin(TPreset::Child, 50);
  if (!d) return;
  d->Title = "请选择要晶化的武器";
  d->OnLineClick = CrystalliseChoice;
  d->OnLineHover = TagsItemHintHover;
  if (Role) {
    const Tqo_Role::TBag& bag = Role->Bags[1];
    int32_t r = 0;
    for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
      const TBagSlot& slot = bag.Slots[static_cast<size_t>(i)];
      if (!Crystallisable(slot.ItemId)) continue;
      const std::string name = ItemNameOf(slot.ItemId);
      AddLine(*d, std::to_string(++r) + "." + name, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, name);
    }
  }
  Show(*d, 2);
}

}  // namespace feature_list_kinds
