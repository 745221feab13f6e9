// The message sender's own rules: sequence numbers, the login request, the
// byte helpers, the scene-change marker and the refusal of values that do
// not fit their fields.
#include <functional>
#include <limits>
#include <set>

#include "core/TextUtils.h"
#include "platform/SystemInfo.h"
#include "support/RequestTestSupport.h"

namespace request_test {
namespace {

using testing_support::Hex;
using testing_support::ToHex;

// The 32-bit sequence number at `offset` of a request.
int32_t SeqAt(const std::string& request, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(request.at(offset + static_cast<size_t>(i)));
  return static_cast<int32_t>(v);
}

TEST(MessageSender, SequenceNumbersRiseByOneToFive) {
  SenderWorld world;
  SetProgramRandomHook(nullptr);
  SeedProgramRandom(12345);
  std::set<int32_t> steps;
  int32_t previous = 0;
  for (int i = 0; i < 500; ++i) {
    world.Sender().SendBuyFromNpc(1);  // [09] + uint16 + seq + chk
    std::vector<std::string> q = world.TakeQueued();
    ASSERT_EQ(q.size(), 1u);
    int32_t seq = SeqAt(q[0], 3);
    int32_t step = seq - previous;
    ASSERT_GE(step, 1);
    ASSERT_LE(step, 5);
    steps.insert(step);
    previous = seq;
  }
  EXPECT_EQ(steps, (std::set<int32_t>{1, 2, 3, 4, 5}));

  // After a reset to 0 the next number is 1..5 again.
  world.Sender().SetSequenceNumber(0);
  std::optional<int32_t> next = world.Sender().NextSequenceNumber();
  ASSERT_TRUE(next);
  EXPECT_GE(*next, 1);
  EXPECT_LE(*next, 5);
}

TEST(MessageSender, AlternateConnectionNumbersEveryRequestOne) {
  SenderWorld world;
  Commute->UseAlternate = true;
  world.Sender().SetSequenceNumber(40);
  world.Sender().SendBuyFromNpc(1);
  world.Sender().SendRestRequest();
  std::vector<std::string> q = world.TakeQueued();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(SeqAt(q[0], 3), 1);
  EXPECT_EQ(SeqAt(q[1], 2), 1);
  EXPECT_EQ(world.Sender().GetSequenceNumber(), 1);
}

TEST(MessageSender, SequenceOverflowRefusesTheRequest) {
  SenderWorld world;
  testing_support::ScopedProgramLogs logs;
  SetProgramRandomHook([](int32_t) { return 4; });  // step 5
  world.Sender().SetSequenceNumber(std::numeric_limits<int32_t>::max() - 4);
  world.Sender().SendBuyFromNpc(1);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(world.Sender().GetSequenceNumber(), std::numeric_limits<int32_t>::max() - 4);
  EXPECT_NE(logs.ErrorText().find("sequence number overflow"), std::string::npos);
  // One step less still fits.
  SetProgramRandomHook([](int32_t) { return 3; });
  world.Sender().SendBuyFromNpc(1);
  EXPECT_EQ(world.TakeQueued().size(), 1u);
}

TEST(MessageSender, LoginRequest) {
  SenderWorld world;
  std::string version = RemoveBlanksLower(platform::ExecutableVersionText());
  ASSERT_FALSE(version.empty());
  struct Case {
    std::string launcherAccount, account, password, wantAccount, wantPassword;
  } cases[] = {
      {"", "ab12", "secret", "ab00000012", "secret"},  // letters then digits: 8 digits
      {"", " My Acc ", "Pw D", "myacc", "pwd"},         // blanks removed, lower case
      {"QV", "12", "x", "qv00000012", "x"},             // digits only: the launcher's prefix
      {"", "ab12", "", "ab00000012", ""},               // empty password: the count 0 alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    world.Sender().SendLogin(c.account, c.password, c.launcherAccount);
    std::vector<std::string> q = world.TakeQueued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(ToHex(q[0]),
              ToHex(SenderWorld::Expected("[01 00] + str \"" + c.wantAccount + "\" + str \"" + c.wantPassword +
                                          "\" + str \"" + version + "\"")[0]));
    EXPECT_EQ(q[0].size(), 8 + c.wantAccount.size() + c.wantPassword.size() + version.size());
  }
}

// The server compares accounts and passwords with every byte A..Z lowered,
// trail bytes of double-byte characters included: B5 41 goes out as B5 61.
TEST(MessageSender, AccountsAndPasswordsCarryEveryByteLowered) {
  SenderWorld world;
  const std::string version = RemoveBlanksLower(platform::ExecutableVersionText());
  const std::string text = Hex("B5 41 41");
  struct Case {
    const char* name;
    std::function<void(Tqo_MsgSender&)> send;
    std::string expected;
  } cases[] = {
      {"[01] login", [&](Tqo_MsgSender& s) { s.SendLogin(text, text, ""); },
       "[01 00] + [03 00 B5 61 61] + [03 00 B5 61 61] + str \"" + version + "\""},
      {"[14] password change", [&](Tqo_MsgSender& s) { s.SendChangePassword(text, text, text); },
       "[14] + [03 00 B5 61 61] + [03 00 B5 61 61] + [03 00 B5 61 61]"},
      {"[58] second password", [&](Tqo_MsgSender& s) { s.SendSecondPassword(text, text); },
       "[58] + [03 00 B5 61 61] + [03 00 B5 61 61]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.send(world.Sender());
    std::vector<std::string> q = world.TakeQueued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(ToHex(q[0]), ToHex(SenderWorld::Expected(c.expected)[0]));
  }
  // The caller's text is left as it was.
  EXPECT_EQ(ToHex(text), "B5 41 41");
}

TEST(MessageSender, ByteHelpers) {
  EXPECT_EQ(ToHex(Tqo_MsgSender::Word2Str(0x1234)), "34 12");
  EXPECT_EQ(ToHex(Tqo_MsgSender::DWord2Str(0x01020304)), "04 03 02 01");
  EXPECT_EQ(ToHex(Tqo_MsgSender::DWord2Str(0xFFFFFFFF)), "FF FF FF FF");
}

TEST(MessageSender, IsPointInRectIncludesEveryEdge) {
  struct Case {
    int32_t x, y;
    bool in;
  } cases[] = {{10, 25, true},  {30, 25, true},  {20, 20, true},  {20, 40, true},  {10, 20, true},
               {30, 40, true},  {9, 25, false},  {31, 25, false}, {20, 19, false}, {20, 41, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Tqo_MsgSender::IsPointInRect(10, 20, 30, 40, c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST(MessageSender, PadText8) {
  EXPECT_EQ(PadText8(""), std::string(8, ' '));
  EXPECT_EQ(PadText8("a"), "a       ");
  EXPECT_EQ(PadText8("abcdefg"), "abcdefg ");
  EXPECT_EQ(PadText8("abcdefgh"), "abcdefgh");
  EXPECT_EQ(PadText8("abcdefghi"), std::nullopt);
}

TEST(MessageSender, SceneChangeMarkerAfterThirtyMinutes) {
  SenderWorld world;
  Tqo_MsgSender& sender = world.Sender();
  const std::string plain = "[08] + seq + uint16 1001 + uint16 480 + uint16 360 + uint8 4 + chk";

  world.Clock().Advance(1800000);  // exactly 30 minutes: not more
  sender.SendChangeScene(1001, 480, 360, 4);
  EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected(plain, 1)));

  world.Clock().Advance(1);
  sender.SendChangeScene(1001, 480, 360, 4);
  EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected(plain + " + mark", 2)));
  EXPECT_EQ(sender.MarkerTime, static_cast<uint32_t>(GameTickMs()));

  world.Clock().Advance(60000);  // within 30 minutes of the marked one
  sender.SendChangeScene(1001, 480, 360, 4);
  EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected(plain, 3)));
}

TEST(MessageSender, RefusalIsLoggedWithoutTheValues) {
  SenderWorld world;
  testing_support::ScopedProgramLogs logs;
  const std::string password(300, 'P');  // too long for its str8 field
  world.Sender().SendDeleteRole(password, "PIN12345");
  world.Sender().SendSelfCastration("SECRETPW", std::string(256, 'C'));
  EXPECT_TRUE(world.TakeQueued().empty());
  std::string log = logs.ErrorText();
  EXPECT_NE(log.find("request 33 01 not sent: str8 longer than 255 bytes"), std::string::npos) << log;
  EXPECT_NE(log.find("request 98 0D not sent"), std::string::npos) << log;
  EXPECT_EQ(log.find("PPPP"), std::string::npos);
  EXPECT_EQ(log.find("PIN12345"), std::string::npos);
  EXPECT_EQ(log.find("SECRETPW"), std::string::npos);
}

TEST(MessageSender, CreationStartsTheMarkerAtTheGameClock) {
  SenderWorld world;
  EXPECT_EQ(world.Sender().MarkerTime, static_cast<uint32_t>(GameTickMs()));
  EXPECT_EQ(world.Sender().LastWalkX, 0);
  world.Sender().ResetWalkTarget();
  EXPECT_EQ(world.Sender().LastWalkX, -1);
  EXPECT_EQ(world.Sender().LastWalkY, -1);

  // A reconnect clears the counter, the server value and the own position
  // at the last walk, not the walk target.
  world.Sender().SetSequenceNumber(77);
  world.Sender().SetServerValue(9);
  world.Sender().WalkOwnX = 5;
  world.Sender().ClearForReconnect();
  EXPECT_EQ(world.Sender().GetSequenceNumber(), 0);
  EXPECT_EQ(world.Sender().ServerValue, 0);
  EXPECT_EQ(world.Sender().WalkOwnX, 0);
  EXPECT_EQ(world.Sender().LastWalkX, -1);
}

TEST(RequestNotation, WrittenExamples) {
  testkit::NotationContext c;
  EXPECT_EQ(ToHex(testkit::EncodeRequest("[7E] + uint8 0 + uint16 100 + uint8 25 + uint16 7", c)), "7E 00 64 00 19 07 00");
  EXPECT_EQ(ToHex(testkit::EncodeRequest("[9D 07] + uint8 3 + uint16 40001 + uint16 2 + uint8 0", c)),
            "9D 07 03 41 9C 02 00 00");
  EXPECT_EQ(ToHex(testkit::EncodeRequest("[A2 05] + uint32 5 + uint8 2", c)), "A2 05 05 00 00 00 02");
  EXPECT_EQ(ToHex(testkit::EncodeRequest("[01] + str \"\" + str8 \"ab\" + int32 -1", c)), "01 00 00 02 61 62 FF FF FF FF");
  // The byte sum covers exactly the body after it.
  c.nextSeq = 0x01020304;
  std::string m = testkit::EncodeRequest("[6F] + sum + uint16 1001 + seq + uint16 7 + chk + uint16 3", c);
  ASSERT_EQ(m.size(), 16u);
  uint32_t sum = 0;
  for (size_t i = 5; i < m.size(); ++i) sum += static_cast<unsigned char>(m[i]);
  EXPECT_EQ(ToHex(m.substr(1, 4)), ToHex(Tqo_MsgSender::DWord2Str(sum)));
  EXPECT_EQ(ToHex(m.substr(5, 6)), "E9 03 04 03 02 01");
  EXPECT_EQ(c.nextSeq, 0x01020305);
}

}  // namespace
}  // namespace request_test
