#pragma once
// The test game server's teaching between master and apprentice, skill
// removal, offline study and expelling a gang member (the last three: see
// HandleRemoval).
//
// Teaching:
// - "#master" (a chat command) sends the master-and-apprentice message
//   [185] 12 with three (art id, level) pairs (kMasterArts) and [185] 15
//   with the master's introduction (kMasterIntro); the client shows them
//   on the apprentice's page when it views or was invited to an offer,
//   else takes them as its own teaching list.
// - "#teach" and the master lookup [99 06] + id send the teaching list
//   [185] 12 alone with the same pairs (Teachings counts them).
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
  static constexpr uint8_t kMentorLookup = 0x06;
  static constexpr uint8_t kTeachLevels = 0x0C, kTeachIntro = 0x0D, kLearnConditions = 0x0E, kOfferAnswer = 0x11;
  // The master's offer of "#master": 基本刀法 at 60, 基本内功 at 50 and
  // 华山剑法 (1201) at 40.
  static constexpr std::array<std::pair<uint16_t, uint16_t>, 3> kMasterArts{{{8001, 60}, {8006, 50}, {1201, 40}}};
  static const char kMasterIntro[];

  // The printed requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#master", "#teach"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The teaching list [185] 12 of kMasterArts.
  static std::string TeachingListPayload();

  // The requests printed, as "[99 0C] 01 1F ..." lines.
  std::vector<std::string> Printed;
  int Masters = 0, Teachings = 0;

  // --- Skill removal, offline study and expelling --------------------------
  // Printed into Printed as well, never with the password or the PIN:
  // - [6A] (skill removal: page, password, PIN, request text) as
  //   "[6A] page text..."; page 3 is answered with the skill-removal message
  //   [122] 3 + (skill number, new level) per entry, each life skill lowered
  //   from LifeSkillLevels (held at 0), page 2 with [122] 2 + the art ids;
  // - the removal's advanced entries [A0 05] (password, PIN, rank, life
  //   skill) as "[A0 05] rank skill", recorded in AdvancedRemovals;
  // - the offline study [31 A8] + art, the expulsion [50] + id + name and
  //   the member list [4F 07] as they came (the member list is left to the
  //   organisation script as well).
  static constexpr uint8_t kRemovalRequest = 0x6A, kRemovalAnswer = 122;
  static constexpr uint8_t kLifeSkillPage = 3, kArtPage = 2;
  static constexpr uint8_t kStallFamily = 0xA0, kAdvancedRemoval = 0x05;
  static constexpr uint8_t kServiceFamily = 0x31, kOfflineStudy = 0xA8;
  static constexpr uint8_t kExpelRequest = 0x50, kOrgFamily = 0x4F, kMemberList = 0x07;
  // Must run before the stall script, which prints every [A0] request.
  bool HandleRemoval(TestGameServer& server, const ClientRequest& request);
  std::array<uint8_t, 11> LifeSkillLevels{};
  std::vector<std::string> AdvancedRemovals;  // "rank skill" pairs, 2 bytes each
  std::vector<uint16_t> OfflineStudies;
};

}  // namespace testkit
