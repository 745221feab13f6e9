#include "session/WeaponAttributeTexts.h"

#include "session/TGameSession.h"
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

}  // namespace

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
