#include "testkit/TeamScript.h"

#include "testkit/BattleScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

uint32_t ReadLe32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
  return v;
}

}  // namespace

std::string TeamScript::BattleStartPayload() {
  return Le16(7) + Le32(800) + Byte(0) + Byte(1) + Byte(1) + Byte(1) + Byte(0) + Byte(1) + Le32(100) + Le32(0) +
         Le16(0) + Le16(0);
}

bool TeamScript::Handle(TestGameServer& server, const ClientRequest& request) {
  if (HandleOwnTeam(server, request)) return true;
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kRecruitRequest:
      if (r.size() < 5 || ReadLe32(r, 1) != kRecruit) return false;
      Recruited = true;
      server.SendFrame(kTeamJoin, Byte(1) + Le32(kRecruit) + Le32(server.CharacterId));
      return true;
    case kTeamAnswer:
      if (r.size() < 6) return false;
      TeamAnswers.push_back(r);
      if (r[1] == 1 && ReadLe32(r, 2) == kRecruit)
        server.SendFrame(kTeamJoin, Byte(1) + Le32(server.CharacterId) + Le32(kRecruit));
      return true;
    case kDuelAnswer:
      // [31] answer + challenger; the other [31] families carry a sub-code.
      if (r.size() != 6 || (r[1] != 1 && r[1] != 2)) return false;
      if (r[1] == 1) {
        ++BattlesStarted;
        if (Battles) Battles->StartChallenge(server);
        else server.SendFrame(kBattleStart, BattleStartPayload());
      }
      return true;
    case kFightRequest:
      ++BattlesStarted;
      server.SendFrame(kBattleStart, BattleStartPayload());
      return true;
    default:
      return false;
  }
}

bool TeamScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#invite") {
    server.SendFrame(kPartyFounded, Le32(kRecruit) + Le16(static_cast<uint16_t>(kRecruitParty)) + "灵儿小队");
    server.SendFrame(kTeamInvitation, Le32(kRecruit));
    return true;
  }
  if (text == "#challenge") {
    server.SendFrame(kChallenge, Byte(0) + Le32(kChallenger));
    return true;
  }
  return false;
}

bool TeamScript::Walks(uint32_t id) const { return Recruited && id == kRecruit; }

bool TeamScript::HandleOwnTeam(TestGameServer& server, const ClientRequest& request) {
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
