#include "testkit/MapClickScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace map_click_script {

// Family, sub-code and a point of two 16-bit values, or a 32-bit id.
constexpr size_t kPointRequestBytes = 6, kIdRequestBytes = 6;

}  // namespace map_click_script

std::string MapClickScript::CaptureAnswer(int32_t id, uint8_t result) {
  return Byte(kCaptureAnswer) + Le32(static_cast<uint32_t>(id)) + Byte(result);
}

bool MapClickScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace map_click_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const uint8_t family = request.Opcode(), sub = static_cast<uint8_t>(r[1]);
  const bool placing = family == kPlaceFamily && (sub == kCampfire || sub == kPlant);
  const bool sea = family == kSeaFamily && sub == kGoToSea;
  const bool talisman = family == kTalismanFamily && (sub == kTalisman || sub == kIceTalisman);
  const bool capture = family == kJailFamily && sub == kCaptureCheck;
  if (!placing && !sea && !talisman && !capture) return false;
  const size_t expected = placing || sea ? kPointRequestBytes : kIdRequestBytes;
  if (r.size() != expected) {
    server.Faults.push_back("map click request " + std::to_string(family) + "/" + std::to_string(sub) + " of " +
                            std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  if (placing || sea) {
    (placing ? Placements : SeaPoints).push_back({sub, reader.Word(2), reader.Word(4)});
    return true;
  }
  const int32_t id = reader.Int32(2);
  if (talisman) {
    TalismanRemovals.push_back({sub, id});
    return true;
  }
  CaptureChecks.push_back(id);
  server.SendFrame(kJailMessage, CaptureAnswer(id, 1));
  return true;
}

}  // namespace testkit
