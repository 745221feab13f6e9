// Opcode 151 sub-codes 31-42, the number lotto: the purchases with their
// notices and the own money, the prize window's lists, the claims of whole
// records, the issue news and the draw (animated or as chat lines).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "games/windows/TableGameWindows.h"
#include "handlers/games/NumberLottoMessages.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/LittleEndian.h"
#include "world/role/Tqo_Role.h"

namespace number_lotto_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int kDrawSwitch = 23;

class NumberLotto : public command_test::CommandWorld {
 protected:
  std::vector<std::string> ChatTexts() {
    std::vector<std::string> texts;
    for (size_t i = chatSeen_; i < NoteLog->ChatLines.size(); ++i) {
      EXPECT_EQ(NoteLog->ChatLines[i].Kind, 12);
      texts.push_back(NoteLog->ChatLines[i].Text);
    }
    chatSeen_ = NoteLog->ChatLines.size();
    return texts;
  }
  static std::string Draw(uint16_t issue) { return Byte(37) + Byte(4) + Le16(issue) + std::string("\x01\x05\x09\x0C\x10\x21\x07", 7); }
  void SetCurrentIssue(uint16_t issue) { OnNumberLotto(Byte(37) + Byte(1) + Le16(issue)); }
  size_t chatSeen_ = 0;
};

TEST_F(NumberLotto, PurchasesCountTheGroupsAndSetTheMoney) {
  OnNumberLotto(Byte(31) + Le16(3) + Le32(9000) + std::string("\x01\x02\x03\x04\x05\x06", 6));
  ASSERT_NE(SelectNumForm, nullptr);
  EXPECT_EQ(SelectNumForm->OwnGroupCount, 3);
  EXPECT_EQ(Role->Money, 9000u);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"购买玩家选号成功", "您的玩家选号已有3组"}));
  OnNumberLotto(Byte(32) + Le16(2) + Le32(8000) + Le16(0) + std::string(12, '\x07') + "\x01\x02");
  EXPECT_EQ(SelectNumForm->ComputerGroupCount, 2);
  EXPECT_EQ(Role->Money, 8000u);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"购买电脑选号成功", "您的电脑选号已有2组"}));
  // The own group and the two whole computer groups; the cut one is not.
  EXPECT_EQ(SelectNumForm->Groups.size(), 3u);
  struct Case {
    uint8_t sub, result;
    std::vector<std::string> notices;
  };
  const Case cases[] = {{33, 1, {"购买连碰包牌成功"}}, {33, 2, {"购买连碰包牌失败"}}, {34, 1, {"购买聪明包牌成功"}},
                        {34, 2, {"购买聪明包牌失败"}}, {35, 1, {"购买组合包牌成功"}}, {35, 2, {"购买组合包牌失败"}},
                        {35, 3, {}}};
  for (const Case& c : cases) {
    OnNumberLotto(Byte(c.sub) + Byte(c.result) + Le32(700u + c.sub));
    EXPECT_EQ(TakeNotices(), c.notices) << int{c.sub} << " " << int{c.result};
    EXPECT_EQ(Role->Money, 700u + c.sub);
  }
  EXPECT_THROW(OnNumberLotto(Byte(31) + Le16(3) + Le32(9000) + "\x01"), TProtocolError);
}

TEST_F(NumberLotto, PrizeMessagesOpenThePrizeWindow) {
  ASSERT_EQ(Num_Gift_Form, nullptr);
  OnNumberLotto(Byte(38) + Le16(4) + Byte(2) + Le16(9) + "list");
  ASSERT_NE(Num_Gift_Form, nullptr);
  EXPECT_EQ(Num_Gift_Form->LastCall(), "SetPrizeList 4 2 9");
  EXPECT_EQ(Num_Gift_Form->Text, "list");
  TN_Num_Gift_Form::CloseInstance();
  ASSERT_EQ(Num_Gift_Form, nullptr);
  OnNumberLotto(Byte(41) + Le16(5) + "texts");
  ASSERT_NE(Num_Gift_Form, nullptr);
  EXPECT_EQ(Num_Gift_Form->LastCall(), "SetPrizeTexts 5");
  OnNumberLotto(Byte(36) + Le16(1) + Le16(2) + "groups");
  EXPECT_EQ(Num_Gift_Form->LastCall(), "SetGroups 1 2");
  // While the animation is shown the prize list goes to its groups window.
  TN_LotteryAnim::Open().Show();
  OnNumberLotto(Byte(38) + Le16(4) + Byte(2) + Le16(9) + "list");
  ASSERT_NE(DataForm, nullptr);
  EXPECT_EQ(DataForm->LastCall(), "SetGroups 4 2 9");
  EXPECT_EQ(Num_Gift_Form->LastCall(), "SetGroups 1 2");
}

TEST_F(NumberLotto, ClaimsReadOnlyWholeRecords) {
  const std::string head = Byte(39) + Le16(7) + Le32(0);
  // Two 40-byte records are one whole 33-byte record, then 47 bytes: two
  // records whose second starts inside the first's 40 bytes.
  OnNumberLotto(head + Byte(2) + std::string(39, '\0') + Byte(4) + std::string(39, '\0'));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"电脑号码兑奖成功", "电脑号码兑奖成功"}));
  OnNumberLotto(head + Byte(5) + std::string(32, '\0') + Byte(9) + std::string(32, '\0') + Byte(1) + std::string(31, '\0'));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"组合包牌兑奖成功", "组合包牌兑奖成功"}));
  OnNumberLotto(Byte(40) + Le16(12));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"第12期的奖已经兑过了"});
}

TEST_F(NumberLotto, IssueNewsAsChatLines) {
  OnNumberLotto(Byte(37) + Byte(2) + Le16(15));
  OnNumberLotto(Byte(37) + Byte(3) + Byte(2) + Byte(33));
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"乐透讯息:第15期乐透彩即将开奖", "第2个号码为：33"}));
  OnNumberLotto(Byte(37) + Byte(5) + Byte(1));
  EXPECT_TRUE(SelectNumForm->Drawn);
  OnNumberLotto(Byte(37) + Byte(5) + Byte(0));
  EXPECT_FALSE(SelectNumForm->Drawn);
}

TEST_F(NumberLotto, TheCurrentIssuesDrawAnimatesWithTheSwitchOn) {
  GameSet->OptionSwitches[kDrawSwitch - 1] = 1;
  SetCurrentIssue(15);
  TN_Num_Gift_Form::OpenInstance();
  TN_SelectNumForm::OpenInstance().ShowModal();
  TakeRequests();
  OnNumberLotto(Draw(15));
  EXPECT_TRUE(SelectNumForm->Drawn);
  EXPECT_FALSE(SelectNumForm->Visible);
  EXPECT_EQ(Num_Gift_Form, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A2 1B] + uint16 15")});
  ASSERT_NE(LotteryAnim, nullptr);
  EXPECT_TRUE(LotteryAnim->Visible);
  EXPECT_EQ(LotteryAnim->LastCall(), "StartDraw 15 1 5 9 12 16 33 7");
  EXPECT_TRUE(ChatTexts().empty());
}

TEST_F(NumberLotto, AnotherIssuesDrawWithTheSwitchOffIsTwoChatLines) {
  GameSet->OptionSwitches[kDrawSwitch - 1] = 0;
  SetCurrentIssue(15);
  TN_SelectNumForm::OpenInstance().ShowModal();
  TakeRequests();
  OnNumberLotto(Draw(16));
  EXPECT_FALSE(SelectNumForm->Drawn);
  EXPECT_TRUE(SelectNumForm->Visible);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(LotteryAnim, nullptr);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"乐透讯息:第16期乐透彩开奖结果", "1,5,9,12,16,33,特别号:7"}));
  EXPECT_THROW(OnNumberLotto(Draw(16).substr(0, 10)), TProtocolError);
  OnNumberLotto(std::string());
  OnNumberLotto(Byte(45) + "x");
}

}  // namespace number_lotto_test
