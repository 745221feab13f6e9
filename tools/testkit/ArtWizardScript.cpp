#include "testkit/ArtWizardScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

bool ArtWizardScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  // The self-challenge's fight request (war kind 9 at offset 8) is taken
  // without a battle: the challenge's result follows [96 0D] at once.
  if (request.Opcode() == kFightRequest) {
    if (r.size() <= kWarKindAt || static_cast<uint8_t>(r[kWarKindAt]) != kSelfMadeArtWar) return false;
    ++ChallengeFights;
    return true;
  }
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const TPayloadReader reader(r);
  switch (static_cast<uint8_t>(r[1])) {
    case kChallenge:
      // 96 0D, kind 1.
      if (r.size() != 3) return false;
      Requests.push_back(r.substr(1));
      server.SendFrame(kMessage, Byte(kChallengeResult) + Byte(1) + Byte(1) + Le32(server.CharacterId) + Le32(0));
      return true;
    case kInvite: {
      // 96 05, partner id 4, kind 1.
      if (r.size() != 7) return false;
      Requests.push_back(r.substr(1));
      const auto partner = static_cast<uint32_t>(reader.Int32(2));
      if (partner == kPartnerId) server.SendFrame(kMessage, Byte(kInvitationAnswer) + Le32(partner) + Byte(1));
      else server.SendFrame(kMessage, Byte(kInvitationFailed) + Byte(1));
      return true;
    }
    case kInviteAnswer:
    case kReferenceChoice:
    case kCallOff:
      Requests.push_back(r.substr(1));
      return true;
    default:
      return false;
  }
}

bool ArtWizardScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#create") return false;
  server.SendFrame(kMessage, Byte(kNewSet) + Byte(0));
  return true;
}

}  // namespace testkit
