// The sub-opcodes each family sender accepts, at both ends of every range,
// checked over every byte value and one beyond on each side.
#include <functional>

#include "support/RequestTestSupport.h"

namespace request_test {
namespace {

using Sender = std::function<void(Tqo_MsgSender&, int32_t sub, const std::string& payload)>;

struct Family {
  const char* name;
  int opcode;
  Sender send;
  std::function<bool(int32_t)> accepted;
  std::function<bool(int32_t)> bare = [](int32_t) { return false; };  // sent without the payload
};

bool Between(int32_t v, int32_t first, int32_t last) { return v >= first && v <= last; }

TEST(FamilySenders, AcceptExactlyTheirSubOpcodeRanges) {
  const std::vector<Family> families = {
      {"98", 0x98, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamily98(sub, p); },
       [](int32_t sub) {
         return Between(sub, 2, 255) && sub != 7 && sub != 13 && !Between(sub, 30, 89) && !Between(sub, 164, 170) &&
                sub != 176 && sub < 194;
       },
       [](int32_t sub) { return Between(sub, 4, 6); }},
      {"9C", 0x9C, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamily9C(sub, p); },
       [](int32_t sub) { return Between(sub, 1, 70); }},
      {"A0", 0xA0, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamilyA0(sub, p); },
       [](int32_t sub) { return Between(sub, 1, 50); }},
      {"A1", 0xA1, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamilyA1(sub, p); },
       [](int32_t sub) { return Between(sub, 1, 40); }},
      {"A3", 0xA3, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamilyA3(sub, p); },
       [](int32_t sub) { return Between(sub, 1, 20); }},
      {"9B", 0x9B, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamily9B(sub, p); },
       [](int32_t sub) { return Between(sub, 0, 255); }},
      {"9E", 0x9E, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamily9E(sub, p); },
       [](int32_t sub) { return Between(sub, 0, 255); }},
      {"A4", 0xA4, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamilyA4(sub, p); },
       [](int32_t sub) { return Between(sub, 0, 255); }},
      {"A5", 0xA5, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamilyA5(sub, p); },
       [](int32_t sub) { return Between(sub, 0, 255); }},
      {"A6", 0xA6, [](Tqo_MsgSender& s, int32_t sub, const std::string& p) { s.SendFamilyA6(sub, p); },
       [](int32_t sub) { return Between(sub, 0, 255); }},
  };
  const std::string payload = "\x11\x22";
  SenderWorld world;
  for (const Family& f : families) {
    SCOPED_TRACE(f.name);
    for (int32_t sub = -1; sub <= 256; ++sub) {
      SCOPED_TRACE(sub);
      f.send(world.Sender(), sub, payload);
      std::vector<std::string> q = world.TakeQueued();
      if (!f.accepted(sub)) {
        EXPECT_TRUE(q.empty());
        continue;
      }
      std::string want = {static_cast<char>(f.opcode), static_cast<char>(sub)};
      if (!f.bare(sub)) want += payload;
      ASSERT_EQ(q.size(), 1u);
      EXPECT_EQ(testing_support::ToHex(q[0]), testing_support::ToHex(want));
    }
  }
}

// Requests at the ends of the 98 ranges.
TEST(FamilySenders, Family98Examples) {
  SenderWorld world;
  for (int32_t sub : {13, 30, 89, 164, 170, 176, 200}) {
    world.Sender().SendFamily98(sub, "x");
    EXPECT_TRUE(world.TakeQueued().empty()) << sub;
  }
  for (int32_t sub : {29, 90, 163, 171, 175, 177, 193}) {
    world.Sender().SendFamily98(sub, "x");
    std::vector<std::string> q = world.TakeQueued();
    ASSERT_EQ(q.size(), 1u) << sub;
    const std::string want = {static_cast<char>(0x98), static_cast<char>(sub), 'x'};
    EXPECT_EQ(q[0], want);
  }
}

}  // namespace
}  // namespace request_test
