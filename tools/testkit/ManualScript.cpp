#include "testkit/ManualScript.h"

#include <charconv>
#include <limits>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {
constexpr uint8_t kPlainBookKind = 26;  // bag 3, used through the book rows
constexpr uint8_t kOnlineTime = 51;
const std::string kOnlineCommand = "#online ";
}  // namespace

std::vector<RoleItem> ManualDemoBagItems() { return {{kManualDemoBook, 1, 100}}; }

std::string ManualDemoItemFile() { return ItemFileRecord(kManualDemoBook, "大金刚掌秘笈", kPlainBookKind, 0, 0, 5, 1); }

bool ManualScript::Command(TestGameServer& server, RoleScript& role, const std::string& text) {
  if (text.compare(0, kOnlineCommand.size(), kOnlineCommand) != 0) return false;
  const char* first = text.data() + kOnlineCommand.size();
  const char* last = text.data() + text.size();
  int64_t counter = -1;
  const auto [end, error] = std::from_chars(first, last, counter);
  if (error != std::errc() || end != last || counter < 0 || counter > std::numeric_limits<int32_t>::max()) {
    server.Faults.push_back("online counter not a number: " + text);
    return true;
  }
  // [51]: the game clock (the world entry's), then the online time.
  role.Values.onlineCounter = static_cast<int32_t>(counter);
  server.SendFrame(kOnlineTime, Le32(static_cast<uint32_t>(server.WorldClock)) + Le32(static_cast<uint32_t>(counter)));
  ++OnlineSets;
  return true;
}

}  // namespace testkit
