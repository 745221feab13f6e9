// Whether the own character may learn a skill: its learn record's
// requirements in a fixed order, the first unmet one as a ready notice. The
// server stays the authority; a skill without a record always passes.
#include <algorithm>
#include <array>
#include <string>

#include "core/TextUtils.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillIdLists.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kSectSkill = 73, kReading = 170, kTrading = 172;
constexpr size_t kItemNoticeBytes = 68;
constexpr int32_t kItemBags = 4;

constexpr std::array<const char*, 15> kBasicTexts = {
    "基本刀法等级需要", "基本枪法等级需要", "基本剑法等级需要", "基本鞭法等级需要", "基本棍法等级需要",
    "基本内功等级需要", "基本刺术等级需要", "基本轻功等级需要", "基本毒术等级需要", "基本医术等级需要",
    "基本阵法等级需要", "搏击格斗等级需要", "闪躲纵跃等级需要", "拆招卸力等级需要", "基本暗器等级需要"};

std::string Num(int64_t v) { return std::to_string(v); }

// The notice of an attribute code that fails for the need, empty when it
// passes or the code tests nothing.
std::string AttributeFailure(const Tqo_Role& r, uint8_t code, int32_t need) {
  const int64_t n = need;
  const auto level = [&](int64_t value, const char* text) {
    return n > value ? std::string(text) + Num(n) + "级" : std::string();
  };
  const auto amount = [&](int64_t value, const char* text) {
    return n > value ? std::string(text) + Num(n) : std::string();
  };
  switch (code) {
    case 30: return level(r.ArmStrength, "臂力等级需要");
    case 31: return level(r.Courage, "胆识等级需要");
    case 32: return level(r.Comprehension, "悟性等级需要");
    case 33: return level(r.Fortune, "福缘等级需要");
    case 34: return level(r.Concentration, "定力等级需要");
    case 35: return level(r.Agility, "机敏等级需要");
    case 36: return level(r.Constitution, "根骨等级需要");
    case 41: return level(r.Attack, "攻击力等级需要");
    case 42: return level(r.Defence, "防御力等级需要");
    case 43: return amount(r.CombatExp, "实战经验需要");
    case 55: return amount(r.KillingSpirit, "杀气需要");
    case 56: return n < r.PkValue ? "pk值不可高于" + Num(n) : std::string();
    case 61: return amount(r.Fame, "名声需要");
    case 68: return amount(r.Worldliness, "江湖历练需要");
    case 80: return r.ArtTendency < n ? std::string("武功顷向不符无法学习") : std::string();
    default: return std::string();
  }
}

// The notice of a special-skill code that fails for the need.
std::string SpecialFailure(const Tqo_Role& r, uint8_t code, int32_t need) {
  if (code == kSectSkill && r.SectSkillLevel < need) return "门派技能等级需要" + Num(need) + "级";
  if (code == kReading && r.LiteracyLevel < need) return "读书识字等级需要" + Num(need) + "级";
  if (code == kTrading && r.TradeLevel < need) return "交易之道等级需要" + Num(need) + "级";
  return std::string();
}

bool HoldsItemBetween(const Tqo_Role& r, int32_t lowest, int32_t highest) {
  for (int32_t bag = 1; bag <= kItemBags; ++bag) {
    const Tqo_Role::TBag& b = r.Bags[static_cast<size_t>(bag)];
    const int32_t length = std::clamp(b.Length, 0, Tqo_Role::kBagSlots);
    for (int32_t i = 0; i < length; ++i) {
      const int32_t id = b.Slots[static_cast<size_t>(i)].ItemId;
      if (id != 0 && id >= lowest && id <= highest) return true;
    }
  }
  return false;
}

}  // namespace

std::string LBW_KFManager::CheckSkillLearnable(int32_t id) const {
  if (id < 0 || id > 0xFFFF || !Role) return std::string();
  auto found = learnIndex_.find(static_cast<uint16_t>(id));
  if (found == learnIndex_.end()) return std::string();
  const LearnRecord& l = learn_[static_cast<size_t>(found->second)];
  const Tqo_Role& r = *Role;

  if (l.Profession != 0 && l.Profession != r.Profession()) return "门派不符,无法学习";
  if ((l.SexRule == 0 && r.Sex != 1) || (l.SexRule == 1 && r.Sex != 2)) return "性别不符,无法学习";
  if (l.SexRule == 2 && OnCastrationList(id) && r.Castrated == 1) return "自宫者无法学习";
  if (l.SexRule == 3 && r.Castrated != 1) return "自宫者才可学习";

  for (size_t i = 0; i < l.RequiredSkills.size(); ++i) {
    const uint16_t skill = l.RequiredSkills[i];
    if (skill == 0) continue;
    const uint16_t need = l.RequiredLevels[i];
    const bool held = std::any_of(r.Arts.begin(), r.Arts.end(),
                                  [&](const TArt& a) { return a.SkillId == skill && a.Level >= need; });
    if (!held) return SkillName(skill, 0) + "等级需要" + Num(need) + "级";
  }
  for (size_t i = 0; i < l.SpecialCodes.size(); ++i) {
    std::string failure = SpecialFailure(r, l.SpecialCodes[i], l.SpecialLevels[i]);
    if (!failure.empty()) return failure;
  }
  for (size_t i = 0; i < l.BasicCodes.size(); ++i) {
    const uint8_t code = l.BasicCodes[i];
    if (code < 1 || code > kBasicTexts.size()) continue;
    if (r.BasicSkills[code - 1u].Level < l.BasicLevels[i])
      return kBasicTexts[code - 1u] + Num(l.BasicLevels[i]) + "级";
  }
  for (size_t i = 0; i < l.AttributeCodes.size(); ++i) {
    std::string failure = AttributeFailure(r, l.AttributeCodes[i], l.AttributeNeeds[i]);
    if (!failure.empty()) return failure;
  }
  if (l.ForbiddenSkill == kSectSkill && r.SectSkillLevel > 0) return "不可以有门派技能";
  if (l.ForbiddenSkill == kReading && r.LiteracyLevel > 0) return "不可以有读书识字技能";
  if (l.ForbiddenSkill == kTrading && r.TradeLevel > 0) return "不可以有交易之道技能";
  if (r.GoodEvil > l.HighestMorality) return "善恶值不可高于" + Num(l.HighestMorality);
  if (r.GoodEvil < l.LowestMorality) return "善恶值不可低于" + Num(l.LowestMorality);
  if (l.LowestItem != 0 && !HoldsItemBetween(r, l.LowestItem, l.HighestItem)) {
    const std::string name =
        l.LowestItem > 0 && l.LowestItem <= 0xFFFF ? ItemRecord(static_cast<uint16_t>(l.LowestItem)).Name() : "";
    return CutTextAt("缺少" + name, kItemNoticeBytes);
  }
  return std::string();
}
