#include "battle/protocol/StandingStatusMessages.h"

#include <cstdint>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "world/role/Tqo_Role.h"

namespace standing_status_messages {

constexpr uint8_t kStanding = 222, kScores = 224, kStatusValues = 225;
constexpr uint8_t kCampReport = 214;
constexpr size_t kStandingBytes = 5, kScoreRecord = 8, kStatusRecord = 7;
constexpr uint8_t kHighestStatusKind = 27;
// A status value travels as the value + 30,000 in an unsigned 16-bit field.
constexpr int32_t kStatusValueBias = 30000;
constexpr int32_t kHighestStatusValue = 32767;
// The side-B statuses this client never takes from the server.
constexpr uint8_t kWarKind9 = 9;
constexpr int32_t kFirstOwnStatusKind = 57000, kLastOwnStatusKind = 57038;
// Confusion, and the companion whose automatic fighting it switched on.
constexpr uint8_t kConfusion = 10;
constexpr int32_t kCompanionKind = 38179;

// The fighter a record names; a fault for an NPC id past slot 249.
TFighterRef Named(TVH_Fight& fight, int32_t id, const char*& fault, const char* message) {
  const TFighterRef ref = FindFighterById(fight, id, TSideAScan::FighterLimit);
  if (ref.slotOutside) fault = message;
  return ref;
}

// Whether the local fighter's companion stands in its side-B slot.
bool CompanionPresent(const TVH_Fight& fight) {
  const int32_t slot = fight.sideA[0].companionSlot;
  if (slot < 0 || slot >= TVH_Fight::kSideSlots) return false;
  return fight.sideB[static_cast<size_t>(slot)].characterId == kCompanionKind;
}

// Confusion has ended: the automatic fighting it switched on goes off and
// the local fighter returns from its camp of its own.
void EndConfusedAutoFight(TVH_Fight& fight) {
  Human& local = fight.sideA[0];
  local.camp = local.previousCamp;
  SendBattleCommand(kCampReport, 0, 0);
  fight.autoActive = 0;
}

void ApplyStatus(TVH_Fight& fight, const TFighterRef& ref, uint8_t kind, int16_t value) {
  Human& h = *ref.fighter;
  if (ref.side == 2) {
    if (fight.warKind == kWarKind9) return;
    if (h.characterId >= kFirstOwnStatusKind && h.characterId <= kLastOwnStatusKind) return;
    h.status[kind] = value;
  } else {
    h.status[kind] = value;
    if (kind == kConfusion && value == 0 && fight.autoActive != 0 && CompanionPresent(fight))
      EndConfusedAutoFight(fight);
  }
  if (h.fighterId == fight.sideA[0].fighterId && Role) Role->Conditions[kind] = value;
}

}  // namespace standing_status_messages

void RegisterStandingStatusMessages(TBattleMessageTable& table) {
  namespace m = standing_status_messages;
  table.Add(m::kStanding, OnStandingCommand, "StandingCommand");
  table.Add(m::kScores, OnScores, "Scores");
  table.Add(m::kStatusValues, OnStatusValues, "StatusValues");
}

void OnStandingCommand(TVH_Fight& fight, const std::string& payload) {
  namespace m = standing_status_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, m::kStandingBytes)) throw TProtocolError("standing command: the message is cut");
  const int32_t id = p.Int32(0);
  const uint8_t command = p.Byte(4);
  const char* fault = nullptr;
  const TFighterRef ref = m::Named(fight, id, fault, "standing command: the id names a side-B slot above 249");
  if (fault) throw TProtocolError(fault);
  if (ref.fighter) ref.fighter->actionSubState = command;
}

void OnScores(TVH_Fight& fight, const std::string& payload) {
  namespace m = standing_status_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kScoreRecord, [&](const TPayloadReader& r) {
    if (fault) return;
    const int32_t id = r.Int32(0);
    const int32_t score = r.Int32(4);
    const TFighterRef ref =
        m::Named(fight, id, fault, "scores: an id names a side-B slot above 249; the rest was dropped");
    if (ref.fighter) ref.fighter->score = score;
  });
  if (fault) throw TProtocolError(fault);
}

void OnStatusValues(TVH_Fight& fight, const std::string& payload) {
  namespace m = standing_status_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kStatusRecord, [&](const TPayloadReader& r) {
    if (fault) return;
    const int32_t id = r.Int32(0);
    const uint8_t kind = r.Byte(4);
    const int32_t value = static_cast<int32_t>(r.Word(5)) - m::kStatusValueBias;
    if (kind > m::kHighestStatusKind) {
      fault = "status values: a status kind above 27; the rest was dropped";
      return;
    }
    if (value > m::kHighestStatusValue) {
      fault = "status values: a value above 32,767; the rest was dropped";
      return;
    }
    const TFighterRef ref =
        m::Named(fight, id, fault, "status values: an id names a side-B slot above 249; the rest was dropped");
    if (ref.fighter) m::ApplyStatus(fight, ref, kind, static_cast<int16_t>(value));
  });
  if (fault) throw TProtocolError(fault);
}
