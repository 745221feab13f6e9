#pragma once
// The test game server's horse, lotto and organisation demo commands, typed
// as chat (AccountScript hands over the text):
// - "#horse" sends the own horse block [172] 9 (kind 4, code 5, "飞影",
//   hunger 900), then the hunger [172] 4 of 3, below the kind's limit (the
//   notice "马儿快饿死了");
// - "#lotto" sends a bought group [151] 31 (one group, the money after it),
//   then issue news [151] 37 kind 1 (issue kLottoIssue, the purchase
//   window's current one) and kind 4, its draw;
// - "#dissolve" sends [133] for the scripted own guild
//   (testkit::kScriptedGuildId), dissolved by the own character.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class HorseScript {
 public:
  static constexpr uint8_t kHorseMessage = 172, kLottoMessage = 151, kDissolved = 133;
  static constexpr uint16_t kLowHunger = 3, kLottoIssue = 15;
  static constexpr int32_t kMoneyAfterLotto = 7700;

  // The 22-byte own horse block of "#horse".
  static std::string HorseBlock();
  // The six numbers and the special number of the draw.
  static std::string DrawNumbers();
  // False for a text that is none of the commands above.
  bool Command(TestGameServer& server, const std::string& text);
  int Sent = 0;
};

}  // namespace testkit
