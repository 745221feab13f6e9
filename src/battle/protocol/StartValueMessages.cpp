#include "battle/protocol/StartValueMessages.h"

#include <cstdint>
#include <optional>
#include <string>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "scene/BattleRosters.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "world/battle/EventFightRoles.h"
#include "world/battle/TeamTournamentRoles.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace start_values {

constexpr int32_t kSlots = TVH_Fight::kSideSlots;
constexpr size_t kStartRecordBytes = 6, kCampRecordBytes = 5;
constexpr uint8_t kTallyWarKind = 5, kArenaWarKind = 11, kEventWarKind = 13, kTrialWarKind = 15;
// War kinds whose side-B kinds have their own start values.
constexpr uint8_t kWarKind14 = 14, kWarKind24 = 24, kWarKind29 = 29;
// War kind 3 on these battle maps fills the NPCs' AI blocks at the start
// unless the battle runs in a listed scene.
constexpr uint8_t kWarKind3 = 3;
constexpr int32_t kFirstAiSceneMap = 19002, kLastAiSceneMap = 19003;
constexpr int32_t kOwnedKindA = 60236, kOwnedKindB = 60237;
constexpr uint16_t kSlowingEffect = 27173;
constexpr int32_t kReloadSeconds = 5;
constexpr uint8_t kFixedGaugeInterval = 20, kTallyGaugeInterval = 45, kTallyMoveRange = 6;
constexpr int32_t kTrialMaxHp = 1000;
constexpr uint8_t kTrialMoveRange = 4;
constexpr int32_t kTrialBossMaxHp = 100000;
constexpr int32_t kBeastGaugeInterval = 24;
const char* const kFighterPicture = "014";

bool In(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The fighter a record names, nullptr for nobody.
Human* FighterOfId(TVH_Fight& fight, int32_t id, bool& sideA) {
  sideA = id < kFirstNpcFighterId;
  if (sideA) {
    const int32_t limit = fight.fighterLimit < kSlots ? fight.fighterLimit : kSlots;
    for (int32_t slot = 0; slot < limit; ++slot) {
      Human& h = fight.sideA[static_cast<size_t>(slot)];
      if (h.inUse && h.fighterId == id) return &h;
    }
    return nullptr;
  }
  const int32_t slot = (id % kFirstNpcFighterId) / kNpcFighterSlotStride;
  if (slot >= kSlots) return nullptr;
  Human& h = fight.sideB[static_cast<size_t>(slot)];
  return h.inUse && h.fighterId == id ? &h : nullptr;
}

bool IsOwnCharacter(const Human& h) { return IsOwnManId(h.characterId); }

struct TStartRecord {
  int32_t id = 0;
  uint8_t gaugeInterval = 0, moveRange = 0;
};

// What the rosters give a side-A fighter before anything of it changes, so
// that a bad class leaves the whole record unapplied.
struct TSideAPlan {
  uint8_t classIndex = 0;
  const TBattleRosters::TClassEntry* eventEntry = nullptr;
};

// The plan of a side-A fighter; the fault when the record is bad.
std::optional<TSideAPlan> PlanSideA(const TVH_Fight& fight, const Human& h, std::string& fault) {
  TSideAPlan plan;
  plan.classIndex = h.classIndex;
  if (const auto* entry = BattleRosters().ArenaEntryOf(h.fighterId)) plan.classIndex = entry->ClassIndex;
  if (fight.warKind == kArenaWarKind && !In(plan.classIndex, 1, TTeamTournamentRoles::kClasses)) {
    fault = "a war-kind-11 class outside 1..36";
    return std::nullopt;
  }
  if (fight.warKind == kEventWarKind) {
    plan.eventEntry = BattleRosters().EventEntryOf(h.fighterId);
    if (plan.eventEntry && !In(plan.eventEntry->ClassIndex, 1, TEventFightRoles::kClasses)) {
      fault = "a war-kind-13 class outside 1..23";
      return std::nullopt;
    }
  }
  return plan;
}

// The picture and the two clocks: the clocks are new every time, the
// picture holder only once; the reload countdown starts now.
void GiveClocks(Human& h) {
  if (!h.picture) h.picture.Make(kFighterPicture);
  h.picture->stateValues.fill(0);
  h.actionClock.Make();
  h.reloadTimer.Make();
  h.reloadTimer->Mark();
  h.reloadTimer->countdownStart = BattleWallClock();
  h.reloadTimer->countdownSeconds = kReloadSeconds;
}

// Outside the special war kinds: the record's move range, halved for the
// own fighter in slot 0 while effect 27173 slows it.
void ApplyRecordMoveRange(Human& h, bool slotZero, uint8_t moveRange) {
  h.moveRange = moveRange;
  if (!slotZero || !Session || Session->SlowEffectOn == 0 || !IsOwnCharacter(h)) return;
  if (!Role || Role->CurrentEffectCode != kSlowingEffect) return;
  Session->UnhalvedMoveRange = h.moveRange;
  if (h.moveRange >= 2) h.moveRange = static_cast<uint8_t>(h.moveRange / 2);
}

void ApplySideA(TVH_Fight& fight, Human& h, const TSideAPlan& plan, const TStartRecord& r) {
  const bool slotZero = &h == &fight.sideA[0];
  h.classIndex = plan.classIndex;
  h.gaugeInterval = r.gaugeInterval;
  h.gaugeRemainder = 0;
  h.savedGaugeInterval = h.gaugeInterval;
  if (IsOwnCharacter(h) && Role && Role->InstantGauge != 0) {
    Role->InstantGaugeSavedInterval = fight.sideA[0].gaugeInterval;
    h.gaugeInterval = 1;
  }
  GiveClocks(h);
  const uint8_t warKind = fight.warKind;
  if (warKind == kTallyWarKind && (h.warRole == 1 || h.warRole == 2)) {
    h.gaugeInterval = kTallyGaugeInterval;
    h.moveRange = kTallyMoveRange;
  } else if (warKind == kArenaWarKind) {
    h.gaugeInterval = kFixedGaugeInterval;
    TeamTournamentRoles().MoveRangeOf(h.classIndex, h.moveRange);
  } else if (warKind == kTrialWarKind) {
    h.maxHp = kTrialMaxHp;
    h.gaugeInterval = kFixedGaugeInterval;
    h.moveRange = kTrialMoveRange;
  } else if (warKind == kEventWarKind) {
    if (plan.eventEntry) {
      h.classIndex = plan.eventEntry->ClassIndex;
      h.warClassValue = plan.eventEntry->Value;
      EventFightRoles().StartValuesOf(h.classIndex, h.maxHp, h.moveRange);
      h.gaugeInterval = kFixedGaugeInterval;
    }
  } else {
    ApplyRecordMoveRange(h, slotZero, r.moveRange);
  }
  if (slotZero && h.gaugeTimer) h.gaugeTimer->Restart();
}

// The control bar's owner table: the first entry of the owner gives the
// maximum hit points.
void ApplyOwnerHitPoints(Human& h) {
  if (h.ownerId == 0 || !ControlBarState) return;
  for (const auto& entry : ControlBarState->OwnerTable)
    if (entry.OwnerId == h.ownerId) {
      h.maxHp = entry.Hp;
      return;
    }
}

bool SpecialSceneFlag() {
  return VH && (static_cast<uint32_t>(VH->screenState[TVH::kEntryFlags]) & 0xFF) != 0;
}

void ApplySideB(TVH_Fight& fight, Human& h, int32_t slot, const TStartRecord& r) {
  h.gaugeInterval = r.gaugeInterval;
  h.moveRange = r.moveRange;
  const int32_t kind = r.id % kNpcFighterSlotStride;
  const uint8_t warKind = fight.warKind;
  if (warKind == kWarKind14 && In(kind, 60718, 60723)) h.gaugeInterval = 1;
  if (warKind == kWarKind24 && In(kind, 60681, 60695)) h.gaugeInterval = 1;
  if (warKind == kTrialWarKind && (In(kind, 41391, 41393) || In(kind, 44003, 44007) || In(kind, 44016, 44018)))
    h.maxHp = kTrialBossMaxHp;
  if (warKind == kWarKind29 && kind == 60991) h.gaugeInterval = kBeastGaugeInterval;
  if (kind == kOwnedKindA || kind == kOwnedKindB) ApplyOwnerHitPoints(h);
  if (warKind == kEventWarKind) {
    if (kind == 58058 || kind == 58059 || In(kind, 58128, 58135)) {
      h.moveRange = 6;
      h.attackRange = 6;
    } else if (In(kind, 58066, 58072)) {
      h.moveRange = 5;
      h.attackRange = 6;
    } else if (In(kind, 58088, 58097)) {
      h.moveRange = 5;
      h.attackRange = 5;
    }
  }
  if (warKind == kWarKind3 && In(fight.battleMapId, kFirstAiSceneMap, kLastAiSceneMap) &&
      !SpecialSceneFlag()) {
    InitFighterAI(slot);
    h.aiParams = fight.aiBlocks[static_cast<size_t>(slot)];
  }
  if (h.gaugeTimer) h.gaugeTimer->Restart();
}

// One record of 213; false (with the fault) when the list ends at it.
bool ApplyStartRecord(TVH_Fight& fight, const TStartRecord& r, std::string& fault) {
  bool sideA = false;
  Human* h = FighterOfId(fight, r.id, sideA);
  if (!h) return true;
  if (!sideA) {
    ApplySideB(fight, *h, static_cast<int32_t>(h - fight.sideB.data()), r);
    return true;
  }
  const auto plan = PlanSideA(fight, *h, fault);
  if (!plan) return false;
  ApplySideA(fight, *h, *plan, r);
  return true;
}

}  // namespace start_values

void RegisterStartValueMessages(TBattleMessageTable& table) {
  table.Add(213, OnFighterStartValues, "OnFighterStartValues");
  table.Add(214, OnFighterCamps, "OnFighterCamps");
}

void OnFighterStartValues(TVH_Fight& fight, const std::string& payload) {
  namespace m = start_values;
  if (payload.size() < 2) throw TProtocolError("fighter start values: the count is cut");
  const uint16_t count = Int16FieldAt(payload, 0);
  std::string fault;
  for (size_t i = 0; i < count; ++i) {
    const size_t base = 2 + i * m::kStartRecordBytes;
    if (payload.size() < base + m::kStartRecordBytes) {
      fault = "record " + std::to_string(i) + " is cut";
      break;
    }
    m::TStartRecord r;
    r.id = Int32FieldAt(payload, base);
    r.gaugeInterval = static_cast<uint8_t>(payload[base + 4]);
    r.moveRange = static_cast<uint8_t>(payload[base + 5]);
    if (!m::ApplyStartRecord(fight, r, fault)) break;
  }
  if (!fault.empty()) throw TProtocolError("fighter start values: " + fault + "; the list ended there");
}

void OnFighterCamps(TVH_Fight& fight, const std::string& payload) {
  namespace m = start_values;
  const size_t count = payload.size() / m::kCampRecordBytes;
  for (size_t i = 0; i < count; ++i) {
    const size_t base = i * m::kCampRecordBytes;
    bool sideA = false;
    Human* h = m::FighterOfId(fight, Int32FieldAt(payload, base), sideA);
    if (!h) continue;
    h->camp = static_cast<uint8_t>(payload[base + 4]);
    fight.NoteCamp(h->camp);
  }
  fight.CountCamps();
  fight.endJudgeDue = fight.rangeFlagsStale = 1;
}
