#include "testkit/BattleCommandLog.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace battle_command_log {
// Family, sub-code, item id (2), extra (2), key, row, column.
constexpr size_t kItemRequestBytes = 9;
}  // namespace battle_command_log

bool BattleCommandLog::Handle(TestGameServer& server, const std::string& request) {
  if (request.empty()) return false;
  const uint8_t head = static_cast<uint8_t>(request[0]);
  if (head == kRawBattle || head == kRawFamily49 || head == kRawFamily155) {
    if (RawForms.size() < kMostKept) RawForms.push_back(request);
    return false;
  }
  if (head != kItemFamily || request.size() < 2 || static_cast<uint8_t>(request[1]) != kItemRequest) return false;
  if (request.size() < battle_command_log::kItemRequestBytes) {
    ++ItemRequestsRefused;
    return true;
  }
  TItemRequest r;
  r.item = static_cast<uint16_t>(static_cast<uint8_t>(request[2]) | static_cast<uint8_t>(request[3]) << 8);
  r.row = static_cast<uint8_t>(request[7]);
  r.col = static_cast<uint8_t>(request[8]);
  ItemRequests.push_back(r);
  server.SendFrame(kItemTaken, Le32(server.CharacterId) + Byte(r.row) + Byte(r.col));
  return true;
}

}  // namespace testkit
