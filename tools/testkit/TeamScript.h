#pragma once
// The test game server's answers to the own team and inner-power commands.
//
// - Founding a team [26] + name (a [26] with a name; a bare [26] is the
//   mail request) is answered with the party founded [42]: the own id, the
//   next party id (from 2 on) and the name.
// - Dissolving the team [27] is answered with [43] + the own id, leaving
//   it [29] with [45] + the own id.
// - The inner-power share [53] + percentage is kept (InnerPowerShare).
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class TeamScript {
 public:
  static constexpr uint8_t kFoundTeam = 0x26, kDissolveTeam = 0x27, kLeaveTeam = 0x29, kInnerPowerShare = 0x53;
  static constexpr uint8_t kPartyFounded = 42, kPartyDissolved = 43, kLeftTeam = 45;

  bool Handle(TestGameServer& server, const ClientRequest& request);

  uint16_t NextPartyId = 2;
  std::string TeamName;  // the name of the team founded last
  int32_t InnerPowerShare = -1;
  int Dissolved = 0;
};

}  // namespace testkit
