#pragma once
// The test game server's small second-level messages, typed as chat
// (AccountScript hands over the text):
// - "#mercs" sends the mercenary list [183] 3 with two mercenaries (the
//   window opens in its requested mode);
// - "#dismiss N" the dismissal result [183] 5 N 1;
// - "#hire" the hire result [183] 1 with result 1, the money left and the
//   name "阿虎";
// - "#service TEXT" the customer-service line [199] from service number
//   kServiceNumber;
// - "#glow" the item effect [158] of item 40304 on the scripted character
//   10003 (a picture effect over it for 45 seconds).
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class SecondLevelScript {
 public:
  static constexpr uint8_t kMercenaryMessage = 183, kItemEffect = 158, kServiceChat = 199;
  static constexpr uint8_t kHire = 1, kListShown = 3, kDismiss = 5;
  static constexpr int32_t kMoneyAfterHire = 8800, kServiceNumber = 17;
  static constexpr uint16_t kGlowItem = 40304;
  static constexpr int32_t kGlowCharacter = 10003;

  // The two records of "#mercs".
  static std::string MercenaryList();
  // False for a text that is none of the commands above.
  bool Command(TestGameServer& server, const std::string& text);
  int Sent = 0;
};

}  // namespace testkit
