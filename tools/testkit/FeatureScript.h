#pragma once
// The test game server's feature results: fireworks, the top-ten board, an
// inn rest and a found player.
//
// - Demo commands typed as chat (AccountScript hands over the text):
//   "#fireworks" sets off the scripted character's fireworks over the
//   arrival point: [177] 1 (a ground firework at x 1100, y 1000, motion
//   kind 2, picture type 3) and [177] 2 (a text firework at x 1040, y 980,
//   colour 4, "恭喜发财"). "#bigtext" is [177] 3 with a 40-byte text over
//   the own character. "#cashgift 1|2|3" is the cash-gift scatter [184] 4
//   in that mode with eight gifts on a ring around the arrival point
//   (CashGiftEntries).
//   "#board" is the board request: [57] kind 1 with three entries.
//   "#search" is the search item's request: [190] 17 naming the party
//   member 10004 on map 9504 at (1200, 900).
// - The inn rest request [57 03] is answered with the price question
//   [139] (price 30); its OK [57 01] with [181] 7 1 (the night's rest
//   starts) and [181] 8 1 (it ends with full energies).
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class FeatureScript {
 public:
  static constexpr uint8_t kTopTenBoard = 57, kInnRestPrice = 139, kServiceMessage = 181, kFireEffect = 177,
                           kCoupleMessage = 190;
  static constexpr uint8_t kRestFamily = 0x57, kRestAccept = 0x01, kRestRequest = 0x03;
  static constexpr int32_t kRestPrice = 30;
  static constexpr int32_t kFoundPlayer = 10004;
  static constexpr uint16_t kFoundMap = 9504;
  static constexpr uint8_t kMiscFeatures = 184;
  // The gifts' ground items: the demo pill and axe of the ground script.
  static constexpr uint16_t kCashGiftPill = 58514, kCashGiftAxe = 45010;
  // Eight scatter entries (item id, x, y) on a ring around (x, y).
  static std::string CashGiftEntries(int32_t x, int32_t y);

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);

  int RestsAnswered = 0;
};

}  // namespace testkit
