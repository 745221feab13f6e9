// The chat and notice handlers: how the sender is named and when a line is
// dropped, the channel lines, the item-link table, the server notices by
// kind, the status notices that carry a text and the sale announcements.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "core/NetCommon.h"
#include "shell/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/Tqo_NoteForm.h"
#include "world/Tqo_PlayerManager.h"

using session_test::SessionWorld;

namespace {

// A chat message: channel, sender, the link table (count 0 unless given)
// and the text.
std::string Chat(uint8_t kind, int32_t sender, const std::string& text, const std::string& table = std::string(1, '\0')) {
  return std::string(1, static_cast<char>(kind)) + Int32ToBytes(static_cast<uint32_t>(sender)) + table + text;
}

std::string Link(uint16_t item) {
  return std::string(1, '\0') + static_cast<char>(item & 0xFF) + static_cast<char>(item >> 8) + std::string(3, '\x01');
}

class ChatMessages : public ::testing::Test {
 protected:
  ChatMessages() {
    world.EnterGame();
    const int32_t slot = PlayerManager->AddPlayer(777);
    SetPlayerName(*PlayerManager->PlayerAt(slot), "Ann");
  }
  // The lines the log kept since the last call: text, kind, sender.
  std::vector<std::string> Kept() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteForm->ChatLines.size(); ++i) {
      const TChatLine line = NoteForm->ChatLines[i];
      out.push_back(line.Text + "|" + std::to_string(line.Kind) + "|" + std::to_string(line.Sender));
    }
    seen_ = NoteForm->ChatLines.size();
    return out;
  }
  void Receive(uint8_t opcode, const std::string& payload) { world.Stage().DispatchMessage(opcode, payload); }

  SessionWorld world;
  size_t seen_ = 0;
};

}  // namespace

TEST_F(ChatMessages, TheSenderIsNamedOrTheLineDropped) {
  GameSet->IgnoreIds = {"200", "901"};
  const int32_t playerSlot = PlayerManager->AddPlayer(901);
  SetPlayerName(*PlayerManager->PlayerAt(playerSlot), "Ignored");
  struct Case {
    uint8_t kind;
    int32_t sender;
    std::vector<std::string> kept;
  } cases[] = {
      {1, 200, {"<全>GM200: hi|1|200"}},   // a staff id, even on the ignore list
      {1, 777, {"<全>Ann: hi|1|777"}},
      {3, 777, {"<密>Ann: hi|3|777"}},
      {1, 4242, {}},                       // not in the players directory
      {2, 4242, {"<仙>: hi|2|4242"}},      // channel 2 takes anyone
      {1, 901, {}},                        // ignored
      {9, 777, {"<谣>: hi|9|-1"}},         // a rumour to an id above 1099: no name, no sender
      {12, 777, {"<友>Ann: hi|13|777"}},
      {30, 777, {"hi|30|777"}},            // another channel: the text alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.sender));
    Receive(4, Chat(c.kind, c.sender, "hi"));
    EXPECT_EQ(Kept(), c.kept);
  }
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
}

TEST_F(ChatMessages, LoveAndWishLinesNameTheirTarget) {
  struct Case {
    uint8_t kind;
    int32_t target;
    std::string text;
    std::vector<std::string> kept;
  } cases[] = {
      {11, 5000, "", {"<情>Ann: own, |14|777"}},
      {11, 777, "  ", {"<情>Ann送花给Ann|14|777"}},
      {11, 777, "love", {"<情>Ann封Ann说: love|14|777"}},
      {11, 9999, "love", {}},  // an unknown target: dropped
      {13, 5000, "", {"<愿>Ann默然不语地送了一个天灯给你|14|777"}},
      {13, 5000, "wish", {"<愿>Ann: own,wish|14|777"}},
      {13, 777, "wish", {"<愿>Ann为Ann许愿: wish|14|777"}},
      {13, 9999, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.text);
    Receive(4, Chat(c.kind, 777, Int32ToBytes(static_cast<uint32_t>(c.target)) + c.text));
    EXPECT_EQ(Kept(), c.kept);
  }
}

TEST_F(ChatMessages, TheLinkTableDecidesWhichLinksShowAndACutTableDropsTheMessage) {
  Receive(4, Chat(1, 777, "a" + Link(1) + "b" + Link(2), std::string(1, '\x01') + Link(1).substr(1)));
  // The table's link shows (as a name, empty without an item table), the
  // other goes.
  EXPECT_EQ(Kept(), (std::vector<std::string>{"<全>Ann: a【】b|1|777"}));
  const uint32_t failed = world.Stage().FailedMessages;
  Receive(4, Chat(1, 777, "", std::string(1, '\x03') + Link(1).substr(1)));
  Receive(4, std::string("\x01\x09\x03", 3));
  Receive(4, Chat(11, 777, "ab"));  // a love message without its target
  EXPECT_EQ(world.Stage().FailedMessages, failed + 3);
  EXPECT_TRUE(Kept().empty());
}

TEST_F(ChatMessages, ServerNoticesByKind) {
  struct Case {
    std::string payload;
    std::vector<std::string> kept;
    bool fails;
  } cases[] = {
      {"\x01welcome", {"每日公告: welcome|10|-1"}, false},
      {"\x03saving", {"系统讯息: saving|12|-1"}, false},
      {"\x0D" "big news", {"big news|14|-1"}, false},
      {"\x02kill", {}, false},
      {"\x09other", {}, false},
      {std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(2), {}, false},
      {std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(2) + Int32ToBytes(3), {}, false},
      {std::string("\x04", 1) + Int32ToBytes(1) + Int32ToBytes(static_cast<uint32_t>(-2)), {}, true},
      {std::string("\x04", 1) + Int32ToBytes(1), {}, true},
      {"", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::ToHex(c.payload));
    const uint32_t failed = world.Stage().FailedMessages;
    Receive(20, c.payload);
    EXPECT_EQ(Kept(), c.kept);
    EXPECT_EQ(world.Stage().FailedMessages, failed + (c.fails ? 1 : 0));
  }
}

TEST_F(ChatMessages, StatusNoticesWithATextAndSaleAnnouncements) {
  Receive(26, "\x64" "greetings");
  ASSERT_EQ(NoteForm->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteForm->SystemMessages[0].Text, "greetings");
  Receive(26, "\x66" "to the log");
  EXPECT_EQ(Kept(), (std::vector<std::string>{"to the log|10|-1"}));
  Receive(26, "\x03" "someone");  // a code whose feature is not here yet
  EXPECT_EQ(NoteForm->SystemMessages.size(), 1u);
  Receive(120, "cheap");
  EXPECT_EQ(Kept(), (std::vector<std::string>{"<卖>: cheap|15|-1"}));
}
