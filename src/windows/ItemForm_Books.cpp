// The study test of the NPC-sect books and the use of the sect copies.
#include <algorithm>
#include <iterator>
#include <string>

#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "windows/Tqo_ItemForm.h"
#include "world/LBW_KFManager.h"
#include "world/Tqo_Role.h"

namespace {

bool Refuse(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
  return false;
}

}  // namespace

bool Tqo_ItemForm::CanStudyNpcSectBook(uint16_t skill) {
  constexpr uint16_t kTopLevel = 100;
  constexpr int64_t kCombatNeeded = 5000000;
  constexpr uint16_t kPointsNeeded = 65200;
  constexpr struct {
    size_t Skill;
    const char* Refusal;
  } kBasics[] = {{5, "基本内功等级不足"}, {7, "基本轻功等级不足"}, {13, "拆招卸力等级不足"}, {12, "闪躲踪跃等级不足"}};
  if (!Role) return false;
  Tqo_Role& r = *Role;
  if (r.LifetimeDisciple == 0) return Refuse("你不是NPC门派终身制人员");
  if (!r.SkillLevelIs(skill, kTopLevel, 2)) return Refuse((KFManager ? KFManager->SkillName(skill) : "") + "等级不足");
  if (r.SectSkillLevel < kTopLevel) return Refuse("门派技能等级不足");
  if (r.TotalCombatExp() < kCombatNeeded) return Refuse("实战经验不足");
  if (r.LearningPoints < kPointsNeeded) return Refuse("学点不足");
  for (const auto& b : kBasics)
    if (r.BasicSkills[b.Skill].Level < kTopLevel) return Refuse(b.Refusal);
  if (r.Essence != r.MaxEssence) return Refuse("精需要全满");
  if (r.Spirit != r.MaxSpirit) return Refuse("神需要全满");
  r.Essence = 0;
  r.Spirit = 0;
  if (Cursor) Cursor->LoadCursorFile(0, 67, "cursor\\cur50_02.ani");
  return true;
}

void Tqo_ItemForm::SectCopyOwnerCheck(uint16_t item) {
  constexpr struct {
    uint16_t Item;
    uint16_t Sect;
  } kCopies[] = {{33542, 27}, {33617, 14}, {33781, 13}, {58184, 10}, {58185, 11}, {58186, 12},
                 {58187, 15}, {58188, 23}, {58189, 25}, {58190, 19}, {58191, 32}, {58192, 36},
                 {58193, 33}, {58194, 26}, {64806, 21}, {64807, 22}};
  const auto copy = std::find_if(std::begin(kCopies), std::end(kCopies), [item](const auto& c) { return c.Item == item; });
  if (copy == std::end(kCopies) || !Role || Role->Profession() != copy->Sect) {
    Refuse("此抄本非所属门派的物品");
    return;
  }
  if (MsgSender) MsgSender->SendFamilyA3(1, "");
}
