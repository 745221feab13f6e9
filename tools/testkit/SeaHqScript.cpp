#include "testkit/SeaHqScript.h"

#include "net/TPayloadReader.h"
#include "testkit/ServerWire.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

// Named, so that the unity build's neighbours keep their own sub-codes.
namespace sea_hq_script {
constexpr uint8_t kSubmit = 1, kStart = 2, kCancel = 3, kBeastQuery = 4, kFeed = 5, kDepot = 6, kPrice = 7;
constexpr uint8_t kLayout = 1, kDeviceCounts = 2, kEditing = 3, kBeastState = 4, kContribution = 5;

std::string Record(uint8_t kind, uint16_t x, uint16_t y, int32_t value) {
  return Byte(kind) + Le16(x) + Le16(y) + Le32(static_cast<uint32_t>(value));
}
}  // namespace sea_hq_script

std::string SeaHqScript::StoredLayout() {
  using namespace sea_hq_script;
  return Le16(2) + Record(30, kTowerX, kTowerY, 5000) + Record(20, 5344, 5584, 10000);
}

std::string SeaHqScript::DeviceRecords() {
  std::string out;
  for (uint16_t i = 0; i < 5; ++i) out += Le16(49053u + i) + Le16(0) + Byte(0) + Le16(kDevices[i]);
  return out;
}

bool SeaHqScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto fault = [&server, &r](const char* what) {
    server.Faults.push_back(std::string(what) + " of " + std::to_string(r.size()) + " bytes");
    return true;
  };
  using namespace sea_hq_script;
  const TPayloadReader reader(r);
  switch (static_cast<uint8_t>(r[1])) {
    case kStart:
      if (r.size() != 2) return fault("sea headquarters start");
      server.SendFrame(kOpcode, Byte(kLayout) + StoredLayout());
      server.SendFrame(kOpcode, Byte(kDeviceCounts) + DeviceRecords());
      server.SendFrame(kOpcode, Byte(kEditing) + Byte(1));
      return true;
    case kSubmit:
      if (r.size() < 4 || (r.size() - 4 - 35) % 9 != 0) return fault("sea headquarters layout");
      Submitted.push_back(r.substr(2));
      server.SendFrame(kOpcode, Byte(kEditing) + Byte(4));
      return true;
    case kCancel:
      if (r.size() != 2) return fault("sea headquarters cancel");
      ++Cancels;
      return true;
    case kBeastQuery:
      if (r.size() != 2) return fault("holy beast state");
      server.SendFrame(kOpcode, Byte(kBeastState) + Byte(kBeastLevel) + Le32(kBeastFeed) + Le32(0));
      return true;
    case kFeed:
      if (r.size() != 6) return fault("holy beast feeding");
      server.SendFrame(kOpcode, Byte(kContribution) + Le32(static_cast<uint32_t>(reader.Word(4) * kFeedPerItem)));
      return true;
    case kDepot:
      if (r.size() != 2) return fault("sea headquarters depot");
      server.SendFrame(kOpcode, Byte(kDeviceCounts) + DeviceRecords());
      return true;
    case kPrice:
      if (r.size() != 6) return fault("feeding price");
      FeedingPrices.push_back(reader.Int32(2));
      return true;
    default:
      return false;
  }
}

}  // namespace testkit
