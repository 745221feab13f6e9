#include "testkit/TeamScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

bool TeamScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kFoundTeam: {
      if (r.size() < 2) return false;  // the mail request
      TeamName = r.substr(1);
      std::string founded;
      Put32(founded, server.CharacterId);
      Put16(founded, NextPartyId++);
      founded += TeamName;
      server.SendFrame(kPartyFounded, founded);
      return true;
    }
    case kDissolveTeam:
    case kLeaveTeam: {
      std::string id;
      Put32(id, server.CharacterId);
      ++Dissolved;
      server.SendFrame(request.Opcode() == kDissolveTeam ? kPartyDissolved : kLeftTeam, id);
      return true;
    }
    case kInnerPowerShare:
      if (r.size() != 2) return false;
      InnerPowerShare = static_cast<uint8_t>(r[1]);
      return true;
    default: return false;
  }
}

}  // namespace testkit
