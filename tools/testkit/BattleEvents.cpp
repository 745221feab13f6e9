#include "testkit/BattleEvents.h"

#include "testkit/BattleFighterList.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_events {
constexpr uint8_t kEnemyCamp = 2;
constexpr uint8_t kFacingLeft = 6;
constexpr uint8_t kGaugeInterval = 45, kMoveRange = 3;
constexpr size_t kPlacementBytes = 9;  // opcode, id (4), row, column, facing, check byte
constexpr size_t kExitByte = 2;        // of a sample cell's four bytes
}  // namespace battle_events

namespace testkit {

int32_t BattleEvents::JoiningNpcId() {
  return DemoBattleFighters::NpcFighterId(kJoiningSlot, DemoBattleFighters::kWolfKind);
}

void BattleEvents::Start(uint8_t row, uint8_t column) {
  OwnRow = row;
  OwnColumn = column;
}

bool BattleEvents::Command(TestGameServer& server, const std::string& text) {
  namespace e = battle_events;
  if (text == "#npc") {
    // Cell 0,0: the client takes the first start cell of the camp.
    server.SendFrame(kNpcJoins, Le32(static_cast<uint32_t>(JoiningNpcId())) + Byte(e::kEnemyCamp) + Byte(0) + Byte(0) +
                                    Byte(e::kFacingLeft) + Byte(e::kGaugeInterval) + Byte(e::kMoveRange) + Le32(0));
    return true;
  }
  if (text == "#thinker 0" || text == "#thinker 1") {
    server.SendFrame(kThinker, Byte(text.back() == '1' ? 1 : 0));
    return true;
  }
  const std::string closing = "#closing ";
  if (text.size() == closing.size() + 1 && text.compare(0, closing.size(), closing) == 0) {
    const int kind = text.back() - '0';
    if (kind < 0 || kind > kLastClosingKind) return false;
    server.SendFrame(kClosing, Byte(kind));
    return true;
  }
  return false;
}

bool BattleEvents::Take(TestGameServer& server, const std::string& request, int32_t ownId) {
  namespace e = battle_events;
  if (request.empty()) return false;
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  if (opcode == kPlacement && request.size() >= e::kPlacementBytes) {
    uint32_t id = 0;
    for (size_t i = 0; i < 4; ++i) id |= static_cast<uint32_t>(static_cast<uint8_t>(request[1 + i])) << (8 * i);
    if (static_cast<int32_t>(id) == ownId) Start(static_cast<uint8_t>(request[5]), static_cast<uint8_t>(request[6]));
    return false;
  }
  if (opcode == kOwnStep && request.size() >= 3) {
    OwnRow = static_cast<uint8_t>(request[1]);
    OwnColumn = static_cast<uint8_t>(request[2]);
    return false;
  }
  if (opcode != kFlight) return false;
  const bool onExit = SampleBattleCell(OwnRow, OwnColumn)[e::kExitByte] == 1;
  server.SendFrame(kFlight, Byte(onExit ? 1 : 0));
  ++(onExit ? FlightsGranted : FlightsRefused);
  return true;
}

}  // namespace testkit
