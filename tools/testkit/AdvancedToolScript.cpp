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
  const TPayloadReader reader(r);
  const auto fault = [&server, &r](const char* what) {
    server.Faults.push_back(std::string(what) + " of " + std::to_string(r.size()) + " bytes");
    return true;
  };
  switch (sub) {
    case kProspect:
      if (r.size() != kAdvancedToolProspectBytes) return fault("prospecting choice");
      Prospects.push_back(reader.Word(7));
      server.SendFrame(kReplies, Byte(kRadarReading) + Byte(kFound) + Byte(kProspectLevel) + Byte(kProspectDirection) +
                                     Le16(ProspectZone));
      return true;
    case kRepairTarget:
      if (r.size() != kAdvancedToolRepairBytes) return fault("repair invitation");
      ++RepairInvitations;
      RepairTargets.push_back(reader.Int32(2));
      return true;
    default:
      return false;
  }
}

}  // namespace testkit
