// The number-lottery entry window: the opening with the first field
// focused, Enter cycling through the fields, the money test before the
// range test, the range and parse refusals, the ticket's bytes and the
// close.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "platform/Input.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/LBW_LotteryHandle.h"
#include "world/role/Tqo_Role.h"

namespace lottery_entry_test {

using W = LBW_LotteryHandle;

constexpr const char* kOutOfRange = "请于每个栏位输入 0 - 31 的数字";

class LotteryEntry : public command_test::CommandWorld {
 protected:
  LotteryEntry() { Role->Money = 1000; }
  static W& Open() {
    OpenLotteryEntry();
    return *LotteryEntryWindow;
  }
  static void Fill(W& w, const std::string& a, const std::string& b, const std::string& c) {
    w.Fields[0]->SetText(a);
    w.Fields[1]->SetText(b);
    w.Fields[2]->SetText(c);
  }
  // Enter as the keyboard gives it: to the focused field.
  static void Enter() {
    uint16_t key = platform::VK_RETURN;
    MenuHandler->KeyDown(key, 0);
  }
  // The digits typed into the focused field, then Enter.
  static void Type(const std::string& digits) {
    for (char c : digits) MenuHandler->KeyPress(std::string(1, c));
    Enter();
  }
  // A press of the send button, after the last press's button came up.
  void PressSend(W& w) {
    Wait(1000);
    Frame();
    testing_support::ClickCentreOf(*w.SendButton);
  }
};

TEST_F(LotteryEntry, OpensShownWithTheFirstFieldFocusedAndModalOnPaint) {
  W& w = Open();
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(MenuHandler->FocusWidget, w.Fields[0]);
  EXPECT_EQ(w.Left, W::kLeft);
  EXPECT_EQ(w.Top, W::kTop);
  ASSERT_NE(w.Fields[2], nullptr);
  EXPECT_EQ(w.Fields[2]->Left, 122);
  EXPECT_EQ(w.Fields[0]->MaxLength, 2);
  MenuHandler->SetModal(false, nullptr);
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
}

TEST_F(LotteryEntry, EnterMovesToTheNextFieldAndTheThirdBackToTheFirst) {
  W& w = Open();
  Type("0");
  EXPECT_EQ(MenuHandler->FocusWidget, w.Fields[1]);
  Type("31");
  EXPECT_EQ(MenuHandler->FocusWidget, w.Fields[2]);
  Type("7");
  EXPECT_EQ(MenuHandler->FocusWidget, w.Fields[0]);
  EXPECT_EQ(w.Fields[1]->Text, "31");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(LotteryEntry, ThreeNumbersInRangeAreSentAsBytesAndTheWindowCloses) {
  W& w = Open();
  Type("0");
  Type("31");
  Type("7");
  PressSend(w);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[84 00 1F 07]")});
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(LotteryEntryWindow, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(LotteryEntry, FieldsThatAreNoNumberInRangeGetTheRangeNotice) {
  const struct {
    const char* a;
    const char* b;
    const char* c;
  } cases[] = {
      {"32", "1", "2"}, {"1", "-1", "2"}, {"1", "2", ""}, {"a", "2", "3"}, {"1", "2", "3x"}, {" 1", "2", "3"},
  };
  for (const auto& c : cases) {
    W& w = Open();
    Fill(w, c.a, c.b, c.c);
    PressSend(w);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{kOutOfRange}) << c.a << "," << c.b << "," << c.c;
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(LotteryEntryWindow, &w);
  }
}

TEST_F(LotteryEntry, TheMoneyTestComesFirstAndThreeHundredIsEnough) {
  W& w = Open();
  Fill(w, "99", "5", "6");
  Role->Money = 299;
  PressSend(w);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"钱不够"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(LotteryEntryWindow, &w);
  Fill(w, "4", "5", "6");
  Role->Money = 300;
  PressSend(w);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[84 04 05 06]")});
  EXPECT_EQ(LotteryEntryWindow, nullptr);
}

TEST_F(LotteryEntry, TheSendButtonSendsAndTheCloseButtonOnlyCloses) {
  W& w = Open();
  Fill(w, "1", "2", "3");
  ASSERT_NE(w.SendButton, nullptr);
  PressSend(w);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[84 01 02 03]")});
  W& second = Open();
  Fill(second, "1", "2", "3");
  testing_support::ClickCentreOf(*second.CloseButton);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(LotteryEntryWindow, nullptr);
}

TEST(LotteryNumberParse, DecimalIntegersOnly) {
  const struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {{"0", true, 0},     {"31", true, 31},  {"-1", true, -1}, {"+7", true, 7},
               {"", false, 0},     {"+", false, 0},   {"-", false, 0},  {"1a", false, 0},
               {"0x1", false, 0},  {"99999999999", false, 0}};
  for (const auto& c : cases) {
    int32_t n = 12345;
    EXPECT_EQ(W::ParseNumber(c.text, n), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(n, c.value) << c.text;
  }
}

}  // namespace lottery_entry_test
