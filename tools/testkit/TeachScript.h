#pragma once
// The test game server's teaching between master and apprentice, skill
// removal, offline study and expelling a gang member.
//
// Teaching:
// - "#master" (a chat command) sends the master-and-apprentice message
//   [185] 12 with three (art id, level) pairs (kMasterArts) and [185] 15
//   with the master's introduction (kMasterIntro); the client shows them
//   on the apprentice's page when it views or was invited to an offer,
//   else takes them as its own teaching list.
// - The teaching levels [99 0C], the introduction [99 0D], the learning
//   conditions [99 0E] and the answer to an offer [99 11] are printed and
//   recorded in Printed; they get no answer.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class TeachScript {
 public:
  static constexpr uint8_t kMentorMessage = 185, kTeachingList = 12, kOfferText = 15;
  static constexpr uint8_t kTeachFamily = 0x99;
  static constexpr uint8_t kTeachLevels = 0x0C, kTeachIntro = 0x0D, kLearnConditions = 0x0E, kOfferAnswer = 0x11;
  // The master's offer of "#master": 基本刀法 at 60, 基本内功 at 50 and
  // 华山剑法 (1201) at 40.
  static constexpr std::array<std::pair<uint16_t, uint16_t>, 3> kMasterArts{{{8001, 60}, {8006, 50}, {1201, 40}}};
  static const char kMasterIntro[];

  // The printed requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#master"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  // The requests printed, as "[99 0C] 01 1F ..." lines.
  std::vector<std::string> Printed;
  int Masters = 0;
};

}  // namespace testkit
