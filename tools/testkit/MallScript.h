#pragma once
// The test game server's item mall.
//
// Requests:
// - the catalogue request [C1 06 02] (three bytes): answered with the
//   notice message [93] 09 02 + Catalogue(): two brackets, "热门商品"
//   (series "药品": 止血草 1077 for 10 points; series "兵器": 木剑 1001
//   for 50, 青锋剑 1401 for 120) and "服饰" (series "衣物": 布衣 1002
//   for 30);
// - the mall's opening [31 77] (two bytes): counted in Openings;
// - the purchase [9F 33] + (item id, units) pairs, 16-bit each: recorded
//   in Purchases and answered with the activity message [50] 5F + result:
//   1 ("购买成功") when every pair names a catalogue item and at least one
//   unit, 8 ("物品信息有误") otherwise.
// A request of these sub-codes of another length (a purchase without pairs
// or with a broken pair) is a fault of the run and gets no answer.
//
// No message carries the character's game points to the client; a demo
// gives the own character kDemoGamePoints itself before it buys.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class MallScript {
 public:
  static constexpr uint8_t kSyncFamily = 0xC1, kSyncGroup = 0x06, kCatalogueRequest = 0x02;
  static constexpr uint8_t kOpenFamily = 0x31, kMallOpened = 0x77;
  static constexpr uint8_t kMallFamily = 0x9F, kPurchase = 0x33;
  static constexpr uint8_t kNoticeMessage = 93, kCatalogueCode = 9, kCatalogueSecond = 2;
  static constexpr uint8_t kActivityMessage = 50, kPurchaseResult = 95;
  static constexpr uint8_t kBought = 1, kWrongItem = 8;
  static constexpr int32_t kDemoGamePoints = 5000;
  // The catalogue's items and prices, bracket by bracket and series by
  // series.
  static constexpr uint16_t kHerb = 1077, kWoodenSword = 1001, kGreenSword = 1401, kCloth = 1002;
  static constexpr uint16_t kHerbPrice = 10, kWoodenSwordPrice = 50, kGreenSwordPrice = 120, kClothPrice = 30;

  // The catalogue after the message's two code bytes: a byte count of
  // brackets; per bracket a 16-bit length-prefixed name and a 16-bit count
  // of series; per series a name and a 16-bit count of (item id, price)
  // pairs.
  static std::string Catalogue();
  // The price of a catalogue item; 0 for an item the catalogue lacks.
  static uint16_t PriceOf(uint16_t itemId);
  // The sample "GenBulletin.dat" (GB text): a heading, the "公告项目"
  // line, then three entries of TAB fields (mark, title, text), the second
  // continued on a line of its own.
  static std::string BulletinFile();

  // The mall requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int CatalogueRequests = 0;
  int Openings = 0;
  // The purchases' (item id, units) pairs, as they came.
  std::vector<std::vector<std::pair<uint16_t, uint16_t>>> Purchases;
};

}  // namespace testkit
