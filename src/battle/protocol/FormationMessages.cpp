#include "battle/protocol/FormationMessages.h"

#include <cstdint>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"

namespace formation_messages {

constexpr uint8_t kFormationState = 226, kThinker = 235, kFormations = 236, kLagQuestion = 237,
                  kFormationValues = 238;
constexpr size_t kStateRecord = 7, kFormationRecord = 8, kValuesRecord = 14;
constexpr int32_t kFormationBase = 4126;
constexpr int32_t kFirstFormationCode = 412701, kLastFormationCode = 413001;
constexpr uint8_t kFirstKind = 1, kLastKind = 4;
constexpr uint8_t kStanding = 9;
constexpr uint8_t kWalking = 0;
constexpr int32_t kFormationRange = 4;
constexpr uint16_t kReplacedLook = 3800, kLookInstead = 2307;

// The side-A fighter a record names. An NPC id names none; one whose slot
// lies past 249 is malformed and sets the fault.
TFighterRef SideAFighter(TVH_Fight& fight, int32_t id, TSideAScan scan, const char*& fault, const char* message) {
  const TFighterRef ref = FindFighterById(fight, id, scan);
  if (ref.slotOutside) fault = message;
  return ref.side == 1 ? ref : TFighterRef{};
}

void Notice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

// The battle objects' animations restart with a new thinker where the
// objects run.
bool HasBattleObjects(const TVH_Fight& f) {
  switch (f.warKind) {
    case 5: case 11: case 13: case 15:
      return true;
    case 12:
      return f.battleMapId >= 9601 && f.battleMapId <= 9603;
    default:
      return false;
  }
}

void DissolveLocalFormation(TVH_Fight& fight) {
  fight.sideA[0].formation = 0;
  SendBattleCommand(kFormations, 0, 0);
}

void ApplyFormationState(const TFighterRef& ref, uint8_t kind, uint8_t progress, uint8_t level) {
  Human& h = *ref.fighter;
  const bool local = ref.slot == 0;
  if (kind == 0) {
    if (local) {
      Notice("取消布阵");
      // A code that is no formation's names no kind to show as cancelled.
      if (h.formationCode >= kFirstFormationCode && h.formationCode <= kLastFormationCode)
        h.lastFormation = static_cast<uint8_t>(h.formationCode / 100 - kFormationBase);
    }
    ClearFormationCells(ref.slot);
    h.formationFormed = h.formationProgress = h.formationLevel = 0;
  } else if (kind >= kFirstKind && kind <= kLastKind && h.formationCode == 0) {
    h.formationCode = (kind + kFormationBase) * 100 + 1;
    if (h.formationFormed == 0) OccupyArrayCells(ref.slot, kind);
  }
  if (progress == kStanding) {
    h.formationFormed = 1;
    if (local) Notice("阵型成立");
  } else {
    h.formationFormed = 0;
  }
  h.formationProgress = progress;
  h.formationLevel = level;
}

void StandInFormation(TVH_Fight& fight, const TFighterRef& ref) {
  Human& h = *ref.fighter;
  ComputeReachArea(h.cellY, h.cellX, h.camp, h.moveRange, kWalking);
  fight.formationShortage = 0;
  fight.formationActive = 0;
  MarkRangeCells(kFormationRange, ref.slot);
  if (ref.slot != 0) return;
  CheckFormationRoom();
  if (fight.formationShortage) {
    Notice("空间不足,布阵失败");
    DissolveLocalFormation(fight);
  } else {
    Notice("布阵成功");
  }
}

}  // namespace formation_messages

void RegisterFormationMessages(TBattleMessageTable& table) {
  namespace m = formation_messages;
  table.Add(m::kFormationState, OnFormationState, "FormationState");
  table.Add(m::kThinker, OnThinker, "Thinker");
  table.Add(m::kFormations, OnFormations, "Formations");
  table.Add(m::kLagQuestion, OnLagQuestion, "LagQuestion");
  table.Add(m::kFormationValues, OnFormationValues, "FormationValues");
}

void OnFormationState(TVH_Fight& fight, const std::string& payload) {
  namespace m = formation_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kStateRecord, [&](const TPayloadReader& r) {
    if (fault) return;
    const int32_t id = r.Int32(0);
    const uint8_t kind = r.Byte(4), progress = r.Byte(5), level = r.Byte(6);
    const TFighterRef ref = m::SideAFighter(fight, id, TSideAScan::FighterLimit, fault,
                                            "formation state: an id names a side-B slot above 249; the rest was dropped");
    if (!ref.fighter || ref.fighter->camp != fight.sideA[0].camp) return;
    m::ApplyFormationState(ref, kind, progress, level);
  });
  if (fault) throw TProtocolError(fault);
}

void OnThinker(TVH_Fight& fight, const std::string& payload) {
  namespace m = formation_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, 1)) throw TProtocolError("thinker: the message is empty");
  fight.isThinker = p.Byte(0) == 1 ? 1 : 0;
  if (m::HasBattleObjects(fight)) {
    for (int32_t i = 0; i < fight.objectCount && i < static_cast<int32_t>(fight.objects.size()); ++i)
      fight.objects[static_cast<size_t>(i)].animState = 0;
  }
  // The orders the previous thinker's decisions left pending are dropped.
  for (int32_t slot = 0; slot < fight.countB && slot < TVH_Fight::kSideSlots; ++slot) {
    Human& h = fight.sideB[static_cast<size_t>(slot)];
    if (!h.inUse) continue;
    h.targetIndex = -1;
    h.aiMode = h.actionState = h.actionPhase = 0;
  }
}

void OnFormations(TVH_Fight& fight, const std::string& payload) {
  namespace m = formation_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kFormationRecord, [&](const TPayloadReader& r) {
    if (fault) return;
    const int32_t id = r.Int32(0);
    const int32_t code = r.Int32(4);
    const TFighterRef ref = m::SideAFighter(fight, id, TSideAScan::CountA, fault,
                                            "formations: an id names a side-B slot above 249; the rest was dropped");
    if (!ref.fighter) return;
    ref.fighter->formation = code;
    if (code == 0) CancelFormation(ref.slot);
    else m::StandInFormation(fight, ref);
  });
  fight.sideAMoved = 1;
  if (fault) throw TProtocolError(fault);
}

void OnLagQuestion(TVH_Fight&, const std::string&) { SendBattleCommand(formation_messages::kLagQuestion, 0, 0); }

void OnFormationValues(TVH_Fight& fight, const std::string& payload) {
  namespace m = formation_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kValuesRecord, [&](const TPayloadReader& r) {
    if (fault) return;
    const int32_t id = r.Int32(0);
    const uint16_t value1 = r.Word(4), value2 = r.Word(6), value3 = r.Word(8), look = r.Word(10), skill = r.Word(12);
    const TFighterRef ref = m::SideAFighter(fight, id, TSideAScan::CountA, fault,
                                            "formation values: an id names a side-B slot above 249; the rest was dropped");
    if (!ref.fighter) return;
    Human& h = *ref.fighter;
    h.equippedArts[0] = 0;
    h.equippedArts[2] = value1;
    h.equippedArts[3] = value2;
    h.equippedArts[4] = value3;
    h.equippedArts[11] = look == m::kReplacedLook ? m::kLookInstead : look;
    h.formationGranted = int32_t{skill} * 100 + 1;
    if (ref.slot == 0 && h.formation != 0 && h.formation != h.formationGranted) m::DissolveLocalFormation(fight);
  });
  fight.sideAMoved = 1;
  if (fault) throw TProtocolError(fault);
}
