// The handlers of the second-level features' messages (organisation
// dissolution, item effects, house furniture, resource areas, the sea
// base, customer service and fight states; the jail's are in
// handlers/JailMessages.h). Each takes its message and changes nothing,
// but for the sub-codes below.
// Opcode 183 is read by handlers/MercenaryMessages.h.
// Opcode 158 starts an item's timed effect on a character of the map.
// Opcode 189 hands the radar reading (sub-code 1) and the resource zone's
// worker list (9) to handlers/ResourceZoneMessages.h, and keeps the
// advanced-skill records (sub-code 4), the work results (6) and the
// equipment repair (11-17, handlers/RepairMessages.h); the portable stalls'
// sub-codes 21-33 and 41-58 go to handlers/StallMessages.h. Opcode 194 sets the
// advanced-skill object's base bonus levels (sub-code 6).
// Least version: the second-level feature handlers take their message and change nothing until the second-level handler subsystem (dissolution, houses, sea base) is built (opcode 189 only the radar reading, the advanced-skill records, the work results, the practice progress and results, the worker list, the equipment repair, the portable stalls, the alchemy furnace, the timed question and the inner pill (1, 4, 6, 8, 9, 11-17, 19, 21-36, 41-58, 66, 69), opcode 194 only the base bonus levels (6); opcode 158 is built).
#include "handlers/FeatureMessages.h"

#include "handlers/EffectMessages.h"
#include "handlers/FurnaceMessages.h"
#include "handlers/InnerPillMessages.h"
#include "handlers/JailMessages.h"
#include "handlers/MercenaryMessages.h"
#include "handlers/RepairMessages.h"
#include "handlers/ResourceZoneMessages.h"
#include "handlers/StallMessages.h"

#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "world/Tmek_HighLevelSkill.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

void RegisterFeatureMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(133, kWorld, OnOrgDissolved, "OnOrgDissolved");
  table.Add(158, kWorld, OnCharacterItemEffect, "OnCharacterItemEffect");
  table.Add(175, kWorld, OnJail, "OnJail");
  table.Add(183, kWorld, OnMercenary, "OnMercenary");
  table.Add(187, kWorld, OnHouseFurniture, "OnHouseFurniture");
  table.Add(189, kWorld, OnResourceArea, "OnResourceArea");
  table.Add(194, kWorld, OnSeaZoneBase, "OnSeaZoneBase");
  table.Add(199, kWorld, OnServiceChat, "OnServiceChat");
}

void OnOrgDissolved(const std::string& /*payload*/) {}
// 16-bit item at 0, three bytes the client passes over, the 32-bit
// character id at 5. A payload too short for the id is dropped whole (the
// dispatcher logs it); a character not on the map, or an item without an
// effect, changes nothing.
void OnCharacterItemEffect(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t item = r.Word(0);
  const int32_t id = r.Int32(5);
  if (Tqo_Man* man = ManOfId(id)) man->SetItemSkillEffect(item);
}
void OnHouseFurniture(const std::string& /*payload*/) {}
// The radar reading (1) and the worker list (9) go to the resource zones'
// handlers, the advanced skills' records (4), the work results (6), the
// practice progress (8) and the practice results (19) to the advanced-skill
// object, the alchemy skill (34), the furnace's burning (35) and its
// results (36) to the furnace's handlers, the repair's sub-codes 11-17 to
// handlers/RepairMessages.h, the stalls' sub-codes 21-33 and 41-58 to
// handlers/StallMessages.h, the timed question (66) and the inner pill
// (69) to handlers/InnerPillMessages.h, each with the fields after the
// sub-code.
void OnResourceArea(const std::string& payload) {
  constexpr uint8_t kProspectResult = 1, kAdvancedRecords = 4, kWorkResult = 6, kPracticeProgress = 8,
                    kWorkPermitList = 9, kPracticeResult = 19;
  constexpr uint8_t kRepairOpened = 11, kRepairItemPlaced = 12, kRepairCrystalAdded = 13, kRepairCrystalRemoved = 14,
                    kRepairGivenItem = 15, kRepairMoney = 16, kRepairEnded = 17;
  constexpr uint8_t kAlchemySkill = 34, kFurnaceBurning = 35, kFurnaceResult = 36;
  constexpr uint8_t kTimedQuestion = 66, kInnerPill = 69;
  constexpr uint8_t kStallFirst = 21, kStallLast = 33, kStall2First = 41, kStall2Last = 58;
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  switch (r.SubCode()) {
    case kProspectResult: return OnProspectResult(r.Rest(1));
    case kAdvancedRecords: return Tmek_HighLevelSkill::SetAdvancedRecords(r.Rest(1));
    case kWorkResult:
      if (mek_HighLevelSkill) mek_HighLevelSkill->HandleWorkResult(r.Rest(1));
      return;
    case kPracticeProgress:
      if (mek_HighLevelSkill) mek_HighLevelSkill->HandlePracticeProgress(r.Rest(1));
      return;
    case kPracticeResult:
      if (mek_HighLevelSkill) mek_HighLevelSkill->ShowPracticeResult(r.Rest(1));
      return;
    case kWorkPermitList: return OnWorkPermitList(r.Rest(1));
    // The repair of advanced equipment between two players.
    case kRepairOpened: return OnRepairRequest(r.Rest(1));
    case kRepairItemPlaced: return OnRepairOwnItem(r.Rest(1));
    case kRepairCrystalAdded: return OnRepairCrystal(r.Rest(1));
    case kRepairCrystalRemoved: return OnRepairCrystalRemoved(r.Rest(1));
    case kRepairGivenItem: return OnRepairGivenItem(r.Rest(1));
    case kRepairMoney: return OnRepairCost(r.Rest(1));
    case kRepairEnded: return OnRepairAnswer(r.Rest(1));
    case kAlchemySkill: return OnAlchemySkill(r.Rest(1));
    case kFurnaceBurning: return OnFurnaceBurning(r.Rest(1));
    case kFurnaceResult: return OnFurnaceResult(r.Rest(1));
    // The timed question and the five-element inner pill.
    case kTimedQuestion: return OnTimedQuestion(r.Rest(1));
    case kInnerPill: return OnInnerPill(r.Rest(1));
    default: break;
  }
  // The portable stalls: the first edition, then the second with the
  // stall timers.
  const uint8_t sub = r.SubCode();
  if (sub >= kStallFirst && sub <= kStallLast) return OnStallMessage(sub, r.Rest(1));
  if (sub >= kStall2First && sub <= kStall2Last) return OnStallMessage2(sub, r.Rest(1));
}
void OnSeaZoneBase(const std::string& payload) {
  constexpr uint8_t kBaseBonusLevels = 6;
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  if (r.SubCode() == kBaseBonusLevels && mek_HighLevelSkill) {
    mek_HighLevelSkill->SetBaseBonusLevels(r.Rest(1));
    // The levels feed the defence and ice totals.
    mek_HighLevelSkill->RecomputeBonuses();
  }
}
void OnServiceChat(const std::string& /*payload*/) {}
void OnFightStateMessage(const std::string& /*payload*/) {}
