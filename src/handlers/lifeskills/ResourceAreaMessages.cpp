// Opcode 189, the resource areas' family: the radar and the worker list
// (handlers/lifeskills/ResourceZoneMessages.h), the resource zones, the advanced
// skills' work and practice, the equipment repair (handlers/lifeskills/RepairMessages.h),
// the portable stalls (handlers/services/StallMessages.h), the alchemy furnace
// (handlers/lifeskills/FurnaceMessages.h), the timed question and the inner pill
// (handlers/lifeskills/InnerPillMessages.h), the fighters' marks
// (world/battle/FighterSwitches.h) and the small rows: work permits, radar value,
// removed skills, restoring, unlock records, offline training, slot
// machine, confessions, arena champions, bank lock and the attribute of
// code 53 (handlers/lifeskills/ResourceAreaFeatures.h).
#include "handlers/lifeskills/ResourceAreaMessages.h"

#include "handlers/lifeskills/FurnaceMessages.h"
#include "handlers/lifeskills/InnerPillMessages.h"
#include "handlers/lifeskills/ResourceAreaFeatures.h"
#include "handlers/lifeskills/RepairMessages.h"
#include "handlers/lifeskills/ResourceZoneMessages.h"
#include "handlers/services/StallMessages.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "windows/rewards/TDru_Laba.h"
#include "world/battle/FighterSwitches.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

// The radar reading (1) and the worker list (9) go to the resource zones'
// handlers, the resource nodes (2) to the world-object table (made when
// there is none), the advanced skills' records (4), the work results (6), the
// practice progress (8) and the practice results (19) to the advanced-skill
// object, the fighters' status list (20) to the running battle's fighters, the alchemy skill (34), the furnace's burning (35) and its
// results (36) to the furnace's handlers, the repair's sub-codes 11-17 to
// handlers/lifeskills/RepairMessages.h, the stalls' sub-codes 21-33 and 41-58 to
// handlers/services/StallMessages.h, the timed question (66) and the inner pill
// (69) to handlers/lifeskills/InnerPillMessages.h, each with the fields after the
// sub-code.
void OnResourceArea(const std::string& payload) {
  constexpr uint8_t kProspectResult = 1, kResourceNodes = 2, kAdvancedRecords = 4, kWorkResult = 6, kPracticeProgress = 8,
                    kWorkPermitList = 9, kPracticeResult = 19, kFighterStatusList = 20;
  constexpr uint8_t kRepairOpened = 11, kRepairItemPlaced = 12, kRepairCrystalAdded = 13, kRepairCrystalRemoved = 14,
                    kRepairGivenItem = 15, kRepairMoney = 16, kRepairEnded = 17;
  constexpr uint8_t kAlchemySkill = 34, kFurnaceBurning = 35, kFurnaceResult = 36;
  constexpr uint8_t kTimedQuestion = 66, kInnerPill = 69;
  constexpr uint8_t kSlotMachineEnd = 62, kSlotBonusPrize = 72;
  constexpr uint8_t kStallFirst = 21, kStallLast = 33, kStall2First = 41, kStall2Last = 58;
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  switch (r.SubCode()) {
    case kProspectResult: return OnProspectResult(r.Rest(1));
    case kResourceNodes: return EnsureItemNpcManager().SetResourceZones(r.Rest(1));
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
    case kFighterStatusList: return ApplyFighterMarks(r.Rest(1));
    // The repair of advanced equipment between two players.
    case kRepairOpened: return OnRepairRequest(r.Rest(1));
    case kRepairItemPlaced: return OnRepairOwnItem(r.Rest(1));
    case kRepairCrystalAdded: return OnRepairOtherItem(r.Rest(1));
    case kRepairCrystalRemoved: return OnRepairOtherItemRemoved(r.Rest(1));
    case kRepairGivenItem: return OnRepairMaterial(r.Rest(1));
    case kRepairMoney: return OnRepairCost(r.Rest(1));
    case kRepairEnded: return OnRepairAnswer(r.Rest(1));
    case kAlchemySkill: return OnRefiningSkill(r.Rest(1));
    case kFurnaceBurning: return OnFurnaceTick(r.Rest(1));
    case kFurnaceResult: return OnFurnaceResult(r.Rest(1));
    // The timed question and the five-element inner pill.
    case kTimedQuestion: return OnTimedQuestion(r.Rest(1));
    case kInnerPill: return OnInnerPill(r.Rest(1));
    // The slot machines: machine 5's end flag and a bonus prize.
    case kSlotMachineEnd:
      if (Role) Role->SlotMachineMark = r.Byte(1);
      return;
    case kSlotBonusPrize: {
      const uint16_t prize = r.Word(1);
      if (Dru_Laba) Dru_Laba->SetBonusPrize(prize);
      return Notice("恭喜获得\"拉霸加码送\"一次机会");
    }
    default: break;
  }
  const uint8_t sub = r.SubCode();
  if (OnResourceAreaFeature(sub, r.Rest(1))) return;
  // The portable stalls: the first edition, then the second with the
  // stall timers.
  if (sub >= kStallFirst && sub <= kStallLast) return OnStallMessage(sub, r.Rest(1));
  if (sub >= kStall2First && sub <= kStall2Last) return OnStallMessage2(sub, r.Rest(1));
}
