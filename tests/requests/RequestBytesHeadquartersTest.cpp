// The bytes of the headquarters' own requests: the necklace upgrade
// [96 C8], the holy beast's line [9B 1F] and the beast's values [9B 21].
#include "support/RequestTestSupport.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;

TEST(RequestBytes, HeadquartersNecklaceAndHolyBeast) {
  RunRequestCases({
      {"[96 C8] necklace, then stone", [](S& s) { s.SendNecklaceUpgrade(24035, 0x1234, 7, 44038, 65535, 200); },
       "[96 C8] + uint16 24035 + uint16 4660 + uint8 7 + uint16 44038 + uint16 65535 + uint8 200"},
      {"[96 C8] a second value past the word: nothing", [](S& s) { s.SendNecklaceUpgrade(24034, 65536, 0, 44037, 0, 0); },
       ""},
      {"[96 C8] a key past the byte: nothing", [](S& s) { s.SendNecklaceUpgrade(24034, 0, 0, 44037, 0, 256); }, ""},
      {"[9B 1F] the leader's line", [](S& s) { s.SendHolyBeastLine(3); }, "[9B 1F 03]"},
      {"[9B 1F] the first line", [](S& s) { s.SendHolyBeastLine(1); }, "[9B 1F 01]"},
      {"[9B 21]", [](S& s) { s.SendHolyBeastQuery(); }, "[9B 21]"},
  });
}

}  // namespace
}  // namespace request_test
