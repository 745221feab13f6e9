// The bytes of the requests the mode confirmation sends: a unique-skill
// point, the pet's or mercenary's fighting mode and the slot machine's
// choice after a win.
#include "support/RequestTestSupport.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;

TEST(RequestBytes, ModeConfirmations) {
  RunRequestCases({
      {"[31 1E] first attribute", [](S& s) { s.SendUniquePointAdd(1); }, "[31 1E] + uint8 1"},
      {"[31 1E] last attribute", [](S& s) { s.SendUniquePointAdd(8); }, "[31 1E] + uint8 8"},
      {"[31 1E] a value past a byte: nothing", [](S& s) { s.SendUniquePointAdd(256); }, ""},
      {"[9B 3F] with reinforcement, passive", [](S& s) { s.SendCompanionFightMode(1, 0); }, "[9B 3F] + uint8 1 + uint8 0"},
      {"[9B 3F] without reinforcement, active", [](S& s) { s.SendCompanionFightMode(0, 1); },
       "[9B 3F] + uint8 0 + uint8 1"},
      {"[9B 3F] a negative byte: nothing", [](S& s) { s.SendCompanionFightMode(-1, 0); }, ""},
      {"[31 41] double on big", [](S& s) { s.SendSlotMachineChoice(1); }, "[31 41] + uint8 1"},
      {"[31 41] double on small", [](S& s) { s.SendSlotMachineChoice(2); }, "[31 41] + uint8 2"},
      {"[31 41] collect", [](S& s) { s.SendSlotMachineChoice(3); }, "[31 41 03]"},
  });
}

}  // namespace
}  // namespace request_test
