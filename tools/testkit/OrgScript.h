#pragma once
// The test game server's organisations (docs/testkit.md "The scripted
// organisations"):
// - "#recommend" in the chat makes the scripted players recommend the demo
//   character kRecommendations times ([78]), enough to found an
//   organisation (the role block gives it the fame, testkit/RoleScript.h).
//   They wait for the command: each recommendation is a notice of the
//   ticker, and thirty of them at the world entry held every later notice
//   back for minutes.
// - A hand-over [47] + player id is answered with [80]: the own character
//   hands its organisation (testkit::kScriptedGuildId) to that player.
// - A founding request [45] + name is answered with [79] (the own id, the
//   new organisation kFoundedId, the name), and then the organisation
//   kWarName declares war on it ([173] 01).
// - A recruiting request [4E] + id is answered with [85]: kRecruit joins
//   the founded organisation (answer 1), anybody else refuses (answer 0).
// - The answer to the declaration [89] tag, answer, name is read
//   (DiplomacyAnswers) and the outcome told back: [173] 04, 1 when
//   accepted, the declaring organisation's name.
// - The invitation and the online members: the list request [51 04] is
//   answered with [92], OnlineMembers (twelve: the own character, the three
//   scripted players and eight who are not in the players directory); the
//   chat command "#orginvite" makes kInviter invite the own character
//   ([84]: the inviter's id and InvitingProfile's block); the rank [48],
//   title [4D] and answer [4F] requests are recorded as they came (and left
//   to any other handler).
// - After the founding the site holders [157] 06 name the founded
//   organisation as the holder of headquarters site 2 (site 1 stays the
//   scripted guild's).
// Ranks and rules (HandleRanksAndRules):
// - The rank chart request [51 02] is answered with [88]: the figures
//   kChartFigures, then the founded organisation's holders: the own
//   character in rank group 1, kSecondHolder in group 2 and kRecruit's
//   name in group 4, each with its hint.
// - The rules request [51 03] is answered with [89]: the rules kept
//   (rules 1 and 3 at first, kFirstRules).
// - The rule set [46] (fifteen entries of number, length, text) is kept as
//   the rules (SavedRules, the non-empty ones); a set that does not parse
//   is a fault of the run.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

// An organisation's profile as an invitation carries it.
struct OrgProfile {
  std::string name;                     // up to 20 bytes
  std::array<std::string, 15> holders;  // rank holders 1..15, up to 16 bytes
  int32_t firstFigure = 0;
  int32_t secondFigure = 0;
  int64_t amount = 0;
  std::array<std::string, 15> rules;  // rules 1..15, up to 100 bytes
};
// The 1807-byte profile block: short texts (a length byte, the bytes, the
// field's rest zero) of 21, 17 x 15 bytes, the figures (32-bit, 32-bit,
// 64-bit little-endian), 101 x 15 bytes of rules. Longer texts are cut to
// their capacity (a test may state any length byte itself).
std::string OrgProfileBlock(const OrgProfile& profile);

// One entry of the online members message [92].
struct OnlineMember {
  std::string name;
  uint8_t rank = 0;
  std::string title;
};
// Entries back to back: name length, name, rank, title length, title.
std::string OnlineMembersPayload(const std::vector<OnlineMember>& members);

class OrgScript {
 public:
  static constexpr int kRecommendations = 30;
  static constexpr uint16_t kFoundedId = 8;
  static constexpr uint32_t kRecruit = 10003;
  static const char* const kWarName;

  // The recommendations of "#recommend".
  void Recommend(TestGameServer& server);
  // The organisation requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // [51 02], [51 03] and [46]; false for any other request.
  bool HandleRanksAndRules(TestGameServer& server, const ClientRequest& request);

  // The rank chart's three figures: two 16-bit values around a 64-bit
  // amount that needs more than 32 bits.
  static constexpr uint16_t kChartFirst = 3;
  static constexpr int64_t kChartAmount = 4294967296123LL;
  static constexpr uint16_t kChartThird = 7;
  static constexpr uint32_t kSecondHolder = 10002;
  static constexpr uint8_t kFoundedSite = 2;
  // The rules (number, text) before any rule set came.
  static std::vector<std::pair<uint8_t, std::string>> kFirstRules();

  std::vector<std::string> Founded;              // names of the founding requests
  std::vector<uint32_t> Recruited;               // ids of the recruiting requests
  std::vector<std::string> DiplomacyAnswers;     // "tag answer name" of each [89]
  // The rules [51 03] answers with: the first rules, then those of the last
  // rule set [46].
  std::vector<std::pair<uint8_t, std::string>> SavedRules = kFirstRules();
  int RuleSets = 0;  // rule sets [46] received

  // --- The invitation and the online members ---------------------------------
  static constexpr uint32_t kInviter = 10003;
  static constexpr uint8_t kMemberCount = 12;
  // The profile "#orginvite" sends.
  static OrgProfile InvitingProfile();
  // The members [92] lists; `ownName` is the own character's.
  static std::vector<OnlineMember> OnlineMembers(const std::string& ownName);
  // The chat commands of the organisations ("#recommend", "#orginvite");
  // false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  std::vector<std::string> RankRequests;    // each [48] whole
  std::vector<std::string> TitleRequests;   // each [4D] whole
  std::vector<std::string> AnswerRequests;  // each [4F] whole
  int MemberListRequests = 0;               // [51 04] answered

 private:
  // Records the requests kept whole; answers the member list. False for
  // anything it does not answer.
  bool HandleInvitation(TestGameServer& server, const ClientRequest& request);
};

}  // namespace testkit
