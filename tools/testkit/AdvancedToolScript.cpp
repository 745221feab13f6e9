#include "testkit/AdvancedToolScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {
// Opcode and sub-code, then the fields.
constexpr size_t kAdvancedToolProspectBytes = 2 + 5 + 2, kAdvancedToolRepairBytes = 2 + 4 + 2 + 2 + 1;
}  // namespace

bool AdvancedToolScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kProspect && sub != kRepairTarget) return false;
  const bool prospect = sub == kProspect;
  if (r.size() != (prospect ? kAdvancedToolProspectBytes : kAdvancedToolRepairBytes)) {
    server.Faults.push_back(std::string(prospect ? "prospecting choice" : "repair invitation") + " of " +
                            std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  if (prospect) {
    Prospects.push_back(reader.Word(7));
    server.SendFrame(kReplies, Byte(kRadarReading) + Byte(kFound) + Byte(kProspectLevel) + Byte(kProspectDirection) +
                                   Le16(ProspectZone));
  } else {
    ++RepairInvitations;
    RepairTargets.push_back(reader.Int32(2));
    if (OnRepairTarget) OnRepairTarget(server);
  }
  return true;
}

}  // namespace testkit
