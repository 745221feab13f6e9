#pragma once
// The test game server's mercenary merchant (NPC 23 of the tile map 1000,
// "佣兵商人", whose talk offers "雇用佣兵", the hire list, and "领取佣兵",
// the collect list) and the 0x97 mercenary requests, answered with message
// 183:
// - the collect list request [97 03] with the list (sub-code 3) of the two
//   mercenaries left with the merchant (LeftMercenaries);
// - the following mercenary's request [97 1A] with the list of that one
//   mercenary (Following);
// - the hire [97 01] + kind + name, the collect [97 04] + number, the
//   dismissal [97 05] + number, the action mode [97 06] + mode and the
//   house purchase [9E 02] + scene + plot code + style are recorded, each
//   whole, in its list.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class MercenaryScript {
 public:
  static constexpr uint8_t kFamily = 0x97, kHire = 0x01, kCollectList = 0x03, kCollect = 0x04, kDismiss = 0x05,
                           kMode = 0x06, kFollowing = 0x1A;
  static constexpr uint8_t kHouseFamily = 0x9E, kHousePurchase = 0x02;
  static constexpr uint8_t kMercenaryMessage = 183, kListShown = 3;
  // The merchant's object number on the sample tile map
  // (testkit/WorldTableWriters.h).
  static constexpr uint16_t kMerchantNumber = 23;

  struct Mercenary {
    uint8_t KindNumber = 0;  // 1..10
    std::string Name;
    uint8_t Level = 0;
    int32_t Exp = 0, Hp = 0, MaxHp = 0;
    uint8_t Mode = 0;
  };
  // The list record of a mercenary.
  static std::string Record(const Mercenary& m);

  // False for any request that is not one of the above.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<Mercenary> LeftMercenaries = {{2, "阿虎", 4, 320, 280, 300, 0}, {5, "铁牛", 10, 4400, 600, 600, 5}};
  Mercenary Following{3, "小刀", 5, 600, 350, 350, 2};
  std::vector<std::string> Hires, Collects, Dismissals, Modes, HousePurchases;
  int CollectLists = 0, FollowingRequests = 0;
};

}  // namespace testkit
