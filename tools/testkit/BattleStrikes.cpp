#include "testkit/BattleStrikes.h"

#include <algorithm>
#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/BattleFighterList.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_strikes {

uint32_t U32At(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return v;
}

// Opcode, fields, check byte: the check byte is the last.
bool CheckByteRight(std::string_view request, int32_t ownId, int32_t battleSeed) {
  const size_t last = request.size() - 1;
  return static_cast<uint8_t>(request[last]) == BattleCommandCheck(request.substr(0, last), ownId, battleSeed);
}

// Opcode, actor (4), state, phase, move (4), level, target row and column,
// area row and column, facing, item (2), extra (2), key, stamp (4), action
// parameter (2), check byte.
constexpr size_t kActionBytes = 1 + 28;
constexpr size_t kActionStampAt = 22;
constexpr size_t kRelayedBytes = 16;
constexpr size_t kActorAt = 1, kStateAt = 5, kMoveAt = 7, kRowAt = 12, kColumnAt = 13, kAimRowAt = 14,
                 kAimColumnAt = 15;
// Opcode, id (4), standing command, stamp (4), check byte.
constexpr size_t kStandingBytes = 11;
constexpr size_t kStandingStampAt = 6;
// Opcode, actor (4), count, then the ids, stamp (4), check byte.
constexpr size_t kStrikeHead = 6;
constexpr size_t kStrikeTail = 5;
constexpr size_t kStandingCodeAt = 5;

bool IsNpcId(int32_t id) { return testkit::DemoBattleFighters::SlotOfNpcId(id) >= 0; }

bool NamesSideBSlot(int32_t id) {
  const int32_t slot = testkit::DemoBattleFighters::SlotOfNpcId(id);
  return slot >= 0 && slot < testkit::DemoBattleFighters::kSideBSlots;
}

}  // namespace battle_strikes

namespace testkit {

void BattleStrikes::Start(const std::vector<SnapshotFighter>& fighters) {
  pools_.clear();
  for (const SnapshotFighter& f : fighters) pools_[f.id] = TPool{f.hitPoints, f.hitPoints};
}

int32_t BattleStrikes::HitPoints(int32_t id) const {
  const auto it = pools_.find(id);
  return it == pools_.end() ? -1 : it->second.hp;
}

int32_t BattleStrikes::Graze(int32_t id, int32_t percent) {
  const auto it = pools_.find(id);
  if (it == pools_.end() || it->second.hp <= 0) return -1;
  TPool& pool = it->second;
  const int64_t loss = int64_t{pool.maxHp} * std::clamp(percent, 0, 100) / 100;
  pool.hp = pool.hp > loss ? static_cast<int32_t>(pool.hp - loss) : 1;
  return pool.hp;
}

bool BattleStrikes::Stamped(const std::string& request, size_t at) {
  const uint32_t stamp = battle_strikes::U32At(request, at);
  if (stamp <= lastStamp_) return false;
  lastStamp_ = stamp;
  return true;
}

void BattleStrikes::Refuse(uint8_t opcode, const std::string& why) {
  ++Refused;
  LastRefusal = std::to_string(opcode) + ": " + why;
}

void BattleStrikes::Answer(TestGameServer& server, uint8_t opcode, const std::string& payload) {
  server.SendFrame(opcode, payload);
  LastOpcode = opcode;
  LastPayload = payload;
}

bool BattleStrikes::Take(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed) {
  namespace s = battle_strikes;
  if (request.empty()) return false;
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  switch (opcode) {
    case kAction:
      Act(server, request, ownId, battleSeed);
      return true;
    case kStanding:
      if (request.size() != s::kStandingBytes || !s::CheckByteRight(request, ownId, battleSeed) ||
          !Stamped(request, s::kStandingStampAt)) {
        Refuse(opcode, "cut, a wrong check byte or an old stamp");
        return true;
      }
      ++StandingCommands;
      if (Standings.size() < kMostKept)
        Standings.push_back(
            {static_cast<int32_t>(s::U32At(request, 1)), static_cast<uint8_t>(request[s::kStandingCodeAt])});
      return true;
    case kStrike:
    case kHitFrame:
      Strike(server, request, ownId, battleSeed);
      return true;
    default:
      return false;
  }
}

void BattleStrikes::Act(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed) {
  namespace s = battle_strikes;
  if (request.size() != s::kActionBytes) return Refuse(kAction, std::to_string(request.size()) + " bytes");
  if (!s::CheckByteRight(request, ownId, battleSeed)) return Refuse(kAction, "wrong check byte");
  const int32_t actor = static_cast<int32_t>(s::U32At(request, s::kActorAt));
  const bool npc = s::IsNpcId(actor);
  if (npc && (!s::NamesSideBSlot(actor) || pools_.count(actor) == 0))
    return Refuse(kAction, "actor " + std::to_string(actor) + " is no fighter of the battle");
  if (!npc && actor != ownId) return Refuse(kAction, "actor " + std::to_string(actor) + " is not the own fighter");
  if (!Stamped(request, s::kActionStampAt)) return Refuse(kAction, "stamp not above the last");
  Answer(server, kAction, request.substr(1, s::kRelayedBytes));
  ++ActionsRelayed;
  TAction action;
  action.actor = actor;
  action.state = static_cast<uint8_t>(request[s::kStateAt]);
  action.move = static_cast<int32_t>(s::U32At(request, s::kMoveAt));
  action.row = static_cast<uint8_t>(request[s::kRowAt]);
  action.column = static_cast<uint8_t>(request[s::kColumnAt]);
  action.aimRow = static_cast<uint8_t>(request[s::kAimRowAt]);
  action.aimColumn = static_cast<uint8_t>(request[s::kAimColumnAt]);
  // A monster's blow at the own fighter's cell lands on it.
  const auto own = pools_.find(ownId);
  if (npc && action.aimRow == ownRow_ && action.aimColumn == ownColumn_ && own != pools_.end() && own->second.hp > 1) {
    TPool& pool = own->second;
    const int32_t loss = pool.maxHp * kNpcLossPercent / 100;
    pool.hp = pool.hp > loss ? pool.hp - loss : 1;
    action.struckOwn = true;
    Answer(server, kStrike,
           std::string(1, '\0') + Le32(static_cast<uint32_t>(ownId)) + Le32(static_cast<uint32_t>(pool.hp)));
  }
  if (Actions.size() < kMostKept) Actions.push_back(action);
}

void BattleStrikes::Strike(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed) {
  namespace s = battle_strikes;
  const TBattleMasks masks = BattleMasks(ownId, battleSeed);
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  if (request.size() < s::kStrikeHead + s::kStrikeTail) return Refuse(opcode, "cut");
  const size_t count = static_cast<uint8_t>(request[5]) ^ masks.CountMask;
  if (request.size() != s::kStrikeHead + 4 * count + s::kStrikeTail || !s::CheckByteRight(request, ownId, battleSeed) ||
      !Stamped(request, s::kStrikeHead + 4 * count)) {
    return Refuse(opcode, "a count that does not fit, a wrong check byte or an old stamp");
  }
  TStrike strike;
  strike.opcode = opcode;
  strike.actor = static_cast<int32_t>(s::U32At(request, 1) ^ masks.IdMask);
  std::string report(1, '\0');  // the leading byte carries nothing
  for (size_t i = 0; i < count; ++i) {
    const int32_t id = static_cast<int32_t>(s::U32At(request, s::kStrikeHead + 4 * i) ^ masks.IdMask);
    strike.targets.push_back(id);
    const auto it = pools_.find(id);
    if (it == pools_.end() || it->second.hp <= 0) continue;
    // A monster's aimed action already struck the own fighter.
    if (id == ownId && s::IsNpcId(strike.actor)) continue;
    TPool& pool = it->second;
    const int32_t loss = pool.maxHp * kLossPercent / 100;
    pool.hp = pool.hp > loss ? pool.hp - loss : 0;
    report += Le32(static_cast<uint32_t>(id)) + Le32(static_cast<uint32_t>(pool.hp));
  }
  Strikes.push_back(std::move(strike));
  if (report.size() > 1) Answer(server, kStrike, report);
}

}  // namespace testkit
