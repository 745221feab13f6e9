#include "testkit/ContestScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace contest_script {

constexpr size_t kAnswerBytes = 7, kRingAnswerBytes = 9;
constexpr int32_t kServerHorse = 100000001;
constexpr uint8_t kResultStarted = 6, kSignedUp = 2, kRaceNumber = 1;

std::string Racer(int32_t id, int speed, int horse) { return Le32(static_cast<uint32_t>(id)) + Byte(speed) + Byte(horse); }

std::string Move(int32_t id, int x, int y) {
  return Le32(static_cast<uint32_t>(id)) + Le16(static_cast<uint32_t>(x)) + Le16(static_cast<uint32_t>(y)) +
         Le16(static_cast<uint32_t>(x + 40)) + Le16(static_cast<uint32_t>(y));
}

}  // namespace contest_script

bool ContestScript::Command(TestGameServer& server, const std::string& text) {
  using namespace contest_script;
  if (text == "#signup") {
    server.SendFrame(kContest, Byte(kSignUp) + Byte(0) + Byte(kSignedUp));
  } else if (text == "#sparring") {
    server.SendFrame(kContest, Byte(kInvitation) + Le32(kInviter));
  } else if (text == "#race") {
    server.SendFrame(kContest, Byte(kLineUp) + Racer(kServerHorse, 3, 1) + Racer(server.CharacterId, 4, 2) +
                                   Racer(kInviter, 4, 3) + Racer(kRider, 5, 4) + Racer(kServerHorse + 1, 3, 5) +
                                   Racer(kServerHorse + 2, 3, 6) + Racer(kServerHorse + 3, 3, 7));
    server.SendFrame(kContest, Byte(kStart) + Byte(kRaceNumber));
    server.SendFrame(kContest, Byte(kMove) + Move(kInviter, 420, 400));
    server.SendFrame(kContest, Byte(kMove) + Move(kRider, 420, 440));
  } else if (text == "#ring") {
    server.SendFrame(kContest, Byte(kRingOffer) + Le32(kInviter) + Le16(kRing));
  } else if (text == "#reward") {
    server.SendFrame(kContest, Byte(kReward) + Le32(kRewardMoney) + Le32(kRewardBankMoney) +
                                   Le16(ServiceScript::kDemoGem) + Byte(2) + Le16(ServiceScript::kStoredGem) + Byte(1));
  } else {
    return false;
  }
  ++Sent;
  return true;
}

bool ContestScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace contest_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub == kSparAnswer) {
    if (r.size() != kAnswerBytes) {
      server.Faults.push_back("sparring answer [9B 15] of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    SparAnswers.push_back(r);
    server.SendFrame(kContest, Byte(kOutcome) + Le32(kInviter) + Byte(kResultStarted));
    return true;
  }
  if (sub == kRingAnswer) {
    if (r.size() != kRingAnswerBytes) {
      server.Faults.push_back("ring answer [9B 34] of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    RingAnswers.push_back(r);
    return true;
  }
  return false;
}

}  // namespace testkit
