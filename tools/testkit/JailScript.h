#pragma once
// The test game server's jail of town 10 (scene 2446), whose warden stands
// on the sample map 1000 (testkit/WorldTableWriters.h).
//
// Requests (each recorded in Requests as it came, opcode first):
// - The list [8B 01] + jail scene is answered with [175] 1: two bytes the
//   client passes over, then the eleven prisoners of Prisoners (32-bit id,
//   32-bit release time), the own character (the server's CharacterId)
//   among them.
// - The paid rescue [8B 02] + jail scene + prisoner id is answered with
//   [175] 2: two bytes, the id, result 1 (freed); the freed prisoner leaves
//   the list. A rescue cut short is a fault of the run.
// - "#rescue R" typed as chat sends [175] 2 with result R (0-255) for the
//   first prisoner, leaving the list as it is.
// The client's list request after a rescue result is then recorded like
// the first and answered with the shorter list.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class JailScript {
 public:
  static constexpr uint8_t kJailFamily = 0x8B, kListRequest = 0x01, kRescueRequest = 0x02;
  static constexpr uint8_t kJailMessage = 175, kList = 1, kRescueResult = 2;
  static constexpr uint16_t kJailScene = 2446;  // town 10's
  static constexpr int32_t kFirstStranger = 20001;  // the prisoners the client's directory does not know

  // Id 0 stands for the own character (sent as the server's CharacterId).
  struct Prisoner {
    uint32_t id = 0;
    uint32_t releaseTime = 0;
  };

  // The eleven prisoners, the own character the fourth.
  JailScript();

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The chat command above; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  std::string ListPayload(uint32_t ownId) const;
  static std::string RescuePayload(uint32_t id, uint8_t result);

  std::vector<Prisoner> Prisoners;
  std::vector<std::string> Requests;
};

}  // namespace testkit
