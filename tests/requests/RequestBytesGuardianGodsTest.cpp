// The bytes of the guardian-god requests: follow, dismiss, possession, its
// end and the distribution of a god's points.
#include <array>

#include "support/RequestTestSupport.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;

TEST(RequestBytes, GuardianGods) {
  static constexpr std::array<int32_t, 6> kAdded = {3, 0, 69, 1, 0, 255};
  static constexpr std::array<int32_t, 6> kNone{};
  static constexpr std::array<int32_t, 6> kPastAByte = {0, 0, 256, 0, 0, 0};
  static constexpr std::array<int32_t, 6> kNegative = {0, -1, 0, 0, 0, 0};
  RunRequestCases({
      {"[31 8F] follow, god 1", [](S& s) { s.SendGuardianFollow(1); }, "[31 8F] + uint8 1"},
      {"[31 8F] follow, god 2", [](S& s) { s.SendGuardianFollow(2); }, "[31 8F 02]"},
      {"[31 8F] an index past a byte: nothing", [](S& s) { s.SendGuardianFollow(258); }, ""},
      {"[31 90] dismiss", [](S& s) { s.SendGuardianDismiss(2); }, "[31 90] + uint8 2"},
      {"[31 91] possession", [](S& s) { s.SendGuardianPossession(1); }, "[31 91] + uint8 1"},
      {"[31 91] a negative index: nothing", [](S& s) { s.SendGuardianPossession(-1); }, ""},
      {"[31 92] end of the possession", [](S& s) { s.SendGuardianPossessionEnd(); }, "[31 92]"},
      {"[31 93] the index and the six rows' points", [](S& s) { EXPECT_TRUE(s.SendGuardianPoints(2, kAdded)); },
       "[31 93] + uint8 2 + uint8 3 + uint8 0 + uint8 69 + uint8 1 + uint8 0 + uint8 255"},
      {"[31 93] no point is still the seven bytes", [](S& s) { EXPECT_TRUE(s.SendGuardianPoints(1, kNone)); },
       "[31 93 01 00 00 00 00 00 00]"},
      {"[31 93] a row past a byte: nothing", [](S& s) { EXPECT_FALSE(s.SendGuardianPoints(1, kPastAByte)); }, ""},
      {"[31 93] a negative row: nothing", [](S& s) { EXPECT_FALSE(s.SendGuardianPoints(1, kNegative)); }, ""},
  });
}

}  // namespace
}  // namespace request_test
