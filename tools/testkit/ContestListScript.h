#pragma once
// The test game server's contest lists and boxes ([169]) on chat commands
// (typed as world or near chat, not echoed):
// - "#guildranking" sends the First Guild recommendation ranking ([169]
//   149 form 1: the own organisation's value and three places; "#ranking"
//   is the siege script's).
// - "#storagebox" sends a large storage box ([169] 177 kind 1) holding the
//   three demo items; a withdrawal from its list ([31 78] kind, item,
//   extra, key and a quantity: one byte 1 for a click, 16-bit after the
//   number prompt) is recorded in Withdrawals and answered with [169] 178
//   taking that many units out. A withdrawal of another length, of an
//   item the box does not hold or of more than it holds is a fault.
// - "#flags" sends [169] 151 codes 46 (switch set), 48 (keyed values), 52
//   (collection set), 54 (claim set) and 60 (the server date).
// The champion-king teams and prize box are the event script's "#king" and
// "#prizes" (testkit/EventScript.h), the card market's offers the exchange
// script's "#cards" (testkit/ExchangeScript.h). The items are in the
// sample item table (ContestListDemoItemFile).
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kStorageDemoHerb = 24601, kStorageDemoStone = 24602, kStorageDemoSilk = 24603;

std::string ContestListDemoItemFile();

class ContestListScript {
 public:
  static constexpr uint8_t kContest = 169, kFamily = 0x31, kWithdraw = 0x78;
  static constexpr uint8_t kRanking = 149, kPrizeAndFlags = 151, kBoxContents = 177, kBoxWithdrawn = 178;
  static constexpr uint8_t kLargeBox = 1;
  static constexpr double kServerDate = 45000.5;

  struct StoredItem {
    uint16_t Item = 0, Extra = 0;
    uint8_t Key = 0;
    uint16_t Count = 0;
  };
  // The large box's contents as "#storagebox" sends them (the units the
  // answered withdrawals took are gone).
  std::vector<StoredItem> Box;

  // The message payloads (after the opcode).
  static std::string RankingPayload();
  static std::string BoxPayload(const std::vector<StoredItem>& box);
  static std::vector<std::string> FlagPayloads();
  static std::vector<StoredItem> DemoBox();

  bool Command(TestGameServer& server, const std::string& text);
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::string> Withdrawals;  // the withdrawal requests answered, whole
};

}  // namespace testkit
