#pragma once
// The test game server's contest and event messages ([169]) on chat
// commands (typed as world or near chat, not echoed):
// - "#signup" sends the martial tournament's sign-up result 2 ([169] 3).
// - "#sparring" has the scripted player kInviter invite the own character
//   to spar one on one ([169] 33); the answer [9B 15] + inviter id + answer
//   byte is recorded in SparAnswers and answered by the outcome [169] 34
//   with result 6 ("开战").
// - "#race" sends the horse race's line-up ([169] 81: a server horse, the
//   own character, kInviter, kRider and three more server horses), the
//   start ([169] 83) and one move of each other rider ([169] 86).
// - "#ring" has kInviter offer couple ring kRing ([169] 90); the answer
//   [9B 34] is recorded in RingAnswers.
// - "#reward" sends a reward ([169] 44): money, bank money and two items of
//   the sample item table.
// A [9B 15] or [9B 34] of another length is a fault of the run (Faults).
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class ContestScript {
 public:
  static constexpr uint8_t kContest = 169, kFamily = 0x9B;
  static constexpr uint8_t kSignUp = 3, kInvitation = 33, kOutcome = 34, kReward = 44;
  static constexpr uint8_t kLineUp = 81, kStart = 83, kMove = 86, kRingOffer = 90;
  static constexpr uint8_t kSparAnswer = 0x15, kRingAnswer = 0x34;
  static constexpr int32_t kInviter = 10002, kRider = 10003;
  static constexpr uint16_t kRing = 23045;
  static constexpr int32_t kRewardMoney = 500, kRewardBankMoney = 2000;

  bool Command(TestGameServer& server, const std::string& text);
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::string> SparAnswers;
  std::vector<std::string> RingAnswers;
  int Sent = 0;
};

}  // namespace testkit
