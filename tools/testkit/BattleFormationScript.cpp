#include "testkit/BattleFormationScript.h"

#include <string_view>
#include <utility>

#include "net/RequestChecks.h"
#include "testkit/BattleFighterList.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace battle_formation_script {
constexpr size_t kReportBytes = 6, kArrayBytes = 7;
constexpr int32_t kArrayBase = 4126;
constexpr uint8_t kArrayLevel = 1;

int32_t Int32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

std::string ValuesRecord(int32_t id) {
  using S = BattleFormationScript;
  return Le32(static_cast<uint32_t>(id)) + Le16(S::kSwordArt) + Le16(0) + Le16(0) + Le16(0) + Le16(S::kFormationArt);
}
}  // namespace battle_formation_script

void BattleFormationScript::BeforeBattle(TestGameServer& server) {
  for (const auto& [slot, art] : {std::pair{kFormationSlot, kFormationArt}, std::pair{kSwordSlot, kSwordArt}})
    server.SendFrame(kArtSwitched, Byte(slot) + Le16(art));
}

void BattleFormationScript::AfterSnapshot(TestGameServer& server) {
  namespace m = battle_formation_script;
  server.SendFrame(kFormationValues,
                   m::ValuesRecord(DemoBattleFighters::kZhaoId) + m::ValuesRecord(DemoBattleFighters::kLinId));
}

bool BattleFormationScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#array") return false;
  constexpr uint8_t kFirstKind = 1;
  server.SendFrame(kArrayState, Le32(server.CharacterId) + Byte(kFirstKind) + Byte(kStanding) +
                                    Byte(battle_formation_script::kArrayLevel));
  ++ArraysAnswered;
  return true;
}

std::pair<BattleFormationScript::TCell, BattleFormationScript::TCell> BattleFormationScript::MemberCells(
    int32_t row, int32_t column, uint8_t facing) {
  // The pattern's two member cells (one row below the leader, a column to
  // each side) turned to the facing.
  switch (facing / 2) {
    case 0: return {{row - 1, column + 1}, {row + 1, column + 1}};
    case 1: return {{row - 1, column - 1}, {row - 1, column + 1}};
    case 2: return {{row + 1, column - 1}, {row - 1, column - 1}};
    default: return {{row + 1, column - 1}, {row + 1, column + 1}};
  }
}

bool BattleFormationScript::Handle(TestGameServer& server, const std::string& request, int32_t seed, uint8_t ownRow,
                                   uint8_t ownColumn) {
  namespace m = battle_formation_script;
  if (request.empty()) return false;
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  if (opcode == kFacing) {
    constexpr size_t kFacingBytes = 6;
    if (request.size() == kFacingBytes) OwnFacing = static_cast<uint8_t>(request[5]);
    else ++Refused;
    return true;
  }
  if (opcode != kFormations) return false;
  const bool array = request.size() == m::kArrayBytes && request.back() == '\x01';
  if (request.size() != m::kReportBytes && !array) {
    ++Refused;
    return true;
  }
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  const uint8_t check = BattleCommandCheck(std::string_view(request).substr(0, 5), ownId, seed);
  if (static_cast<uint8_t>(request[5]) != check) {
    ++Refused;
    return true;
  }
  const int32_t value = m::Int32At(request, 1);
  if (array) {
    LastArrayValue = value;
    const int32_t raw = value / 100 - m::kArrayBase;
    const int32_t kind = value != 0 && raw >= 1 && raw <= 4 ? raw : 0;
    // Taken back: the array stands no more.
    server.SendFrame(kArrayState, Le32(static_cast<uint32_t>(ownId)) + Byte(kind) + Byte(kind ? kStanding : 0) +
                                      Byte(m::kArrayLevel));
    ++ArraysAnswered;
  } else {
    LastFormation = value;
    server.SendFrame(kFormations, Le32(static_cast<uint32_t>(ownId)) + Le32(static_cast<uint32_t>(value)));
    ++FormationsAnswered;
    if (value == kFormationSkill) {
      const auto [first, second] = MemberCells(ownRow, ownColumn, OwnFacing);
      for (const auto& [id, cell] : {std::pair{DemoBattleFighters::kZhaoId, first}, std::pair{DemoBattleFighters::kLinId, second}})
        server.SendFrame(kMateStep, Le32(static_cast<uint32_t>(id)) + Byte(cell.row) + Byte(cell.column));
    }
  }
  return true;
}

}  // namespace testkit
