// The exchange lists: the tab filter of the virtual goods, buying, the
// training-point prizes with their quantity limits, and the rename answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "windows/lists/ExchangeLists.h"
#include "windows/lists/ServerMoveList.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;
using testing_support::Bytes;

std::string Record(uint16_t item, uint8_t count, uint16_t points, uint16_t remaining) {
  return Bytes({item & 0xFF, item >> 8, count, points & 0xFF, points >> 8, remaining & 0xFF, remaining >> 8});
}

class ExchangeListsTest : public CommandWorld {
 protected:
  ExchangeListsTest() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(3001, "长剑", 5);
    file += testkit::ItemFileRecord(3002, "布衣", 12);
    file += testkit::ItemFileRecord(3003, "药丸", 34, 0, 0, 0, 10);
    file += testkit::ItemFileRecord(3004, "杂物", 48);
    file += testkit::ItemFileRecord(3005, "羽毛", 20, 0, 0, 0, 0);
    file += testkit::ItemFileRecord(3006, "重石", 45, 0, 0, 0, 26);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    StageFeatureRecords = {};
    Role->ArmStrength = 5;
    Role->Constitution = 0;
    Dru_Form->Close();
    Dru_Form->SetBounds(0, 0, 500, 400);
    TakeRequests();
    TakeNotices();
  }
  ~ExchangeListsTest() override {
    StageFeatureRecords = {};
    ExchangeList.clear();
  }
  void Prize(uint16_t item, uint16_t cost) { ExchangeList.push_back({item, cost}); }
};

TEST_F(ExchangeListsTest, EachKindBelongsToOneTabAtMost) {
  const std::string data = Record(3001, 1, 100, 7) + Record(3002, 5, 20, 300) + Record(3003, 1, 5, 1) +
                           Record(3004, 1, 5, 1) + Record(4444, 1, 5, 1) + Record(3001, 1, 1, 1).substr(0, 6);
  std::vector<std::vector<uint16_t>> tabs;
  for (int32_t tab = 1; tab <= 4; ++tab) {
    std::vector<uint16_t> items;
    for (const TExchangeLine& line : ExchangeLines(data, tab)) items.push_back(line.Item);
    tabs.push_back(items);
  }
  EXPECT_EQ(tabs, (std::vector<std::vector<uint16_t>>{{3001}, {3002}, {}, {3003}}))
      << "kind 48, the unknown item and the cut record are listed nowhere";
  struct {
    uint8_t kind;
    int32_t tab;
  } const kinds[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {33, 3}, {34, 4}, {35, 3},
                     {39, 3}, {40, 0}, {44, 3}, {45, 4}, {46, 3}, {47, 3}, {48, 0}, {255, 0}};
  for (const auto& k : kinds)
    for (int32_t tab = 1; tab <= 4; ++tab) EXPECT_EQ(KindInExchangeTab(k.kind, tab), tab == k.tab) << int(k.kind);
}

TEST_F(ExchangeListsTest, TheRemainingNumberIsPaddedByTheCount) {
  const auto one = ExchangeLines(Record(3001, 1, 100, 7), 1);
  const auto five = ExchangeLines(Record(3001, 5, 100, 7), 1);
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(five.size(), 1u);
  const std::string head = "1.长剑" + std::string(14, ' ') + "   100点";
  EXPECT_EQ(one[0].Text, head + "/1个" + std::string(12, ' ') + "7");
  EXPECT_EQ(five[0].Text, head + "/5个" + std::string(11, ' ') + "7");
}

TEST_F(ExchangeListsTest, TheTabRowRebuildsTheLinesAndABuyAsks) {
  ServerText(*Dru_Form, 0) = Record(3002, 1, 10, 3) + Record(3001, 1, 10, 3) + Record(3002, 2, 20, 4);
  ExchangeTabFilter(*Dru_Form, 2);
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  EXPECT_EQ(Dru_Form->Lines[1].substr(0, 6), "2.布衣");
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{3002, 3002}));
  EXPECT_EQ(Dru_Form->LineData, (std::vector<std::string>{"布衣", "布衣"}));
  ASSERT_EQ(Role->MaxLoad(), 25);
  VirtualGoodsChoice(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定购买「布衣」？");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x3E, 0xBA, 0x0B})});
  EXPECT_TRUE(Dru_Form->Tags1.empty());
  ServerText(*Dru_Form, 0) = Record(3006, 1, 10, 3);
  ExchangeTabFilter(*Dru_Form, 4);
  VirtualGoodsChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"}) << "weight 26 over 25";
}

TEST_F(ExchangeListsTest, PrizeQuantitiesAreLimitedByPointsPlacesAndLoad) {
  ASSERT_EQ(Role->MaxLoad(), 25);
  StageFeatureRecords.TrainingPoints = 1000;
  Prize(3003, 300);  // weight 10: room for 2
  Prize(3005, 1);    // weight 0: the free places only
  Prize(3001, 0);
  Prize(3006, 100);  // weight 26: no room
  ExchangePointChoice(1);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要兑换的数量1..2");
  EXPECT_EQ(TextInputForm->Tag, 1);
  ExchangePointChoice(2);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要兑换的数量1.." + std::to_string(400 - Role->ItemCount(false)));
  ExchangePointChoice(3);
  ExchangePointChoice(4);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"物品信息有误", "空间或负重不足"}));
  StageFeatureRecords.TrainingPoints = 299;
  ExchangePointChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"兑换点数不足"});
  ExchangePointChoice(9);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ExchangeListsTest, ThePrizeAnswerChecksItsNumberAndItem) {
  StageFeatureRecords.TrainingPoints = 1000;
  Prize(3003, 300);
  Prize(5555, 1);
  struct {
    bool ok;
    int32_t number, tag;
    const char* notice;
  } const cases[] = {{false, 1, 1, nullptr},       {true, 0, 1, "物品信息有误"}, {true, 1, 3, "物品信息有误"},
                     {true, 1, 0, "物品信息有误"}, {true, 4, 1, "兑换点数不足"}, {true, 1, 2, "物品信息有误"}};
  for (const auto& c : cases) {
    ExchangePointEntered(c.ok, c.number, c.tag);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
  }
  EXPECT_TRUE(TakeRequests().empty());
  ExchangePointEntered(true, 3, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0xC5, 1, 0, 3, 0})});
}

TEST_F(ExchangeListsTest, TheRenameAnswerSendsOnlyACleanName) {
  RenameEntered(false, "新名", 37750);
  for (const char* bad : {"", "a b", "x\t"}) RenameEntered(true, bad, 37750);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>(3, "不正确的新名称"));
  EXPECT_TRUE(TakeRequests().empty());
  RenameEntered(true, "新名", 37750);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x3B, 0x76, 0x93}) + "新名"});
}

TEST_F(ExchangeListsTest, TaggedPromptsAnswerOnOkWithTheirTag) {
  int32_t heard = -1, tag = -1;
  TextInputForm->AskNumberInRange(
      7, "请输入", 0, 5, [&](bool, int32_t n, int32_t t) { heard = n, tag = t; }, nullptr);
  EXPECT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, false, "3");
  EXPECT_EQ(heard, -1) << "Cancel is not answered";
  TextInputForm->AskNumberInRange(
      7, "请输入", 0, 5, [&](bool, int32_t n, int32_t t) { heard = n, tag = t; }, nullptr);
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(tag, 7);
  std::string text;
  TextInputForm->AskTextWithTag(
      37750, "确定选择「更改名称」", [&](bool, const std::string& t, int32_t g) { text = t, tag = g; }, nullptr);
  testing_support::AnswerTextInput(*TextInputForm, true, "名");
  EXPECT_EQ(text, "名");
  EXPECT_EQ(tag, 37750);
}

}  // namespace
