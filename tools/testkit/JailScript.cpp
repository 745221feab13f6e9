#include "testkit/JailScript.h"

#include <algorithm>
#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

JailScript::JailScript() {
  // Released over the coming months of the game calendar.
  for (uint32_t i = 0; i < 11; ++i) {
    const uint32_t id = i == 3 ? 0 : static_cast<uint32_t>(kFirstStranger) + i;
    Prisoners.push_back({id, 2880 * (i + 1) + 96 * i + 8 * (i % 12) + i % 8});
  }
}

std::string JailScript::ListPayload(uint32_t ownId) const {
  std::string p = Byte(kList) + Le16(0);
  for (const Prisoner& prisoner : Prisoners) p += Le32(prisoner.id == 0 ? ownId : prisoner.id) + Le32(prisoner.releaseTime);
  return p;
}

std::string JailScript::RescuePayload(uint32_t id, uint8_t result) {
  return Byte(kRescueResult) + Le16(0) + Le32(id) + Byte(result);
}

bool JailScript::Command(TestGameServer& server, const std::string& text) {
  const std::string command = "#rescue ";
  if (text.size() <= command.size() || text.compare(0, command.size(), command) != 0) return false;
  const std::string value = text.substr(command.size());
  if (value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos) return false;
  const int result = std::stoi(value);
  if (result > 255) return false;
  const uint32_t id = Prisoners.empty() ? static_cast<uint32_t>(kFirstStranger) : Prisoners.front().id;
  server.SendFrame(kJailMessage, RescuePayload(id == 0 ? server.CharacterId : id, static_cast<uint8_t>(result)));
  return true;
}

bool JailScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kJailFamily) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kListRequest && sub != kRescueRequest) return false;
  Requests.push_back(r);
  if (sub == kListRequest) {
    server.SendFrame(kJailMessage, ListPayload(server.CharacterId));
    return true;
  }
  if (r.size() < 8) {
    server.Faults.push_back("jail rescue cut short");
    return true;
  }
  uint32_t id = 0;
  for (size_t i = 0; i < 4; ++i) id |= static_cast<uint32_t>(static_cast<uint8_t>(r[4 + i])) << (8 * i);
  const uint32_t listed = id == server.CharacterId ? 0 : id;
  std::erase_if(Prisoners, [listed](const Prisoner& p) { return p.id == listed; });
  server.SendFrame(kJailMessage, RescuePayload(id, 1));
  return true;
}

}  // namespace testkit
