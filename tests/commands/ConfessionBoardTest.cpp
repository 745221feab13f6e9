// The confession board: the menu's refusals and lists, the ranking's text
// pop-up and its line cutting, cheering and deleting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "session/ConfessionRecords.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "windows/social/ConfessionBoard.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/social/TValentNotePop.h"
#include "windows/services/TZil_EditMailForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

class ConfessionBoardTest : public CommandWorld {
 protected:
  ConfessionBoardTest() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : {37280, 64588, 64589}) file += testkit::ItemFileRecord(id, "item", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    ConfessionRecords = {};
    TakeRequests();
    TakeNotices();
  }
  ~ConfessionBoardTest() override { ConfessionRecords = {}; }

  static void AddListEntry(size_t n, int32_t id, const std::string& confessor) {
    ConfessionRecords.List[n] = {id, confessor, "target", 7};
  }
  TValentNotePop& Pop() { return *Dru_Form->ConfessionPop; }
};

TEST_F(ConfessionBoardTest, TheContentIsCutIntoLinesOf25BytesAndTwoByteCharactersStayWhole) {
  const std::vector<std::string> cut = TValentNotePop::CutIntoLines("内容：" + std::string(60, 'a'));
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_EQ(cut[0].size(), 25u);
  EXPECT_EQ(cut[1].size(), 25u);
  EXPECT_EQ(cut[2].size(), 16u);
  // A two-byte character starting at byte 25 makes the line 26 bytes.
  const std::string text = std::string(24, 'a') + "情人" + "b";
  EXPECT_EQ(TValentNotePop::CutIntoLines(text), (std::vector<std::string>{std::string(24, 'a') + "情", "人b"}));
  // A lead byte cut off at the end stays in the last line.
  EXPECT_EQ(TValentNotePop::CutIntoLines(std::string("ab\xC7", 3)), std::vector<std::string>{std::string("ab\xC7", 3)});
  EXPECT_TRUE(TValentNotePop::CutIntoLines("").empty());
}

TEST_F(ConfessionBoardTest, HoveringARankingLineFillsThePopUpAndLine101HidesIt) {
  ConfessionRecords.RankingCount = 1;
  TConfessionRank& r = ConfessionRecords.Ranking[0];
  r = {12, 77, "AnameLongerThan8", std::string(30, 'c'), "Bob", "yes", "T"};
  ConfessionMenuChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x31\xAA\x01", 3)});
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "告白排行榜");
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{ConfessionLine("AnameLon", "Bob", 12)});
  EXPECT_EQ(Dru_Form->Lines[0], "AnameLon    Bob        12");
  Dru_Form->OnLineHover(0);
  EXPECT_TRUE(Pop().Visible);
  EXPECT_EQ(Pop().Left, 460);
  EXPECT_EQ(Pop().Top, 150);
  const std::vector<std::string> expected = {"",
                                             "告白者：AnameLon",
                                             "对象 ： Bob",
                                             "标题：T",
                                             "内容：" + std::string(19, 'c'),
                                             std::string(11, 'c'),
                                             "",
                                             "Bob 的回覆：yes"};
  EXPECT_EQ(Pop().Lines, expected);
  EXPECT_EQ(Pop().ItemCount, static_cast<int32_t>(expected.size()));
  Frame();
  ConfessionHover(101);
  EXPECT_FALSE(Pop().Visible);
  ConfessionHover(0);
  Dru_Form->Close();  // leaving the list hides it too
  EXPECT_FALSE(Pop().Visible);
  // A record without an id shows an empty pop-up.
  ConfessionHover(5);
  EXPECT_TRUE(Pop().Lines.empty());
}

TEST_F(ConfessionBoardTest, AFullListRefusesBeforeTheOwnIdTestAndTheOwnIdBeforeTheConditions) {
  Role->Money = 200000;
  ASSERT_TRUE(Role->AddItem(37280, 0, 0, 0));
  AddListEntry(500, Role->RoleId, "me");
  ConfessionRecords.ListCount = 999;
  ConfessionMenuChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"『告白名额已满，请等待有空的名额，再告白。』"});
  ConfessionRecords.ListCount = 998;
  ConfessionMenuChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您已经告白过了"});
  ConfessionRecords.List[500] = {};
  Role->Money = 99999;
  ConfessionMenuChoice(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您的条件不符合，请参考月老的刊登告白教学。"});
  Role->Money = 100000;
  ConfessionMenuChoice(2);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_NE(ConfessionComposeForm, nullptr);
  EXPECT_EQ(Zil_EditMailForm, nullptr);
  EXPECT_EQ(ConfessionComposeForm->Purpose, TZil_EditMailForm::kConfession);
  EXPECT_EQ(ConfessionComposeForm->TitleEditor->Text, "情人节告白信");
  EXPECT_FALSE(ConfessionComposeForm->TitleEditor->Editable);
  EXPECT_TRUE(ConfessionComposeForm->RecipientEditor->Text.empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ConfessionBoardTest, CheeringAsksWithTheIdAndAnEmptyNameAsksNothingButCloses) {
  ConfessionRecords.ListCount = 2;
  AddListEntry(1, 41, "");
  AddListEntry(2, 42, "Ann");
  ConfessionMenuChoice(3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x31\xAA\x03", 3)});
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  EXPECT_EQ(Dru_Form->Title, "告白名单");
  Dru_OKCancelForm->Visible = false;
  Dru_Form->OnLineClick(1);
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  EXPECT_FALSE(Dru_Form->Shown);
  ConfessionMenuChoice(3);
  Dru_Form->OnLineClick(2);
  EXPECT_FALSE(Dru_Form->Shown);
  ASSERT_TRUE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(Dru_OKCancelForm->IntTag, 42);
  EXPECT_EQ(Dru_OKCancelForm->Prompt, "确定要为Ann加油？需要手续费1万两");
  TakeRequests();
  // Yes: without the day's ticket, then without money, then sent.
  ConfessionCheerConfirmed(true, 42);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您今日已经加油过了。"});
  ASSERT_TRUE(Role->AddItem(64589, 0, 0, 0));
  Role->Money = 9999;
  ConfessionCheerConfirmed(true, 42);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上金钱不足"});
  Role->Money = 10000;
  ConfessionCheerConfirmed(false, 42);
  EXPECT_TRUE(TakeRequests().empty());
  ConfessionCheerConfirmed(true, 42);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x31\xAA\x05\x2A\0\0\0", 7)});
}

TEST_F(ConfessionBoardTest, EmptyBoardsAndDeletingAnswerWithNotices) {
  ConfessionMenuChoice(1);
  ConfessionMenuChoice(3);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"目前没有任何告白", "目前没有任何告白"}));
  EXPECT_FALSE(Dru_Form->Shown);
  ConfessionMenuChoice(4);
  EXPECT_EQ(Dru_OKCancelForm->Prompt, "确定要删除告白？ 需要手续费1万两。");
  TakeRequests();
  Role->Money = 9999;
  ConfessionDeleteConfirmed(true);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上金钱不足。"});
  Role->Money = 10000;
  ConfessionDeleteConfirmed(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x31\xAA\x04", 3)});
}

}  // namespace
