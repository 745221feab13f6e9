#include "testkit/CraftScript.h"

#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

uint16_t CraftScriptU16(const std::string& r, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | (static_cast<uint8_t>(r[at + 1]) << 8));
}

}  // namespace

bool CraftScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.empty()) return false;
  const auto code = static_cast<uint8_t>(r[0]);
  if (code == kCompose) {
    if (r.size() != kComposeBytes) {
      server.Faults.push_back("compose request of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    // recipe at 1, seq at 3..6, chk at 7, then the piece.
    Composes.push_back({CraftScriptU16(r, 1), CraftScriptU16(r, 8), CraftScriptU16(r, 10), static_cast<uint8_t>(r[12])});
    server.SendFrame(kStatusNotice, Byte(kDone) + kDoneText);
    return true;
  }
  if (code == kUpgradeFamily && r.size() >= 2 && static_cast<uint8_t>(r[1]) == kUpgrade) {
    if (r.size() != kUpgradeBytes) {
      server.Faults.push_back("staged upgrade request of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    Upgrades.push_back({0, CraftScriptU16(r, 2), CraftScriptU16(r, 4), static_cast<uint8_t>(r[6])});
    server.SendFrame(kStatusNotice, Byte(kDone) + kDoneText);
    return true;
  }
  return false;
}

}  // namespace testkit
