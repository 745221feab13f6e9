// The item mall: opening, the page index of a catalogue, the basket's
// checks, the purchase request with and without the coupon question, the
// bulletin file and the list box markup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/StageFeatureRecords.h"
#include "ui/TFal_StrBtn.h"
#include "ui/TFal_AddButton.h"
#include "ui/TScrollListBox.h"
#include "windows/shops/TFal_store.h"
#include "world/trade/ItemMallData.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/role/Tqo_Role.h"

namespace {

TFal_Series MakeSeries(const std::string& name, std::vector<std::pair<uint16_t, uint16_t>> entries) {
  TFal_Series s;
  s.SeriesName = name;
  s.Entries = std::move(entries);
  return s;
}

class ItemMall : public command_test::CommandWorld {
 protected:
  ItemMall() {
    BracketList.clear();
    MallBulletins.clear();
    TFal_Bracket bracket;
    bracket.BracketName = "b";
    bracket.Series.push_back(MakeSeries("s1", {{1001, 10}, {2002, 20}}));
    BracketList.push_back(bracket);
    Role->GamePoints = 100000;
  }
  ~ItemMall() override {
    FreeGlobal(&Fal_store);
    BracketList.clear();
    MallBulletins.clear();
  }

  TFal_store& OpenMall() {
    OpenItemMall();
    return *Fal_store;
  }
  // Remembers item `index` of the current series as the prompt would.
  void Add(TFal_store& mall, int32_t index, int32_t units) {
    mall.PendingItem = index;
    mall.AddToBasket(units);
  }
};

TEST_F(ItemMall, OpeningSendsTheOpenRequestAndShowsTheBulletinPage) {
  TFal_store& mall = OpenMall();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 77]")});
  EXPECT_TRUE(mall.Visible);
  EXPECT_EQ(mall.CurrentPage, 0);
  EXPECT_EQ(mall.BasketCount, 0);
}

TEST_F(ItemMall, TheBasketIsSentAsPairsInTheOrderOfFirstAppearance) {
  TFal_store& mall = OpenMall();
  mall.SelectPage(1);
  TakeRequests();
  Add(mall, 0, 2);
  Add(mall, 1, 1);
  Add(mall, 0, 1);
  EXPECT_EQ(mall.BasketCountOf(1001), 3);
  mall.BuyBasket();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x9F\x33\xE9\x03\x03\x00\xD2\x07\x01\x00", 10)});
  EXPECT_FALSE(mall.Visible);
}

TEST_F(ItemMall, FiftyUnitsAtMost) {
  TFal_store& mall = OpenMall();
  mall.SelectPage(1);
  TakeNotices();
  Add(mall, 0, 30);
  Add(mall, 0, 21);
  EXPECT_EQ(mall.BasketCount, 30);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"超出商城可购买上限！"});
}

TEST_F(ItemMall, PointsAndCancelledPrompts) {
  TFal_store& mall = OpenMall();
  mall.SelectPage(1);
  TakeNotices();
  Role->GamePoints = 25;
  Add(mall, 0, 2);    // 20 points
  Add(mall, 0, 1);    // 30 > 25
  Add(mall, 0, -1);   // cancelled
  Add(mall, 0, 0);
  EXPECT_EQ(mall.BasketCount, 2);
  EXPECT_EQ(mall.BasketPoints, 20u);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"游戏点数不足"});
  mall.RemoveBasketEntry(1);
  EXPECT_EQ(mall.BasketCount, 1);
  EXPECT_EQ(mall.BasketPoints, 10u);
  mall.RemoveBasketEntry(5);
  EXPECT_EQ(mall.BasketCount, 1);
}

TEST_F(ItemMall, NineSeriesGiveThreeGroups) {
  BracketList[0].Series.clear();
  for (int i = 1; i <= 9; ++i) BracketList[0].Series.push_back(MakeSeries("s" + std::to_string(i), {{1001, 1}}));
  TFal_store& mall = OpenMall();
  mall.BuildPages();
  mall.RefreshPage();
  mall.SelectPage(1);
  EXPECT_EQ(mall.CurrentPage, 1);
  EXPECT_EQ(mall.Pages[1].LastGroup, 2);
  mall.ChangeSeriesGroup(2);
  mall.ChangeSeriesGroup(2);
  EXPECT_EQ(mall.CurrentGroup, 2);
  EXPECT_FALSE(mall.GroupArrows[1]->Visible);
  int shown = 0;
  for (TFal_StrBtn* b : mall.SeriesButtons) shown += b->Shown;
  EXPECT_EQ(shown, 1);
  mall.ChangeSeriesGroup(1);
  EXPECT_EQ(mall.CurrentGroup, 1);
}

TEST_F(ItemMall, TwentyFiveItemsGiveThreeItemPages) {
  std::vector<std::pair<uint16_t, uint16_t>> items;
  for (int i = 0; i < 25; ++i) items.push_back({static_cast<uint16_t>(3000 + i), 1});
  BracketList[0].Series[0] = MakeSeries("s", items);
  TFal_store& mall = OpenMall();
  mall.BuildPages();
  mall.RefreshPage();
  mall.SelectPage(1);
  EXPECT_EQ(mall.LastItemPage(), 2);
  mall.ChangeItemPage(2);
  mall.ChangeItemPage(2);
  mall.ChangeItemPage(2);
  EXPECT_EQ(mall.ItemPage, 2);
}

TEST_F(ItemMall, AnEmptyCatalogueGetsTheDefaultBracket) {
  BracketList.clear();
  TFal_store& mall = OpenMall();
  EXPECT_FALSE(mall.Built);
  ASSERT_EQ(mall.Pages.size(), 2u);
  ASSERT_EQ(BracketList.size(), 1u);
  mall.SelectPage(1);
  EXPECT_EQ(mall.CurrentPage, 0);
}

TEST_F(ItemMall, TheCouponAnsweredNoSendsTheSameRequest) {
  TFal_store& mall = OpenMall();
  mall.SelectPage(1);
  Add(mall, 1, 1);
  mall.PendingPairs = mall.CondenseBasket();
  TakeRequests();
  mall.BuyWithCoupon(false, std::string());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x9F\x33\xD2\x07\x01\x00", 6)});
  EXPECT_TRUE(mall.PendingPairs.empty());
}

TEST(MallBulletinFile, TitlesAndTextPiecesAreCut) {
  const std::string text(90, 'a');
  const auto list = ParseMallBulletins("ignored\n公告项目\n1\t标题\t" + text + "\r\n\n\t\tmore\n");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Title, "标题");
  ASSERT_EQ(list[0].Lines.size(), 4u);
  EXPECT_EQ(list[0].Lines[0].size(), 38u);
  EXPECT_EQ(list[0].Lines[1].size(), 38u);
  EXPECT_EQ(list[0].Lines[2].size(), 14u);
  EXPECT_EQ(list[0].Lines[3], "more");
}

TEST(MallBulletinFile, ACutNeverSplitsADoubleByteCharacter) {
  // 37 single bytes then a double-byte character: the first piece holds 37.
  const std::string text = std::string(37, 'a') + "\xB0\xA1" + "b";
  const auto list = ParseMallBulletins(std::string("公告项目\n1\tt\t") + text);
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].Lines.size(), 2u);
  EXPECT_EQ(list[0].Lines[0].size(), 37u);
  EXPECT_EQ(list[0].Lines[1], "\xB0\xA1" "b");
  EXPECT_TRUE(ParseMallBulletins("1\tno mark\tx").empty());
}

TEST(ScrollListBoxMarkup, ColourMarkupIsTakenOff) {
  auto style = TScrollListBox::ParseRow("[[[fontcolor=Gold]]]完成");
  EXPECT_TRUE(style.HasColour);
  EXPECT_EQ(style.Text, "完成");
  style = TScrollListBox::ParseRow("[[[fontcolor=Gold");
  EXPECT_FALSE(style.HasColour);
  TScrollListBox list;
  list.SetBounds(0, 0, 100, 46);
  for (int i = 0; i < 5; ++i) list.AddRow("r");
  EXPECT_EQ(list.VisibleRows(), 2);
  EXPECT_EQ(list.MaxTopRow(), 3);
  list.SetSelected(4);
  EXPECT_EQ(list.Selected, 4);
  list.SetSelected(5);
  EXPECT_EQ(list.Selected, -1) << "a row the list does not hold";
}

}  // namespace
