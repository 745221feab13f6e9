#include "session/AttributeWeapons.h"

#include "text/StringConstants.h"
#include "world/LBW_KFManager.h"

namespace {

// One character each, by name number 0..10.
const TextArray<11> kAttributeNames = {"视", "隐", "召", "唤", "爆", "回", "吸", "补", "攻", "防", "反"};
constexpr const char* kNoAttribute = "尚未设定武器属性";

template <typename Record>
std::string LineOf(const Record& w, int32_t line) {
  if (line == 1) return AttributeWeaponLine(w.Attribute1Kind, w.Attribute1Level, w.SkillId);
  if (line == 2) return AttributeWeaponLine(w.Attribute2Kind, w.Attribute2Level, w.SkillId);
  return kNoAttribute;
}

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int16_t Signed(const uint8_t* p) { return static_cast<int16_t>(Word(p)); }
int32_t Long(const uint8_t* p) { return static_cast<int32_t>(Word(p) | static_cast<uint32_t>(Word(p + 2)) << 16); }

}  // namespace

TGameSession::TRaisedWeapon ReadRaisedWeapon(const uint8_t* b) {
  TGameSession::TRaisedWeapon w;
  w.Serial = Word(b);
  w.OwnerId = Long(b + 2);
  w.NameIndex = b[6];
  w.Flags = b[7];
  w.Attribute1Kind = b[8], w.Attribute1Level = b[9], w.Attribute2Kind = b[10], w.Attribute2Level = b[11];
  w.AttributePoints = b[13];
  w.Durability = Signed(b + 14);
  w.MaxDurability = Signed(b + 16);
  w.Proficiency = Signed(b + 18);
  w.BaseStrength = Signed(b + 20);
  w.SkillId = Word(b + 22);
  return w;
}

TGameSession::TAncientWeapon ReadAncientWeapon(const uint8_t* b) {
  // The named weapon's layout with the item number in place of the name
  // index: one byte more after the owner.
  TGameSession::TAncientWeapon w;
  w.Serial = Word(b);
  w.OwnerId = Long(b + 2);
  w.ItemId = Word(b + 6);
  w.Flags = b[8];
  w.Attribute1Kind = b[9], w.Attribute1Level = b[10], w.Attribute2Kind = b[11], w.Attribute2Level = b[12];
  w.AttributePoints = b[14];
  w.Durability = Signed(b + 15);
  w.MaxDurability = Signed(b + 17);
  w.Proficiency = Signed(b + 19);
  w.BaseStrength = Signed(b + 21);
  w.SkillId = Word(b + 23);
  return w;
}

std::string AttributeWeaponLine(uint8_t kind, uint8_t value, uint16_t skillId) {
  const std::string plus = " +" + std::to_string(value);
  if (kind >= 1 && kind <= 4) return std::string("属性:") + TextAt(kAttributeNames, kind - 1) + plus;
  if (kind == 11) {
    const std::string skill = KFManager ? KFManager->SkillName(skillId) : std::string();
    return std::string("属性:") + TextAt(kAttributeNames, 4) + " (" + skill + ")" + plus;
  }
  if (kind >= 12 && kind <= 17) return std::string("属性:") + TextAt(kAttributeNames, kind - 7) + plus;
  return kNoAttribute;
}

std::string NamedWeaponAttributeText(int32_t record, int32_t line) {
  if (!Session || record < 1 || record > static_cast<int32_t>(TGameSession::kRaisedWeapons)) return kNoAttribute;
  return LineOf(Session->RaisedWeapons[static_cast<size_t>(record)], line);
}

std::string WeaponAttributeText(int32_t record, int32_t line) {
  if (!Session || record < 1 || record > static_cast<int32_t>(TGameSession::kAncientWeapons)) return kNoAttribute;
  return LineOf(Session->AncientWeapons[static_cast<size_t>(record)], line);
}
