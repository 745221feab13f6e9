// The bytes of the holy-beast requests: the money of one feeding unit, the
// feed value query and the item feeding.
#include "support/RequestTestSupport.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;

TEST(RequestBytes, HolyBeast) {
  RunRequestCases({
      {"[9B 20] the largest unit", [](S& s) { s.SendHolyBeastFeedUnit(10000); }, "[9B 20] + int32 10000"},
      {"[9B 20] one", [](S& s) { s.SendHolyBeastFeedUnit(1); }, "[9B 20 01 00 00 00]"},
      {"[9B 20] four bytes little-endian", [](S& s) { s.SendHolyBeastFeedUnit(0x01020304); }, "[9B 20 04 03 02 01]"},
      {"[9B 22] item and count", [](S& s) { s.SendHolyBeastItemFeed(41301, 3); }, "[9B 22] + uint16 41301 + uint16 3"},
      {"[9B 22] the highest item", [](S& s) { s.SendHolyBeastItemFeed(65535, 515); }, "[9B 22 FF FF 03 02]"},
      {"[9B 22] a count past a word: nothing", [](S& s) { s.SendHolyBeastItemFeed(41301, 65536); }, ""},
      {"[9B 22] a negative item: nothing", [](S& s) { s.SendHolyBeastItemFeed(-1, 1); }, ""},
  });
}

}  // namespace
}  // namespace request_test
