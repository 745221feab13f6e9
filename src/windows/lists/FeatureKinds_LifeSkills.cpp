// The life-skill stage kinds (37-43): the life skills of one stage (37 the
// first, 38 the second, 39 the third) or of all three (40-43) to pick for
// the stage item whose number the data carries.
#include <array>
#include <cstdint>
#include <string>

#include "core/TextUtils.h"
#include "text/StringConstants.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/role/Tqo_Role.h"

namespace feature_list_kinds {

namespace feature_kinds_life_skills {

constexpr int32_t kFirstStageKind = 37, kSecondStageKind = 38, kThirdStageKind = 39;
constexpr int32_t kLifeSkillCount = 11;
// The second-stage marks 1-3; a mark outside them reads as the first.
constexpr std::array<const char*, 3> kMarkNames = {"日", "月", "星"};

int32_t MarkOf(uint8_t mark) { return mark >= 1 && mark <= 3 ? mark : 1; }
const char* MarkName(int32_t mark) { return kMarkNames[static_cast<size_t>(mark - 1)]; }
std::string LevelText(uint16_t level) { return " 等级:" + std::to_string(level); }

// The life skills of a one-level-per-skill stage (the first or the third)
// with a level: one line each, `head` before the name; values (the skill's
// index 0-10, the level or `stage` when not 0, 0; name).
void AddStageLines(TDru_Form& d, const std::array<TCraftSkill, Tqo_Role::kLifeSkills>& skills,
                   const std::string& head, int32_t stage) {
  for (int32_t i = 0; i < kLifeSkillCount; ++i) {
    const uint16_t level = skills[static_cast<size_t>(i)].Level;
    if (level == 0) continue;
    const std::string name = TextAt(WorkSkillNames, i);
    AddLine(d, head + name + LevelText(level), i, stage ? stage : level, 0, name);
  }
}

// The second-stage entries naming a life skill (its number s 1-11 is the
// name entry s - 1; 0 is no entry): "(mark)" + name, or four blanks for the
// skills without marks (5, 10, 11) unless `alwaysMark`; values (s, the level
// or `stage` when not 0, the mark; name).
void AddSecondStageLines(TDru_Form& d, const std::string& head, bool alwaysMark, int32_t stage) {
  for (const TAdvancedRecord& entry : Role->SecondTierSkills) {
    const int32_t skill = entry.Kind;
    if (skill < 1 || skill > kLifeSkillCount) continue;
    const int32_t mark = MarkOf(entry.Grade);
    const std::string name = TextAt(WorkSkillNames, skill - 1);
    const bool unmarked = !alwaysMark && (skill == 5 || skill == 10 || skill == 11);
    const std::string markText = unmarked ? std::string("    ") : std::string("(") + MarkName(mark) + ")";
    AddLine(d, head + markText + name + LevelText(entry.Level), skill, stage ? stage : entry.Level, mark, name);
  }
}

}  // namespace feature_kinds_life_skills

void FillLifeSkills(int32_t kind, const std::string& data) {
  using namespace feature_kinds_life_skills;
  if (!Role) return;
  int32_t item = 0;
  if (!TryStrToInt(data, item)) return;
  TDru_Form* d = Begin(TPreset::Child, 50);
  if (!d) return;
  SetTagFrom(*d, data);
  d->Title = "请选择技能";
  d->OnLineClick = DeitySkillChoice;
  if (kind == kFirstStageKind) {
    AddStageLines(*d, Role->LifeSkills, "", 0);
  } else if (kind == kSecondStageKind) {
    AddSecondStageLines(*d, "", false, 0);
  } else if (kind == kThirdStageKind) {
    AddStageLines(*d, Role->SecondLifeSkills, "", 0);
  } else {
    AddStageLines(*d, Role->LifeSkills, "一阶  ", 1);
    AddSecondStageLines(*d, "二阶  ", true, 2);
    AddStageLines(*d, Role->SecondLifeSkills, "三阶  ", 3);
  }
  Show(*d, 2);
}

}  // namespace feature_list_kinds
