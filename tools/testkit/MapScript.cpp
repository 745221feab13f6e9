#include "testkit/MapScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const MapScript::kLocateCommand = "#locate";
const std::array<MapScript::Mark, 3> MapScript::kMarks = {{{1000, 1000, 2000}, {9601, 0, 0}, {30001, 0, 0}}};

std::string MapScript::MarksPayload() {
  std::string p;
  for (const Mark& m : kMarks) p += Le16(m.Map) + Le16(m.X) + Le16(m.Y);
  return p;
}

std::string MapScript::LocatePayload() {
  return Byte(kLocateResult) + Le32(static_cast<uint32_t>(kLocatedId)) + Le16(kLocatedMap) +
         Le32(static_cast<uint32_t>(kLocatedX)) + Le32(static_cast<uint32_t>(kLocatedY));
}

bool MapScript::Handle(TestGameServer& server, const ClientRequest& request) {
  if (request.Opcode() != kMarksRequest) return false;
  if (request.request.size() != 1) {
    server.Faults.push_back("map-marks request with extra bytes");
    return true;
  }
  ++MarkRequests;
  server.SendFrame(kMarksMessage, MarksPayload());
  return true;
}

bool MapScript::Command(TestGameServer& server, const std::string& text) {
  if (text != kLocateCommand) return false;
  ++Locates;
  server.SendFrame(kLocateMessage, LocatePayload());
  return true;
}

}  // namespace testkit
