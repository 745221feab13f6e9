// The test server's relay of the steps: the client's 211 goes back as 211
// with the own character's id in front, the thinker's 212 as 212; a step
// cut short, too long or with a wrong check byte is refused.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/LittleEndian.h"
#include "testkit/StepRelay.h"
#include "testkit/TestGameServer.h"

namespace step_relay_test {

using std::string_literals::operator""s;

constexpr int32_t kSeed = 3;
constexpr int32_t kNpcId = 100000000 + 4 * 100000 + 700;

// The opcode and the fields before the check byte, the check byte, a tick.
std::string Request(const std::string& head, int32_t ownId, bool breakCheck = false) {
  uint8_t check = BattleCommandCheck(std::string_view(head), ownId, kSeed);
  if (breakCheck) check = static_cast<uint8_t>(check + 1);
  return head + std::string(1, static_cast<char>(check)) + "\x10\x20\x30\x40"s;
}

TEST(StepRelay, StepsGoBackWithTheMoversIdAndBadOnesAreRefused) {
  testkit::TestGameServer server;
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  const std::string own = "\xD3\x05\x06"s;
  const std::string npc = "\xD4"s + testkit::Le32(kNpcId) + "\x07\x08"s;
  struct Case {
    const char* what;
    std::string request;
    bool relayed;
    uint8_t opcode;
    std::string payload;
  } cases[] = {
      {"own step", Request(own, ownId), true, 211, testkit::Le32(static_cast<uint32_t>(ownId)) + "\x05\x06"s},
      {"own step running", Request(own, ownId) + "\x02"s, true, 211,
       testkit::Le32(static_cast<uint32_t>(ownId)) + "\x05\x06\x02"s},
      {"npc step", Request(npc, ownId), true, 212, testkit::Le32(kNpcId) + "\x07\x08"s},
      {"npc step running", Request(npc, ownId) + "\x01"s, true, 212, testkit::Le32(kNpcId) + "\x07\x08\x01"s},
      {"wrong check byte", Request(own, ownId, true), false, 0, ""s},
      {"cut", Request(npc, ownId).substr(0, 11), false, 0, ""s},
      {"two bytes too many", Request(own, ownId) + "\x01\x01"s, false, 0, ""s},
  };
  testkit::StepRelay relay;
  int relayed = 0, refused = 0;
  for (const Case& c : cases) {
    relay.LastOpcode = 0;
    relay.LastPayload.clear();
    EXPECT_TRUE(relay.Take(server, c.request, ownId, kSeed)) << c.what;
    relayed += c.relayed;
    refused += !c.relayed;
    EXPECT_EQ(relay.Relayed, relayed) << c.what;
    EXPECT_EQ(relay.Refused, refused) << c.what;
    EXPECT_EQ(relay.LastOpcode, c.opcode) << c.what;
    EXPECT_EQ(relay.LastPayload, c.payload) << c.what;
  }
  EXPECT_FALSE(relay.Take(server, "\xD5\x00"s, ownId, kSeed));
  EXPECT_FALSE(relay.Take(server, ""s, ownId, kSeed));
}

}  // namespace step_relay_test
