#pragma once
// The test game server's feature lists: the chat command "#feature K"
// sends the message that opens feature kind K with sample data, and the
// kinds' requests are recorded and answered with a status notice.
//
// - "#feature K" (docs/testkit.md "The scripted feature lists"):
//   1 [169] 97 + five treasure pairs; 15 [169] 114 + two pairs;
//   19 [169] 153 and 46 [169] 154 + the special items' records;
//   13 [50] 94 + the exchange's goods (two of each tab);
//   16 [50] 100 + the poke game's jackpot items; 26 [50] 72 01;
//   8 [185] 48 + three memory points (picking "记忆此地" or
//   "选择欲前往的记忆点" opens them as kind 9);
//   3 and 12 [169] 151 + the kind byte; 45 seven [169] 151 45 messages,
//   slot 1 to 7 with its true-martial value (the seventh opens the list).
//   Any other K is a fault.
// - The kinds' requests (kRequests: family, sub-code, length) are
//   recorded in Requests and answered with the status notice of their
//   name + "已完成"; one of these of another length is a fault.
// The items the lists name are in the sample item table
// (FeatureListDemoItemFile).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/ListScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

class FeatureListScript {
 public:
  static constexpr uint8_t kActivity = 50, kContest = 169, kCartAndMentor = 185;
  static constexpr uint8_t kTreasures = 97, kRebirthTreasures = 114, kPrizeAndFlags = 151, kUsedItems = 153,
                           kReceivedItems = 154;
  static constexpr uint8_t kExtraPrize = 72, kExchange = 94, kJackpot = 100, kQuickStep = 48;
  static constexpr uint8_t kTrueMartialCode = 45;

  struct Request {
    uint8_t Family = 0, SubCode = 0;
    size_t Length = 0;  // the whole request, family and sub-code included
    const char* Name = "";
  };
  static const std::vector<Request>& Requests();
  static const char* const kDoneSuffix;  // "已完成"

  // The kinds "#feature" opens.
  static const std::vector<int>& Kinds();
  // The sample data (after the sub-code).
  static std::string TreasurePayload();         // 169/97
  static std::string RebirthTreasurePayload();  // 169/114
  static std::string UsedItemsPayload();        // 169/153
  static std::string ReceivedItemsPayload();    // 169/154
  static std::string ExchangePayload();         // 50/94
  static std::string JackpotPayload();          // 50/100
  static std::string MemoryPointsPayload();     // 185/48
  // The true-martial values of slots 1..7 (slot s at s - 1).
  static const std::vector<uint16_t>& TrueMartialValues();
  // The exchange's goods: item id and the tab (1-4) its kind lists it in.
  static const std::vector<std::pair<uint16_t, int>>& ExchangeGoods();

  // The messages "#feature K" sends; empty for another kind.
  static std::vector<ListFrame> Frames(int kind);

  // "#feature K"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The kinds' requests; false for any other.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::string> Received;  // the requests answered, whole, oldest first
  std::vector<ListFrame> Sent;        // every message the script sent, oldest first
};

// The records of the items the lists name, for "Dat\Item4.Dat": the ten
// prizes and the two extra prizes, two raw materials and the special
// items of the records.
std::string FeatureListDemoItemFile();
// Their ids.
const std::vector<uint16_t>& FeatureListDemoItems();

}  // namespace testkit
