#include "session/AttributeWeapons.h"

#include "text/StringConstants.h"
#include "world/arts/LBW_KFManager.h"

const TextArray<11> WeaponAttributeNames = {"视", "隐", "召", "唤", "爆", "回", "吸", "补", "攻", "防", "反"};

namespace {

constexpr const char* kNoAttribute = "尚未设定武器属性";

template <typename Record>
std::string LineOf(const Record& w, int32_t line) {
  if (line == 1) return AttributeWeaponLine(w.Attribute1Kind, w.Attribute1Level, w.SkillId);
  if (line == 2) return AttributeWeaponLine(w.Attribute2Kind, w.Attribute2Level, w.SkillId);
  return kNoAttribute;
}

uint16_t AttributeWeaponsWord(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int16_t Signed(const uint8_t* p) { return static_cast<int16_t>(AttributeWeaponsWord(p)); }
int32_t Long(const uint8_t* p) { return static_cast<int32_t>(AttributeWeaponsWord(p) | static_cast<uint32_t>(AttributeWeaponsWord(p + 2)) << 16); }

}  // namespace

namespace {

// The fields both records share, from the first bonus kind on: the two
// bonuses, a byte not read, the attribute points, durability, maximum,
// proficiency, base strength and skill.
template <typename Weapon>
void ReadCommonTail(Weapon& w, const uint8_t* t) {
  w.Attribute1Kind = t[0], w.Attribute1Level = t[1], w.Attribute2Kind = t[2], w.Attribute2Level = t[3];
  w.AttributePoints = t[5];
  w.Durability = Signed(t + 6);
  w.MaxDurability = Signed(t + 8);
  w.Proficiency = Signed(t + 10);
  w.BaseStrength = Signed(t + 12);
  w.SkillId = AttributeWeaponsWord(t + 14);
}

}  // namespace

TGameSession::TRaisedWeapon ReadRaisedWeapon(const uint8_t* b) {
  TGameSession::TRaisedWeapon w;
  w.Serial = AttributeWeaponsWord(b);
  w.OwnerId = Long(b + 2);
  w.NameIndex = b[6];
  w.Flags = b[7];
  ReadCommonTail(w, b + 8);
  return w;
}

TGameSession::TAncientWeapon ReadAncientWeapon(const uint8_t* b) {
  // The item number in place of the name index: one byte more.
  TGameSession::TAncientWeapon w;
  w.Serial = AttributeWeaponsWord(b);
  w.OwnerId = Long(b + 2);
  w.ItemId = AttributeWeaponsWord(b + 6);
  w.Flags = b[8];
  ReadCommonTail(w, b + 9);
  return w;
}

std::string AttributeWeaponLine(uint8_t kind, uint8_t value, uint16_t skillId) {
  const std::string plus = " +" + std::to_string(value);
  if (kind >= 1 && kind <= 4) return std::string("属性:") + TextAt(WeaponAttributeNames, kind - 1) + plus;
  if (kind == 11) {
    const std::string skill = KFManager ? KFManager->SkillName(skillId) : std::string();
    return std::string("属性:") + TextAt(WeaponAttributeNames, 4) + " (" + skill + ")" + plus;
  }
  if (kind >= 12 && kind <= 17) return std::string("属性:") + TextAt(WeaponAttributeNames, kind - 7) + plus;
  return kNoAttribute;
}

std::string SpecialWeaponAttributeText(int32_t record, int32_t line) {
  if (!Session || record < 1 || record > static_cast<int32_t>(TGameSession::kRaisedWeapons)) return kNoAttribute;
  return LineOf(Session->RaisedWeapons[static_cast<size_t>(record)], line);
}

std::string WeaponAttributeText(int32_t record, int32_t line) {
  if (!Session || record < 1 || record > static_cast<int32_t>(TGameSession::kAncientWeapons)) return kNoAttribute;
  return LineOf(Session->AncientWeapons[static_cast<size_t>(record)], line);
}

bool IsOwnAncientWeapon(uint16_t item, uint16_t serial) {
  constexpr size_t kOwnRecords = 20;
  if (!Session || item == 0) return false;
  for (size_t n = 1; n <= kOwnRecords; ++n) {
    const TGameSession::TAncientWeapon& w = Session->AncientWeapons[n];
    if (w.ItemId == item && w.Serial == serial) return true;
  }
  return false;
}

bool IsNamedWeaponSerial(uint16_t serial, size_t last) {
  if (!Session || serial == 0) return false;
  for (size_t n = 1; n <= last && n <= TGameSession::kRaisedWeapons; ++n)
    if (Session->RaisedWeapons[n].Serial == serial) return true;
  return false;
}

bool IsAncientWeaponItem(uint16_t item) {
  constexpr struct {
    uint16_t First, Last;
  } kWeapons[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123}, {18120, 18124}};
  for (const auto& w : kWeapons)
    if (item >= w.First && item <= w.Last) return true;
  return false;
}
