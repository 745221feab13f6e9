#include "battle/protocol/HitPointMessages.h"

#include <algorithm>
#include <limits>

#include "battle/model/Companions.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"

namespace hit_point_messages {

constexpr uint8_t kHitPointOpcode = 216;
constexpr size_t kLeadBytes = 1, kRecordBytes = 8;
constexpr uint8_t kSideA = 1, kSideB = 2;
constexpr uint8_t kTwoReportEffect = 20;
constexpr uint8_t kKeepsHpWarKind = 26, kStopsWarKind = 31;

struct TReport {
  int32_t id = 0;
  int32_t hp = 0;
};

// How one record ended the walk over the list.
enum class TRecordEnd : uint8_t { Next, Stop, Malformed };

int32_t Clamped(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The own role keeps its hit points in the war kinds that count their own.
bool RoleKeepsHp(uint8_t warKind) { return warKind == 11 || warKind == 13 || warKind == 15; }

bool JudgesNoEnd(const TVH_Fight& f) {
  const uint8_t w = f.warKind;
  return w == 5 || w == 11 || w == 13 || w == 15 || (f.battleMapId >= 9601 && f.battleMapId <= 9603);
}

void MarkHitOrHeal(Human& h, int32_t hp) {
  if (h.curHp > hp) h.damaged = 1;
  if (h.curHp < hp) h.healed = 1;
}

// An effect of code 20 lasts two reports; the combined copy loses it with
// the record, so the sprite stops drawing it before the next rebuild.
void CountTwoReportEffect(TVH_Fight& f, Human& h) {
  if (h.effectCode != kTwoReportEffect) return;
  h.effectToggle = h.effectToggle == 0 ? 1 : 0;
  if (h.effectToggle != 0) return;
  h.effectCode = 0;
  const int32_t index = f.FindInCombinedList(h.fighterId);
  if (index >= 0) f.combined[static_cast<size_t>(index)].effectCode = 0;
  h.effectToggle = 0;
}

// War kind 26: the first standing NPC of the combined list that aims at the
// player lets go of him. A target index past the list's bound names nobody
// and is never read. The side-B record lets go as well: the next step
// rebuilds the combined list from the sides.
void ReleaseNpcAimingAt(TVH_Fight& f, int32_t playerId) {
  const int32_t limit = std::min<int32_t>(f.fighterLimit, TVH_Fight::kCombinedSlots);
  for (int32_t j = 0; j < limit; ++j) {
    Human& e = f.combined[static_cast<size_t>(j)];
    if (!e.inUse || e.fallen || e.placement != 0 || e.fighterId <= kFirstNpcFighterId) continue;
    if (e.targetIndex < 0 || e.targetIndex >= limit) continue;
    if (f.combined[static_cast<size_t>(e.targetIndex)].characterId != playerId) continue;
    e.targetIndex = -1;
    e.aiMode = 0;
    const TFighterRef npc = FindFighterById(f, e.fighterId, TSideAScan::FighterLimit);
    if (npc.fighter) {
      npc.fighter->targetIndex = -1;
      npc.fighter->aiMode = 0;
    }
    return;
  }
}

TRecordEnd ApplySideB(TVH_Fight& f, const TReport& r) {
  const TFighterRef ref = FindFighterById(f, r.id, TSideAScan::FighterLimit);
  if (ref.slotOutside) return TRecordEnd::Malformed;
  if (!ref.fighter) return TRecordEnd::Next;
  Human& h = *ref.fighter;
  if (h.curHp <= 0) return TRecordEnd::Next;  // a fallen NPC is not raised by a report
  MarkHitOrHeal(h, r.hp);
  h.hpLoss = Clamped(int64_t{h.curHp} - r.hp);
  h.curHp = r.hp;
  h.hpChanged = 1;
  CountTwoReportEffect(f, h);
  SyncLinkedObjectHealth(ref.slot, r.hp);
  CheckRetreatAtLowHealth(ref.slot);
  f.CheckFighterDown(ref.slot, kSideB);
  return TRecordEnd::Next;
}

TRecordEnd ApplySideA(TVH_Fight& f, const TReport& r) {
  const TFighterRef ref = FindFighterById(f, r.id, TSideAScan::FighterLimit);
  if (!ref.fighter) return TRecordEnd::Next;
  Human& h = *ref.fighter;
  int32_t hp = r.hp;
  if (hp == 0 && f.warKind == kKeepsHpWarKind) {
    hp = h.curHp;
    ReleaseNpcAimingAt(f, r.id);
  } else if (hp == 0 && f.warKind == kStopsWarKind) {
    return TRecordEnd::Stop;
  }
  if (h.curHp > 0) {
    MarkHitOrHeal(h, hp);
    int64_t loss = int64_t{h.curHp} - hp;
    for (size_t n = 0; n < h.effectFlag.size(); ++n) {
      if (h.effectFlag[n] == 0) continue;
      loss -= h.effectValue[n];
      h.effectValue[n] = 0;
    }
    h.hpLoss = Clamped(loss);
    h.curHp = hp;
    if (h.curHp > h.maxHp) h.maxHp = h.curHp;
    h.hpChanged = 1;
    CountTwoReportEffect(f, h);
    f.CheckFighterDown(ref.slot, kSideA);
  }
  if (ref.slot == 0 && !RoleKeepsHp(f.warKind) && Role) Role->Qi = hp;
  f.hpReported = 1;
  return TRecordEnd::Next;
}

// The gain since the last notice; the mark only rises.
void NoticeMoneyGain(TVH_Fight& f) {
  Human& own = f.sideA[0];
  if (!Role || own.moneyMark == 0 || own.fallen) return;
  const uint32_t money = Role->Money;
  if (own.moneyMark >= money) return;
  if (NoteLog) NoteLog->AddSystemMessage(MoneyGainNotice(money - own.moneyMark), 0);
  own.moneyMark = money;
}

}  // namespace hit_point_messages

void RegisterHitPointMessages(TBattleMessageTable& table) {
  table.Add(hit_point_messages::kHitPointOpcode, OnHitPointReport, "HitPointReport");
}

void OnHitPointReport(TVH_Fight& fight, const std::string& payload) {
  namespace m = hit_point_messages;
  const TPayloadReader p(payload);
  if (p.Size() < m::kLeadBytes) throw TProtocolError("hit-point report: the message is empty");
  m::TRecordEnd end = m::TRecordEnd::Next;
  p.ForEachRecord(m::kLeadBytes, m::kRecordBytes, [&](const TPayloadReader& r) {
    if (end != m::TRecordEnd::Next) return;
    const m::TReport report{r.Int32(0), r.Int32(4)};
    end = report.id >= kFirstNpcFighterId ? m::ApplySideB(fight, report) : m::ApplySideA(fight, report);
  });
  if (end == m::TRecordEnd::Malformed)
    throw TProtocolError("hit-point report: an id names a side-B slot above 249; the rest was dropped");
  if (end == m::TRecordEnd::Stop) return;
  m::NoticeMoneyGain(fight);
  if (!m::JudgesNoEnd(fight)) fight.endJudgeDue = 1;
}

std::string MoneyGainNotice(uint32_t gain) { return "得到金钱" + std::to_string(gain) + "两"; }
