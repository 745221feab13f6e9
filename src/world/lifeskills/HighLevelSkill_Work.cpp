// The work cycle of the advanced-skill object: the work step requests, the
// server's work results and records, and the tests of the tool in hand.
#include <cstddef>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace high_level_skill_work {

constexpr uint8_t kNoToolZone = 4;
constexpr int32_t kStartAction = 1, kContinueAction = 2, kStopAction = 3;
constexpr uint8_t kBusy = 2, kActionIdle = 0;
constexpr size_t kWorkResultBytes = 10;
constexpr size_t kRecordBytes = 8;
constexpr size_t kItemNameBytes = 69;
constexpr int32_t kToolBag = 3;

// The work tools: their zone kind and reach in squared pixels.
struct TWorkTool {
  uint16_t Ids[3];
  uint8_t ZoneKind;
  int64_t Reach;
};
constexpr TWorkTool kWorkTools[] = {
    {{45251, 45302, 45354}, 1, 12800},  // axes
    {{45211, 45266, 45318}, 2, 32400},  // rods
    {{45204, 45259, 45311}, 3, 12800},  // picks
};
constexpr int64_t kOtherItemReach = 32800;

const TWorkTool* WorkToolOf(int32_t toolId) {
  for (const TWorkTool& tool : kWorkTools)
    for (uint16_t id : tool.Ids)
      if (id == toolId) return &tool;
  return nullptr;
}

// The step request of the work: [A0 04] + sequence + action + zone kind +
// zone id + tool id + slot word + slot byte + check.
void SendStep(int32_t action, uint8_t kind, uint16_t zone, uint16_t toolId, uint16_t slotWord, uint8_t slotByte) {
  if (MsgSender) MsgSender->SendWorkStep(action, kind, zone, toolId, slotWord, slotByte, 0);
}

}  // namespace high_level_skill_work

void Tmek_HighLevelSkill::StartWork(uint8_t kind, uint16_t zone, uint16_t toolId, uint16_t slotWord,
                                    uint8_t slotByte) {
  using namespace high_level_skill_work;
  WorkKind = kind;
  WorkZone = zone;
  Running = 1;
  if (kind != kNoToolZone) {
    if (Role) Role->WorkActivity = kBusy;
    Notice("工作中... 自动做进阶技能启动");
  }
  SendStep(kStartAction, kind, zone, toolId, slotWord, slotByte);
}

void Tmek_HighLevelSkill::ContinueWork(uint8_t kind, uint16_t zone, uint16_t toolId, uint16_t slotWord,
                                       uint8_t slotByte) {
  high_level_skill_work::SendStep(high_level_skill_work::kContinueAction, kind, zone, toolId, slotWord, slotByte);
}

void Tmek_HighLevelSkill::StopWork(uint8_t kind, uint16_t zone, uint16_t toolId, uint16_t slotWord,
                                   uint8_t slotByte) {
  using namespace high_level_skill_work;
  if (Role) Role->WorkActivity = kActionIdle;
  SendStep(kStopAction, kind, zone, toolId, slotWord, slotByte);
  State = kIdle;
  Running = 0;
  RaisedSlot = 0;
  PractisedRecord = 0;
  if (Cursor) {
    Cursor->SetKind(0);
    Cursor->ToolClick = 0;
  }
  if (SceneCtrl) SceneCtrl->ActionRunning = 0;
  Notice("工作结束");
}

void Tmek_HighLevelSkill::StopCurrentWork() {
  // The zone worked without a tool sends no tool values.
  const bool tool = WorkKind != high_level_skill_work::kNoToolZone && Role;
  StopWork(WorkKind, WorkZone, tool ? static_cast<uint16_t>(Role->AdvancedToolId) : 0,
           tool ? static_cast<uint16_t>(Role->AdvancedToolExtra) : 0, tool ? Role->AdvancedToolKey : 0);
}

void Tmek_HighLevelSkill::WorkStepDue() {
  if (HasWorkEnergy()) {
    if (SceneCtrl) SceneCtrl->ActionStartTime = GameClockMs();
    const bool tool = WorkKind != high_level_skill_work::kNoToolZone && Role;
    ContinueWork(WorkKind, WorkZone, tool ? static_cast<uint16_t>(Role->AdvancedToolId) : 0,
                 tool ? static_cast<uint16_t>(Role->AdvancedToolExtra) : 0, tool ? Role->AdvancedToolKey : 0);
    return;
  }
  StopCurrentWork();
  Notice("(精力不足)好..累..喔....");
}

void Tmek_HighLevelSkill::MapPressed() {
  if (State != kWorking) return;
  if (SceneCtrl && SceneCtrl->SceneMode != 0) return;
  StopCurrentWork();
}

void Tmek_HighLevelSkill::HandleWorkResult(const std::string& fields) {
  using namespace high_level_skill_work;
  const TPayloadReader r(fields);
  if (!r.Has(0, kWorkResultBytes)) throw TProtocolError("work result cut short");
  const uint16_t item = r.Word(0);
  const uint8_t amount = r.Byte(2), grade = r.Byte(3), kind = r.Byte(4), level = r.Byte(5);
  const int32_t experience = r.Int32(6);
  if (amount == 0) {
    switch (WorkKind) {
      case 1: Notice("好硬的木头,手都长水泡了..."); break;
      case 2: Notice("鱼都不吃饵,等到快睡着..."); break;
      case 3: Notice("好难挖,手都长水泡了..."); break;
      default: break;
    }
  } else {
    Notice("得到 " + CutTextAt(ItemNameOf(item), kItemNameBytes));
    if (Role) Role->ChangeItemAmount(item, amount, 0);
  }
  if (!Role) return;
  for (size_t i = 0; i < Role->SecondTierSkills.size(); ++i) {
    TAdvancedRecord& record = Role->SecondTierSkills[i];
    if (record.Kind != kind || record.Grade != grade) continue;
    record.Level = level;
    record.Experience = experience;
    RaisedSlot = static_cast<uint8_t>(i + 1);
    RaisedTime = GameClockMs();
    return;
  }
}

void Tmek_HighLevelSkill::SetAdvancedRecords(const std::string& records) {
  using namespace high_level_skill_work;
  if (records.size() % kRecordBytes != 0) throw TProtocolError("advanced-skill record cut short");
  std::array<TAdvancedRecord, Tqo_Role::kSecondTierSkills> decoded{};
  size_t n = 0;
  const TPayloadReader r(records);
  r.ForEachRecord(0, kRecordBytes, [&](const TPayloadReader& record) {
    if (n < decoded.size()) decoded[n++] = {record.Byte(0), record.Byte(1), record.Word(2), record.Int32(4)};
  });
  if (Role) Role->SecondTierSkills = decoded;
}

bool Tmek_HighLevelSkill::MatchesWorkKind(int32_t toolId, int32_t zoneKind) {
  const high_level_skill_work::TWorkTool* tool = high_level_skill_work::WorkToolOf(toolId);
  return tool && tool->ZoneKind == zoneKind;
}

int64_t Tmek_HighLevelSkill::WorkReach(int32_t toolId) {
  if (toolId == 0) return 0;
  const high_level_skill_work::TWorkTool* tool = high_level_skill_work::WorkToolOf(toolId);
  return tool ? tool->Reach : high_level_skill_work::kOtherItemReach;
}

bool Tmek_HighLevelSkill::InWorkRange(int32_t x, int32_t y) const {
  const int32_t toolId = Role ? Role->AdvancedToolId : 0;
  if (toolId == 0) return true;
  const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr;
  return own && own->WithinScreenReach(WorkReach(toolId), x, y);
}

bool Tmek_HighLevelSkill::HasWorkEnergy() {
  if (!Role) return false;
  const int32_t bound = 30 - (static_cast<int32_t>(Role->ArmStrength) + Role->Constitution) / 8;
  return static_cast<int32_t>(Role->Essence) >= bound;
}

bool Tmek_HighLevelSkill::SelectBagTool(uint16_t toolId, uint16_t& slotWord, uint8_t& slotByte) {
  if (!Role || toolId == 0) return false;
  const Tqo_Role::TBag& bag = Role->Bags[high_level_skill_work::kToolBag];
  for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
    const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
    if (s.ItemId != toolId) continue;
    slotWord = static_cast<uint16_t>(s.Extra);
    slotByte = s.Key;
    Role->AdvancedToolId = toolId;
    Role->AdvancedToolExtra = s.Extra;
    Role->AdvancedToolKey = s.Key;
    return true;
  }
  return false;
}

const TAdvancedRecord* Tmek_HighLevelSkill::FindAdvancedRecord(int32_t kind, int32_t grade) {
  if (!Role || kind == 0) return nullptr;  // kind 0 marks an empty record
  for (const TAdvancedRecord& r : Role->SecondTierSkills)
    if (r.Kind == kind && r.Grade == grade) return &r;
  return nullptr;
}

int32_t Tmek_HighLevelSkill::WorkTier(int32_t level) {
  if (level <= 0) return 0;
  if (level <= 29) return level / 5 + 1;
  if (level <= 95) return (level - 30) / 3 + 7;
  return level == 100 ? 30 : 29;
}

bool Tmek_HighLevelSkill::FindWorkSkillEntry(int32_t rank, uint8_t kind, uint8_t grade) {
  const TAdvancedRecord* r = FindAdvancedRecord(kind, grade);
  return r && r->Level != 0 && WorkTier(r->Level) >= rank;
}

bool Tmek_HighLevelSkill::HasAdvancedSkill(int32_t firstRequirement, int32_t firstLevel) {
  return HasSkillLevel(firstRequirement / 10000, (firstRequirement % 1000) / 10 + 1, firstLevel);
}

bool Tmek_HighLevelSkill::HasSkillLevel(int32_t gradeCode, int32_t kind, int32_t level) {
  if (!Role) return false;
  for (const TAdvancedRecord& r : Role->SecondTierSkills) {
    if (r.Kind != kind || r.Level < level) continue;
    const bool anyGrade = gradeCode == 20 || gradeCode == 24;
    const int32_t grade = gradeCode >= 21 && gradeCode <= 23 ? gradeCode - 20 : gradeCode;
    if (anyGrade || r.Grade == grade) return true;
  }
  return false;
}
