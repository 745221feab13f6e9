#include "testkit/HeadquartersZoneScript.h"

#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const HeadquartersZoneScript::kRestNotice = "你在床上休息了一会儿，精神好多了";

std::string HeadquartersZoneScript::LayoutEntries() {
  std::string out;
  auto entry = [&out](uint8_t kind, uint8_t u, uint8_t v) {
    out += static_cast<char>(kind);
    out += static_cast<char>(u);
    out += static_cast<char>(v);
  };
  for (uint8_t u = 40; u <= 47; ++u) entry(1, u, 56);  // the stone wall
  entry(12, 39, 57);                                  // the wooden tower
  entry(13, 48, 57);                                  // the stone tower
  entry(78, 52, 58);                                  // the stone gate
  entry(3, 70, 70);                                   // the double bed
  entry(72, 72, 66);                                  // the locked cabinet
  entry(73, 74, 66);                                  // the unlocked cabinet
  return out;
}

void HeadquartersZoneScript::SceneEntered(TestGameServer& server) {
  if (server.MapNumber != kGrounds && server.MapNumber != kHall) return;
  server.SendFrame(kHeadquarters, std::string(1, static_cast<char>(kLayout)) + LayoutEntries());
  ++LayoutsSent;
}

bool HeadquartersZoneScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() != 2 || static_cast<uint8_t>(r[0]) != kRestFamily || static_cast<uint8_t>(r[1]) != kRest) return false;
  server.SendTextNotice(kRestNotice);
  ++RestsAnswered;
  return true;
}

}  // namespace testkit
