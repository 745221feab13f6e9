#include "testkit/OrgScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {
constexpr uint8_t kRecommended = 78;
constexpr uint8_t kFounded = 79;
constexpr uint8_t kHandedOver = 80;
constexpr uint8_t kJoinAnswer = 85;
constexpr uint8_t kOrgNews = 173;
constexpr uint8_t kFoundRequest = 0x45;
constexpr uint8_t kHandOverRequest = 0x47;
constexpr uint8_t kRecruitRequest = 0x4E;
constexpr uint8_t kDiplomacyAnswer = 0x89;
constexpr uint8_t kWarDeclared = 1;
constexpr uint8_t kWarOutcome = 4;
constexpr uint32_t kRecommender = 10002;

uint32_t IdAt(const std::string& r, size_t at) {
  return static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8 | static_cast<uint8_t>(r[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(r[at + 3])) << 24;
}
}  // namespace

const char* const OrgScript::kWarName = "黑风寨";

void OrgScript::Start(TestGameServer& server) {
  for (int i = 0; i < kRecommendations; ++i) {
    std::string p;
    Put32(p, kRecommender);
    Put32(p, server.CharacterId);
    server.SendFrame(kRecommended, p);
  }
}

bool OrgScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kHandOverRequest: {
      if (r.size() < 5) return false;
      std::string p;
      Put32(p, server.CharacterId);
      Put32(p, IdAt(r, 1));
      Put16(p, kScriptedGuildId);
      server.SendFrame(kHandedOver, p);
      return true;
    }
    case kFoundRequest: {
      const std::string name = r.substr(1);
      Founded.push_back(name);
      std::string p;
      Put32(p, server.CharacterId);
      Put16(p, kFoundedId);
      server.SendFrame(kFounded, p + name);
      server.SendFrame(kOrgNews, std::string(1, static_cast<char>(kWarDeclared)) + kWarName);
      return true;
    }
    case kRecruitRequest: {
      if (r.size() < 5) return false;
      const uint32_t id = IdAt(r, 1);
      Recruited.push_back(id);
      std::string p;
      Put32(p, id);
      p.push_back(id == kRecruit ? '\x01' : '\x00');
      Put16(p, kFoundedId);
      server.SendFrame(kJoinAnswer, p);
      return true;
    }
    case kDiplomacyAnswer: {
      if (r.size() < 3) return false;
      const uint8_t answer = static_cast<uint8_t>(r[2]);
      DiplomacyAnswers.push_back(std::to_string(static_cast<uint8_t>(r[1])) + " " + std::to_string(answer) + " " +
                                 r.substr(3));
      std::string p{static_cast<char>(kWarOutcome), answer == 1 ? '\x01' : '\x00'};
      server.SendFrame(kOrgNews, p + r.substr(3));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testkit
