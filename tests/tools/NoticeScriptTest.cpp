// The test server's notice script: "#notice" and "#kinded" send their
// numbered notices with the parameters typed, "#timedeffect" starts the
// sample effect and ends it ten seconds after its first step, "#spar" sends
// the walker's invitation and records the client's answer, "#killboard"
// sends the three board rows and "#gift" the unclaimed daily gift; wrong
// words are faults that send nothing, other texts and requests are left to
// the other scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/ExchangeScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/NoticeScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace notice_script_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Script = testkit::NoticeScript;
using Frames = std::vector<std::pair<uint8_t, std::string>>;

struct NoticeScriptTest : ::testing::Test {
  Frames Take() {
    Frames out = std::move(script.Sent);
    script.Sent.clear();
    return out;
  }
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }
  static std::string Text16(const std::string& text) { return Le16(static_cast<uint32_t>(text.size())) + text; }
  testkit::TestGameServer server;
  Script script;
};

TEST_F(NoticeScriptTest, NumberedAndKindedNoticesCarryTheTypedParameters) {
  ASSERT_TRUE(script.Command(server, "#notice 20 1001 木剑 -7 x"));
  ASSERT_TRUE(script.Command(server, "#notice 313"));
  ASSERT_TRUE(script.Command(server, "#kinded 1 2"));
  ASSERT_TRUE(script.Command(server, "#kinded 4 9"));
  EXPECT_EQ(Take(), (Frames{{93, Byte(5) + Le16(20) + Byte(2) + Le32(1001) + Text16("木剑") + Le32(static_cast<uint32_t>(-7)) +
                                     Text16("x")},
                            {93, Byte(5) + Le16(313) + Byte(0)},
                            {93, Byte(7) + Byte(1) + Le16(2) + Byte(0)},
                            {93, Byte(7) + Byte(4) + Le16(9)}}));
  EXPECT_EQ(script.NumberedSent, 2);
  EXPECT_EQ(script.KindedSent, 2);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(NoticeScriptTest, WrongWordsAreFaultsThatSendNothing) {
  const char* const wrong[] = {"#notice",          "#notice x",       "#notice 1 5",    "#notice 70000",
                               "#notice 1 five a", "#kinded 1",       "#kinded 1 2 3",  "#kinded 300 1",
                               "#spar now",        "#timedeffect 5",  "#killboard all", "#gift today"};
  for (const char* text : wrong) EXPECT_TRUE(script.Command(server, text)) << text;
  EXPECT_EQ(server.Faults.size(), std::size(wrong));
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(script.Command(server, "#effect"));
  EXPECT_FALSE(script.Command(server, "hello"));
}

TEST_F(NoticeScriptTest, TheTimedEffectEndsTenSecondsAfterItsFirstStep) {
  ASSERT_TRUE(script.Command(server, "#timedeffect"));
  EXPECT_EQ(Take(), (Frames{{93, Byte(2) + Byte(2) + Byte(1) + Byte(1) + Le32(1) + Byte(0) + Le32(10000) + Le32(0) +
                                     Le32(0) + Le32(0) + Le32(0)}}));
  script.Step(server, 50000);  // its clock starts
  script.Step(server, 59999);
  EXPECT_TRUE(Take().empty());
  script.Step(server, 60000);
  EXPECT_EQ(Take(), (Frames{{93, Byte(2) + Byte(2) + Byte(3) + Byte(1) + Le32(1)}}));
  script.Step(server, 90000);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(script.EffectsStarted, 1);
  EXPECT_EQ(script.EffectsEnded, 1);
}

TEST_F(NoticeScriptTest, TheInvitationAndItsRecordedAnswer) {
  ASSERT_TRUE(script.Command(server, "#spar"));
  EXPECT_EQ(Take(), (Frames{{93, Byte(10) + Byte(1) + Le32(10002) + Byte(0)}}));
  EXPECT_TRUE(Handle(Byte(0xC1) + Byte(0x07) + Byte(0x02) + Le32(10002) + Byte(2)));
  ASSERT_EQ(script.SparAnswers.size(), 1u);
  EXPECT_EQ(script.SparAnswers[0].inviter, 10002);
  EXPECT_EQ(script.SparAnswers[0].answer, 2);
  EXPECT_TRUE(Handle(Byte(0xC1) + Byte(0x07) + Byte(0x02) + Le32(10002)));  // short
  EXPECT_EQ(server.Faults.size(), 1u);
  EXPECT_FALSE(Handle(Byte(0xC1) + Byte(0x07) + Byte(0x01) + Le32(10002)));  // the own invitation
  EXPECT_FALSE(Handle(Byte(0xC1) + Byte(0x04) + Byte(0x02)));                 // the daily claim
  EXPECT_EQ(script.SparAnswers.size(), 1u);
}

TEST_F(NoticeScriptTest, TheKillBoardAndTheGift) {
  ASSERT_TRUE(script.Command(server, "#killboard"));
  EXPECT_EQ(Take(), (Frames{{93, Byte(8) + Byte(1) + Le16(12)},
                            {93, Byte(8) + Byte(2) + Byte(3) + Byte(1) + Le32(30) + Text16("林月如") + Byte(2) +
                                     Le32(20) + Text16("赵灵儿") + Byte(3) + Le32(10) + Text16("李逍遥")},
                            {93, Byte(8) + Byte(3) + Byte(2) + Byte(1) + Le32(50) + Byte(10) + Byte(2) + Le32(40) +
                                     Byte(11)}}));
  // Without the exchange script there is no gift state to send.
  EXPECT_TRUE(script.Command(server, "#gift"));
  EXPECT_EQ(server.Faults.size(), 1u);
  testkit::ExchangeScript exchanges;
  exchanges.GiftClaimed = true;
  script.Gifts = &exchanges;
  EXPECT_TRUE(script.Command(server, "#gift"));
  EXPECT_FALSE(exchanges.GiftClaimed);
  EXPECT_EQ(script.GiftsSent, 1);
  EXPECT_EQ(server.Faults.size(), 1u);
}

}  // namespace notice_script_test
