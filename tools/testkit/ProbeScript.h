#pragma once
// The probe records the loopback server sends after the world entry, and
// the check of the client's replies (net/RequestChecks.h holds the values
// both sides agree on):
// - a walk record [6] whose x and y are the walk probe pair: the client
//   answers [24 31] and moves nobody;
// - a placement [7] of the own character whose facing is the probe byte:
//   the client answers [24 32] and places nobody.
// A reply is counted when it arrives; a reply that was not asked for, or
// comes twice, is a fault of the server's run.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class ProbeScript {
 public:
  // Sends both probes about the character `id`.
  void Start(TestGameServer& server, uint32_t id);
  // Takes a probe reply; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int WalkProbesSent = 0;
  int FacingProbesSent = 0;
  int WalkReplies = 0;
  int FacingReplies = 0;
};

}  // namespace testkit
