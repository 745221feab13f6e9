#include "world/Tmek_HighLevelSkill.h"

#include "ui/WidgetRoutines.h"

#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/Tqo_Role.h"

Tmek_HighLevelSkill* mek_HighLevelSkill = nullptr;

namespace {

// Whether the role has learned any second-tier life skill.
bool HasAdvancedSkill() {
  if (!Role) return false;
  for (const TCraftSkill& s : Role->SecondLifeSkills)
    if (s.Level > 0) return true;
  return false;
}

}  // namespace

int32_t Tmek_HighLevelSkill::WorkToolCode(int32_t item) const { return HasAdvancedSkill() ? item : 0; }

bool Tmek_HighLevelSkill::CanUseWorkTool(int32_t /*item*/) const { return HasAdvancedSkill(); }

bool Tmek_HighLevelSkill::SelectBagTool(uint16_t itemId, int16_t& extra, uint8_t& key) {
  if (!Role || itemId == 0) return false;
  const Tqo_Role::TBag& bag = Role->Bags[3];
  for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
    const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
    if (s.ItemId != itemId) continue;
    extra = s.Extra;
    key = s.Key;
    Role->AdvancedToolId = itemId;
    Role->AdvancedToolExtra = extra;
    Role->AdvancedToolKey = key;
    return true;
  }
  return false;
}

void Tmek_HighLevelSkill::StartWork(uint8_t kind, uint16_t zone, uint8_t key, int16_t extra, uint16_t itemId) {
  constexpr uint8_t kNoAutoKind = 4;
  constexpr int32_t kStart = 1;
  WorkKind = kind;
  WorkZone = zone;
  Running = 1;
  if (kind != kNoAutoKind) {
    AutoMode = 2;
    if (NoteLog) NoteLog->AddSystemMessage("工作中... 自动做进阶技能启动", 0);
  }
  // The step's three words carry the zone, the tool and the tool's extra
  // value, its last byte the tool's key.
  if (MsgSender) MsgSender->SendWorkStep(kStart, kind, zone, itemId, static_cast<uint16_t>(extra), key, 0);
}

void Tmek_HighLevelSkill::Prospect(int32_t kind, int32_t grade) {
  ProspectCalls.push_back(std::to_string(kind) + " " + std::to_string(grade));
}

void Tmek_HighLevelSkill::ShowRestoreItemChoice(uint16_t item, uint16_t serial, uint8_t key) {
  RestoreChoiceCalls.push_back(std::to_string(item) + " " + std::to_string(serial) + " " + std::to_string(key));
}

int32_t Tmek_HighLevelSkill::WorkTier(int32_t level) {
  if (level <= 0) return 0;
  if (level <= 29) return level / 5 + 1;
  if (level <= 95) return (level - 30) / 3 + 7;
  return level == 100 ? 30 : 29;
}

bool Tmek_HighLevelSkill::FindWorkSkillEntry(int32_t rank, uint8_t kind, uint8_t grade) const {
  for (const TSkillRecord& r : SkillRecords) {
    if (r.Kind != kind || r.Grade != grade) continue;
    return r.Level != 0 && WorkTier(r.Level) >= rank;
  }
  return false;
}

void Tmek_HighLevelSkill::OnWorkClick(int32_t mapX, int32_t mapY) {
  WorkClickX = mapX;
  WorkClickY = mapY;
}

void Tmek_HighLevelSkill::DrawItemWindowStats(const platform::Surface16& target, int32_t left, int32_t top,
                                              bool bagButtonShown, uint8_t layout) const {
  if (!Role) return;
  // Below the pockets in the belt-bag layout, else beside the bag button.
  const int32_t x = left + (layout == 1 || !bagButtonShown ? 300 : 310);
  const int32_t y = top + (layout == 1 ? 380 : 392);
  DrawWidgetText(target, 0, x, y, "攻击 " + std::to_string(Role->Attack), 0xFFFF, 0, true);
  DrawWidgetText(target, 0, x, y + 16, "防御 " + std::to_string(Role->Defence), 0xFFFF, 0, true);
}
