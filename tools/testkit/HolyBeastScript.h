#pragma once
// The test game server's holy beast (docs/testkit.md "The scripted holy
// beast"): the own guild holds the first headquarters, whose beast is
// upgraded, and the server answers the holy-beast requests.
//
// - After the world entry: the site holders [157] 06 (the own guild,
//   testkit::kScriptedGuildId, holds headquarters 1; without it a client on
//   the headquarters maps 9601 and 9606 leaves the game), then the beasts'
//   records [169] 51 with beast 1 of line 1 (upgraded) at level 1.
// - The feed value query [9B 21] is answered with [169] 53: contribution 0
//   and the feed total (kStartFeedTotal at first).
// - The item feeding [9B 22] + word item + word count adds kFeedPerItem a
//   unit to the total and is answered with [169] 54: the contribution and
//   the new total (the client notices both).
// - The feeding unit's money [9B 20] + int32 amount is kept (FeedUnits) and
//   answered with the status notice "每单位喂养金额:" + amount and [169] 53
//   with contribution 0 and the total.
// A request of these sub-codes of another length is a fault of the run.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class HolyBeastScript {
 public:
  static constexpr uint8_t kFamily = 0x9B, kFeedUnit = 0x20, kQuery = 0x21, kItemFeed = 0x22;
  static constexpr uint8_t kRoleFlags = 157, kSiteHolders = 6;
  static constexpr uint8_t kContest = 169, kStages = 51, kFed = 53, kFedNoticed = 54;
  static constexpr uint8_t kBeast = 1, kLine = 1, kLevel = 1;
  static constexpr int32_t kStartFeedTotal = 1000, kFeedPerItem = 100;
  static const char* const kFeedUnitText;

  // The site holders and the beasts' records after the world entry.
  void Start(TestGameServer& server);
  // The holy-beast requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int32_t FeedTotal = kStartFeedTotal;
  int Queries = 0;
  std::vector<std::pair<uint16_t, uint16_t>> ItemFeedings;  // item, count
  std::vector<int32_t> FeedUnits;
  // Every message the script sent: opcode, payload.
  std::vector<std::pair<uint8_t, std::string>> Sent;

 private:
  void Send(TestGameServer& server, uint8_t opcode, const std::string& payload);
  void SendFeedResult(TestGameServer& server, uint8_t subCode, int32_t contribution);
};

}  // namespace testkit
