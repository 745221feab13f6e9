#include "testkit/MonsterScript.h"

#include <algorithm>
#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

bool MonsterScript::Handle(TestGameServer& /*server*/, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kEncounterRequest) return false;
  for (size_t at = 1; at + 2 <= r.size(); at += 2) {
    const uint16_t monster = static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
    pending_.push_back({monster, -1});
    ++Encounters;
  }
  return true;
}

void MonsterScript::Step(TestGameServer& server, int64_t nowMs) {
  std::string orders;
  for (Pending& p : pending_) {
    if (p.dueMs < 0) p.dueMs = nowMs + kAnswerMs;
    if (nowMs < p.dueMs) continue;
    // One 7-byte record: monster, order, character (none).
    Put16(orders, p.monster);
    orders.push_back(static_cast<char>(kResetOrder));
    Put32(orders, 0);
    ++ResetsSent;
  }
  std::erase_if(pending_, [nowMs](const Pending& p) { return nowMs >= p.dueMs; });
  if (!orders.empty()) server.SendFrame(kOrders, orders);
}

}  // namespace testkit
