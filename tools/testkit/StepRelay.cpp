#include "testkit/StepRelay.h"

#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/BattleFighterList.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace step_relay {

int32_t IdAt(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

// A thinker moves side-B fighters only: the id must name one of its slots.
bool NamesSideBSlot(int32_t id) {
  using testkit::DemoBattleFighters;
  const int32_t slot = DemoBattleFighters::SlotOfNpcId(id);
  return slot >= 0 && slot < DemoBattleFighters::kSideBSlots;
}

}  // namespace step_relay

namespace testkit {

bool StepRelay::Take(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed) {
  if (request.empty()) return false;
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  if (opcode != kOwnStep && opcode != kNpcStep) return false;
  // The fields before the check byte: the cell, and for 212 the id before it.
  const size_t head = opcode == kOwnStep ? 3 : 7;
  constexpr size_t kTickBytes = 4;
  const size_t plain = head + 1 + kTickBytes;
  const std::string_view r(request);
  if (request.size() < plain || request.size() > plain + 1 ||
      static_cast<uint8_t>(request[head]) != BattleCommandCheck(r.substr(0, head), ownId, battleSeed) ||
      (opcode == kNpcStep && !step_relay::NamesSideBSlot(step_relay::IdAt(request, 1)))) {
    ++Refused;
    return true;
  }
  const std::string id = opcode == kOwnStep ? Le32(static_cast<uint32_t>(ownId)) : request.substr(1, 4);
  std::string payload = id + request.substr(head - 2, 2);
  if (request.size() == plain + 1) payload += request.substr(plain, 1);
  server.SendFrame(opcode, payload);
  ++Relayed;
  LastOpcode = opcode;
  LastPayload = payload;
  if (Log.size() < kMostKept)
    Log.push_back(
        {opcode, step_relay::IdAt(payload, 0), static_cast<uint8_t>(payload[4]), static_cast<uint8_t>(payload[5])});
  return true;
}

}  // namespace testkit
