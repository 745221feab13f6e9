#pragma once
// The test game server's portable stalls. After the world entry the second
// edition's term [189] 54 (kTermDays) and its cash box [189] 53
// (kCashBox) are sent, with the role's trade level kTradeLevel ([123]
// code 172). The scripted role carries the stall item 58257 (its record in
// StallDemoItemFile) and three whole 木剑 (key kSwordKey) in its bags
// (StallDemoBagItems); the client puts the stall item on a shortcut slot.
//
// Every stall request [A0] of either edition is printed ("[A0 14] ..."
// with the payload in hex) and kept in Printed, whatever script answers
// it. The stall's own requests are answered as a real server does:
// - put in [A0 14] / [A0 29] item, extra, condition, count: [189] 22 / 42
//   with the item, extra, condition as key and the count; the server's
//   stall keeps the count;
// - take back [A0 15] / [A0 2A] item, extra, count: [189] 23 / 43 with the
//   key the item went in with and the count (at most what the stall
//   holds; nothing when it holds none);
// - price [A0 16] / [A0 2B]: [189] 24 / 44 with the item, extra and
//   result 1;
// - phrase [A0 17] / [A0 2C] number + text: [189] 25 / 45 with the number
//   and result 1;
// - set up [A0 18], take down [A0 19] / [A0 2E] are counted (SetUps,
//   TakeDowns).
// A stall request cut short is a fault of the run and is not answered.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kStallDemoItem = 58257, kStallDemoSword = 1001;
// The sample 木剑's full condition (item record byte 173), so the three
// swords count as whole.
constexpr uint8_t kSwordKey = 0;

std::vector<RoleItem> StallDemoBagItems();
// The stall item's record for the supplement item file.
std::string StallDemoItemFile();

class StallScript {
 public:
  static constexpr uint8_t kFamily = 0xA0, kReplies = 189, kAttributes = 123, kTradeLevelCode = 172;
  static constexpr uint16_t kTradeLevel = 10;
  static constexpr double kTermDays = 30.0;
  static constexpr int32_t kCashBox = 5000;

  // The second edition's term and cash box after the world entry.
  void Start(TestGameServer& server);
  // Prints and records every [A0] request; true when it was a stall
  // request this script answered (or refused as cut short), false for
  // any other request (another script answers it).
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The printed lines, oldest first.
  std::vector<std::string> Printed;
  int SetUps = 0, TakeDowns = 0;
  // What the server's stall holds: (item, extra) -> (key, count).
  std::map<std::pair<uint16_t, uint16_t>, std::pair<uint8_t, uint16_t>> Goods;
};

}  // namespace testkit
