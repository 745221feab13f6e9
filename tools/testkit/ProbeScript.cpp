#include "testkit/ProbeScript.h"

#include "net/RequestChecks.h"
#include "testkit/MapCharacters.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {
constexpr uint8_t kWalkOpcode = 6;
constexpr uint8_t kPlaceOpcode = 7;
}  // namespace

void ProbeScript::Start(TestGameServer& server, uint32_t id) {
  server.SendFrame(kWalkOpcode, WalkPayload({{id, kWalkProbeX, kWalkProbeY, 0, 0}}));
  ++WalkProbesSent;
  server.SendFrame(kPlaceOpcode, PlacePayload(id, 0, 0, kFacingProbe));
  ++FacingProbesSent;
}

bool ProbeScript::Handle(TestGameServer& server, const ClientRequest& request) {
  int* replies = nullptr;
  int sent = 0;
  if (request.request == kWalkProbeReply) {
    replies = &WalkReplies;
    sent = WalkProbesSent;
  } else if (request.request == kFacingProbeReply) {
    replies = &FacingReplies;
    sent = FacingProbesSent;
  } else {
    return false;
  }
  if (++*replies > sent) server.Faults.push_back("a probe reply nobody asked for");
  return true;
}

}  // namespace testkit
