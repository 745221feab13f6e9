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

std::string HeadquartersZoneScript::StockEntries() {
  std::string out;
  auto entry = [&out](uint8_t kind, uint16_t count) {
    out += static_cast<char>(kind);
    out += static_cast<char>(count & 0xFF);
    out += static_cast<char>(count >> 8);
  };
  // The grounds' rows, then the named zones' own.
  for (uint8_t kind : {1, 2, 12, 13, 75, 78, 42, 36, 79, 85, 87}) entry(kind, 60);
  for (uint8_t kind : {98, 99, 100, 101, 102, 103, 104}) entry(kind, 60);
  return out;
}

bool HeadquartersZoneScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#hqbusy") return false;
  std::string body{static_cast<char>(kEditor), 2};
  for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>((server.CharacterId >> shift) & 0xFF);
  server.SendFrame(kHeadquarters, body);
  return true;
}

bool HeadquartersZoneScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() == 2 && static_cast<uint8_t>(r[0]) == kRestFamily && static_cast<uint8_t>(r[1]) == kRest) {
    server.SendTextNotice(kRestNotice);
    ++RestsAnswered;
    return true;
  }
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kItemFamily) return false;
  switch (static_cast<uint8_t>(r[1])) {
    case kEdit:
      if (r.size() != 4) return false;
      server.SendFrame(kHeadquarters, std::string{static_cast<char>(kEditor), 1} + StockEntries());
      ++EditsOpened;
      return true;
    case kSendLayout:
      if (r.size() < 4 || (r.size() - 4) % 3 != 0) return false;
      server.SendFrame(kHeadquarters, std::string{static_cast<char>(kLayoutResult), 1});
      server.SendFrame(kHeadquarters, std::string(1, static_cast<char>(kLayout)) + r.substr(4));
      ++LayoutsAccepted;
      return true;
    case kOpenBox:
      if (r.size() != 3) return false;
      server.SendFrame(kHeadquarters, std::string{static_cast<char>(kBoxAnswer), 0, 0});
      return true;
    case kTake: {
      if (r.size() != 3) return false;
      // Two goods: item id, count, extra, state, lock (6 bytes each).
      const std::string goods{static_cast<char>(kGoods), 0, 0, '\xE9', '\x03', 2, 0, 0, 0, '\xEA', '\x03', 1, 0, 0, 0};
      server.SendFrame(kHeadquarters, goods);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testkit
