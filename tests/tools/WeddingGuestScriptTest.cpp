// The test server's wedding gifts and guests: the gift requests recorded
// and kept for "#gifts" and "#card", the invitations recorded, and the
// faults of malformed requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WeddingGuestScript.h"

namespace wedding_guest_script_test {

using Script = testkit::WeddingGuestScript;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

std::string Request(uint8_t sub, const std::string& body) { return std::string{'\x8A', static_cast<char>(sub)} + body; }
std::string Entry(uint16_t id, uint16_t count, uint8_t flags) { return Le16(id) + Le16(count) + Byte(flags); }

TEST(WeddingGuestScriptTest, GiftsAreRecordedAndTheCardCarriesTheKeptOnes) {
  testkit::TestGameServer server;
  Script script;
  // At first the two scripted gifts, slot 3 of the world clock's day.
  const std::string card = script.CardPayload(96 * 10 + 5);
  ASSERT_EQ(card.size(), 1 + Script::kCardBytes);
  EXPECT_EQ(card.substr(0, 5), Byte(10) + Le32(96 * 10 + 72));
  EXPECT_EQ(card.substr(5, 1 + 6), Byte(6) + "李逍遥");
  EXPECT_EQ(card.substr(22), Entry(1001, 2, 150) + Entry(1002, 1, 200) + Entry(0, 0, 0));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Request(Script::kSetGifts, Entry(0, 0, 0) + Entry(7, 3, 1) + Entry(0, 0, 0)))));
  EXPECT_EQ(script.SetGifts.size(), 1u);
  EXPECT_EQ(script.SetGifts[0][1], (testkit::WeddingGift{7, 3, 1}));
  EXPECT_EQ(script.Gifts, (std::vector<testkit::WeddingGift>{{7, 3, 1}}));
  EXPECT_EQ(script.CardPayload(0).substr(22), Entry(7, 3, 1) + Entry(0, 0, 0) + Entry(0, 0, 0));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Request(Script::kChangeGifts, Entry(8, 1, 0) + Entry(0, 0, 0) + Entry(9, 1, 0)))));
  EXPECT_EQ(script.ChangedGifts.size(), 1u);
  EXPECT_EQ(script.Gifts, (std::vector<testkit::WeddingGift>{{8, 1, 0}, {9, 1, 0}}));
  EXPECT_TRUE(script.Command(server, "#gifts"));
  EXPECT_TRUE(script.Command(server, "#card"));
  EXPECT_FALSE(script.Command(server, "#cards"));
  EXPECT_TRUE(server.Faults.empty());
  // Fourteen bytes of gifts are a fault and change nothing.
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Request(Script::kSetGifts, std::string(14, '\0')))));
  EXPECT_EQ(server.Faults.size(), 1u);
  EXPECT_EQ(script.SetGifts.size(), 1u);
}

TEST(WeddingGuestScriptTest, InvitationsAreRecordedAndOtherRequestsLeftAlone) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Script::KnownName("赵灵儿"));
  EXPECT_FALSE(Script::KnownName("nobody"));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Request(Script::kInvite, Byte(6) + "赵灵儿" + Byte(6) + "nobody"))));
  EXPECT_EQ(script.Invited, (std::vector<std::string>{"赵灵儿", "nobody"}));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Request(Script::kInvite, ""))));
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Request(Script::kInvite, Byte(9) + "abc"))));
  EXPECT_EQ(server.Faults.size(), 1u);
  // The proposal and booking requests belong to another script.
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(Request(0x02, Le32(5)))));
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(Request(0x07, Le32(5) + Byte(1)))));
}

}  // namespace wedding_guest_script_test
