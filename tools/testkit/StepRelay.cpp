#include "testkit/StepRelay.h"

#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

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
      static_cast<uint8_t>(request[head]) != BattleCommandCheck(r.substr(0, head), ownId, battleSeed)) {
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
  return true;
}

}  // namespace testkit
