#include "testkit/BoostScript.h"

#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {
constexpr size_t kBoostRequestBytes = 4;
constexpr unsigned char kBoostStart = 1, kBoostEnd = 2;
constexpr uint8_t kBoostPillKind = 18;  // a consumable: bag 3
}  // namespace

std::vector<RoleItem> BoostDemoBagItems() { return {{kBoostDemoPill, 1, 100}}; }

std::string BoostDemoItemFile() { return ItemFileRecord(kBoostDemoPill, "烈日丹", kBoostPillKind, 0, 0, 5, 1); }

bool BoostScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2 || static_cast<unsigned char>(r[1]) != kBoost) return false;
  const unsigned number = r.size() > 2 ? static_cast<unsigned char>(r[2]) : 0;
  if (r.size() != kBoostRequestBytes || number < 1 || number > Starts.size()) {
    server.Faults.push_back("boost request of " + std::to_string(r.size()) + " bytes, number " + std::to_string(number));
    return true;
  }
  const unsigned char action = static_cast<unsigned char>(r[3]);
  if (action == kBoostStart) {
    ++Starts[number - 1];
  } else if (action == kBoostEnd) {
    ++EndRequests[number - 1];
    if (!EndsAnswered) return true;
  } else {
    return true;
  }
  server.SendFrame(kLandAndHouse, Byte(kBoostChanged) + Byte(static_cast<uint8_t>(number)) + Byte(action));
  return true;
}

}  // namespace testkit
