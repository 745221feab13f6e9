#include "handlers/lifeskills/RepairMessages.h"

#include "core/Lifetime.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace repair_messages {

constexpr uint8_t kDone = 1;
constexpr uint8_t kAgreed = 1, kRefused = 2, kOffline = 3;

struct TRepairItem {
  uint16_t Item = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
};

TRepairItem ReadItem(TPayloadReader& r) {
  TRepairItem item;
  item.Item = r.ReadWord();
  item.Extra = r.ReadWord();
  item.Key = r.ReadByte();
  return item;
}

void ClearFlags() {
  if (!mek_HighLevelSkill) return;
  mek_HighLevelSkill->IsRepairer = 0;
  mek_HighLevelSkill->RepairsOwnItem = 0;
}

bool OwnSideIsRepairer() { return mek_HighLevelSkill && mek_HighLevelSkill->IsRepairer != 0; }

// Both flags cleared and the window closed.
void EndRepair() {
  ClearFlags();
  if (mek_HighLevelSkillRepair) mek_HighLevelSkillRepair->Close();
}

void FailureClose() {
  Notice("对方已取消要修复");
  EndRepair();
}

}  // namespace repair_messages

void OnRepairRequest(const std::string& fields) {
  using namespace repair_messages;
  TPayloadReader r(fields);
  const int32_t repairer = r.ReadInt32();
  r.ReadInt32();
  if (repairer != OwnRoleId()) {
    Notice(DirectoryName(repairer) + "要修复你的物品");
    // Another character repairs the own item: the flags of an earlier
    // repair (the repairer's stay set after an agreement) must not make
    // this side the repairer.
    ClearFlags();
  }
  if (!mek_HighLevelSkillRepair)
    CreateGlobalWindow(mek_HighLevelSkillRepair, "mek_HighLevelSkillRepair", false);
  mek_HighLevelSkillRepair->ShowRepair();
}

void OnRepairOwnItem(const std::string& fields) {
  using namespace repair_messages;
  TPayloadReader r(fields);
  const TRepairItem item = ReadItem(r);
  const uint8_t result = r.ReadByte();
  if (!mek_HighLevelSkillRepair) return;
  if (result != kDone) return FailureClose();
  mek_HighLevelSkillRepair->PlaceItem(item.Item, item.Extra, item.Key);
}

void OnRepairOtherItem(const std::string& fields) {
  using namespace repair_messages;
  TPayloadReader r(fields);
  const TRepairItem crystal = ReadItem(r);
  const uint8_t result = r.ReadByte();
  if (!mek_HighLevelSkillRepair) return;
  if (result != kDone) return FailureClose();
  mek_HighLevelSkillRepair->AddCrystal(crystal.Item, crystal.Extra, crystal.Key);
}

void OnRepairOtherItemRemoved(const std::string& fields) {
  using namespace repair_messages;
  TPayloadReader r(fields);
  const TRepairItem crystal = ReadItem(r);
  if (mek_HighLevelSkillRepair) mek_HighLevelSkillRepair->RemoveCrystal(crystal.Item, crystal.Extra, crystal.Key);
}

void OnRepairMaterial(const std::string& fields) {
  using namespace repair_messages;
  TPayloadReader r(fields);
  const uint8_t action = r.ReadByte();
  const TRepairItem item = ReadItem(r);
  const uint8_t result = r.ReadByte();
  if (!mek_HighLevelSkillRepair) return;
  if (result != kDone) return FailureClose();
  mek_HighLevelSkillRepair->ChangeGivenItem(action, item.Item, item.Extra, item.Key);
}

void OnRepairCost(const std::string& fields) {
  TPayloadReader r(fields);
  const auto amount = static_cast<uint32_t>(r.ReadInt32());
  if (mek_HighLevelSkillRepair) mek_HighLevelSkillRepair->ShowMoney(amount);
}

void OnRepairAnswer(const std::string& fields) {
  using namespace repair_messages;
  TPayloadReader r(fields);
  const int32_t player = r.ReadInt32();
  const uint8_t code = r.ReadByte();
  const bool repairer = OwnSideIsRepairer();
  const bool own = player == OwnRoleId();
  switch (code) {
    case kAgreed:
      if (repairer) return Notice("对方已同意要你修复");
      Notice("对方已同意要修复");
      return ClearFlags();
    case kRefused:
      if (!repairer) Notice("对方已取消要修复");
      else if (!own) Notice("对方已拒绝要你修复");
      return EndRepair();
    case kOffline:
      if (!own) Notice("对方断线 停止修复");
      return EndRepair();
    default: return;
  }
}
