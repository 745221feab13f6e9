// The card album: the set and bonus files read from bytes, the session's
// bit sets, the set list texts, the add checks and request, the claim
// checks and request, the search, the bag cards and their sorting, and the
// opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "testkit/CardSamples.h"
#include "testkit/WorldTableWriters.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TFal_ShowHint.h"
#include "ui/TScrollListBox.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TCard_ItemImage.h"
#include "windows/rewards/TCard_System.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/rewards/CardSetFiles.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace card_system_test {

std::string SetRecord(uint16_t id, const std::string& name, const std::vector<uint16_t>& cards, uint16_t reward1 = 0,
                      uint8_t count1 = 0, const std::string& amount = "0", const std::string& description = "") {
  return testkit::CardSetFileRecord(id, name, cards, reward1, count1, 0, 0, amount, description);
}

std::string Head(uint16_t count) { return testkit::CardFileHead(count); }

TEST(CardSetFiles, ReadsRecordsAndKeepsOnlyWholeOnes) {
  std::string file = Head(3) + SetRecord(1, "青龙套", {16101, 16102, 0, 16103}, 30700, 2, "500", "描述") +
                     SetRecord(2, "白虎套", {16104});
  ASSERT_EQ(file.size(), 4 + 2 * kCardSetRecordSize);
  const std::vector<CardSetRecord> sets = ParseCardSetFile(file);
  ASSERT_EQ(sets.size(), 2u);  // the count says 3, the bytes hold 2
  EXPECT_EQ(sets[0].SetId, 1);
  EXPECT_EQ(sets[0].Name, "青龙套");
  EXPECT_EQ(sets[0].Cards[0], 16101);
  EXPECT_EQ(sets[0].Cards[2], 0);
  EXPECT_EQ(sets[0].Cards[3], 16103);
  EXPECT_EQ(sets[0].RewardItem1, 30700);
  EXPECT_EQ(sets[0].RewardCount1, 2);
  EXPECT_EQ(sets[0].RewardAmount, 500u);
  EXPECT_EQ(sets[0].Description, "描述");
  EXPECT_EQ(sets[1].Cards[0], 16104);
  // Not a number reads 0; a cut inside a double-byte character drops it.
  std::string odd = SetRecord(7, "", {}, 0, 0, "12x");
  odd[6] = 3;  // name "青" + the lead byte of the next character
  odd.replace(7, 3, std::string("青") + "\xB0");
  const std::vector<CardSetRecord> one = ParseCardSetFile(Head(1) + odd);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].RewardAmount, 0u);
  EXPECT_EQ(one[0].Name, "青");
  EXPECT_TRUE(ParseCardSetFile(std::string("\0\0\5", 3)).empty());
}

TEST(CardSetFiles, BonusRecordsAndRowTexts) {
  std::string file = Head(2);
  file += std::string{0, 0, 3, 0, 6, 10, 0, 0, 0, 0};
  file += testkit::CardBonusFileRecord(12, 1, 100, 23, 5);
  ASSERT_EQ(file.substr(14), (std::string{0, 0, 12, 0, 1, 100, 0, 23, 5, 0}));
  const std::vector<CardBonusRecord> b = ParseCardBonusFile(file);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(CardBonusRowText(b[0]), "完成  3套　臂力+10");
  EXPECT_EQ(CardBonusRowText(b[1]), "完成 12套　最大精+100_抗一般毒+5");
  EXPECT_EQ(CardBonusAttributeName(24), "");
  EXPECT_TRUE(ParseCardBonusFile(Head(1) + std::string(9, '\0')).empty());
}

TEST(CardSetFiles, SampleFilesHoldThreeSetsNumberedInOrder) {
  const std::vector<CardSetRecord> sets = ParseCardSetFile(testkit::CardSampleSetFile());
  ASSERT_EQ(sets.size(), 3u);
  for (size_t p = 0; p < sets.size(); ++p) {
    EXPECT_EQ(sets[p].SetId, p + 1);  // adding and claiming address sets by id
    EXPECT_FALSE(sets[p].Description.empty());
    for (uint16_t card : sets[p].Cards)
      if (card != 0) EXPECT_TRUE(card >= TCard_ItemImage::kFirstCard && card <= TCard_ItemImage::kLastCard) << card;
  }
  EXPECT_EQ(sets[0].Name, "四灵套");
  EXPECT_EQ(sets[0].RewardItem1, testkit::kCardSampleRewardItem);
  EXPECT_EQ(sets[0].RewardAmount, 1000u);
  const std::vector<CardBonusRecord> bonuses = ParseCardBonusFile(testkit::CardSampleBonusFile());
  ASSERT_EQ(bonuses.size(), 3u);
  EXPECT_EQ(CardBonusRowText(bonuses[1]), "完成  2套　最大精+100_最大气+100");
}

TEST(CardFlagBits, BitPlacesAndLimits) {
  TGameSession s;
  s.CardFlagBits[799] = 1;
  EXPECT_TRUE(s.TestFlagBit(6400));
  EXPECT_FALSE(s.TestFlagBit(6401));
  EXPECT_FALSE(s.TestFlagBit(0));
  s.SetFlagBit(1, true);
  EXPECT_EQ(s.CardFlagBits[0], 2);
  s.SetFlagBit(8, true);
  EXPECT_EQ(s.CardFlagBits[0], 3);
  s.SetFlagBit(1, false);
  EXPECT_EQ(s.CardFlagBits[0], 1);
  s.SetClaimBit(401, true);
  s.SetClaimBit(-3, true);
  for (uint8_t b : s.RewardFlagBits) EXPECT_EQ(b, 0);
  s.SetClaimBit(400, true);
  EXPECT_TRUE(s.TestClaimBit(400));
  EXPECT_EQ(s.RewardFlagBits[49], 1);
}

constexpr uint16_t kDragonA = 16101, kDragonB = 16102, kTigerA = 16103, kTigerB = 16104;

class CardAlbum : public command_test::CommandWorld {
 protected:
  CardAlbum() {
    if (!Session) CreateGlobal(StageLifetime(), Session, "Session");
    std::string items = testkit::ItemFileHeader();
    items += testkit::ItemFileRecord(kDragonA, "龙卡甲", 20);
    items += testkit::ItemFileRecord(kDragonB, "龙卡乙", 20);
    items += testkit::ItemFileRecord(kTigerA, "虎卡甲", 20);
    items += testkit::ItemFileRecord(kTigerB, "虎卡乙", 20);
    data_.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    data_.Write("dat\\Qvcard1.dat", Head(2) + SetRecord(1, "龙套", {kDragonA, kDragonB}, 30700, 1) +
                                        SetRecord(2, "虎套", {kTigerA, kTigerB}));
    std::string bonus = Head(1) + std::string{0, 0, 1, 0, 6, 10, 0, 0, 0, 0};
    data_.Write("dat\\Qvcard2.dat", bonus);
  }
  TCard_System& Open() {
    // As the card item and command 8031 open it.
    CreateGlobalWindow(Card_System, "Card_System", false)->Show();
    return *Card_System;
  }
  // The press and release of the left button at a point, after a frame
  // that finds the widget under it.
  void ClickAt(int32_t x, int32_t y) {
    Wait(1000);  // no double click with the press before
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  void Click(const Tqo_GrBasic* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->Visible);
    const TPoint at = widget->ScreenPos();
    ClickAt(at.X + widget->Width / 2, at.Y + widget->Height / 2);
  }
  // Opened, and past the modal buttons' first moments.
  TCard_System& OpenForClicks() {
    TCard_System& w = Open();
    Wait(300);
    Frame();
    return w;
  }
};

TEST_F(CardAlbum, OpensModalWithItsSetsAndTheirProgress) {
  TCard_System& w = Open();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ASSERT_EQ(w.Sets.size(), 2u);
  ASSERT_EQ(w.Bonuses.size(), 1u);
  EXPECT_EQ(w.SetListText(0), std::string("龙套") + std::string(20, ' ') + "0/2");
  Session->SetFlagBit(1, true);
  Session->SetFlagBit(2, true);
  EXPECT_EQ(w.SetListText(0), "龙套");
  EXPECT_EQ(w.FinishedSetCount(), 1);
  w.Close();
  Frame();
  EXPECT_EQ(Card_System, nullptr);
}

TEST_F(CardAlbum, AddChecksTheSetAndSendsTheCardNumber) {
  TCard_System& w = Open();
  Role->SetBagSlot(3, kTigerA, 0, 200, 0);
  Role->SetBagSlot(3, kDragonB, 1, 200, 0);
  Frame();
  ASSERT_EQ(w.BagCardsFound, 2);
  TCard_ItemImage* tiger = w.BagCards[0];
  TCard_ItemImage* dragon = w.BagCards[1];
  ASSERT_EQ(tiger->ItemId, kTigerA);
  testing_support::DoubleClickCentreOf(*tiger);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"虎卡甲不属于龙套"});
  Session->SetFlagBit(2, true);
  testing_support::DoubleClickCentreOf(*dragon);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"龙卡乙已经存在于龙套中"});
  EXPECT_TRUE(TakeRequests().empty());
  Session->SetFlagBit(2, false);
  testing_support::DoubleClickCentreOf(*dragon);
  ASSERT_NE(OKCancelForm, nullptr);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 05] + uint16 1 + uint8 2")});
  w.SortBagCards();
  EXPECT_EQ(w.BagCards[0]->ItemId, kTigerA);
  EXPECT_EQ(w.BagCards[1]->ItemId, kDragonB);
  w.Close();
  Frame();
}

TEST_F(CardAlbum, ClaimNeedsEveryCardAndOnlyOnce) {
  TCard_System& w = Open();
  w.ClaimReward();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"套卡尚未搜集完成"});
  Session->SetFlagBit(1, true);
  Session->SetFlagBit(2, true);
  w.ClaimReward();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 04] + uint16 1")});
  Session->SetClaimBit(1, true);
  w.ClaimReward();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"奖励已经领过了"});
  EXPECT_TRUE(TakeRequests().empty());
  w.Close();
  Frame();
}

TEST_F(CardAlbum, SearchListsMatchingSetsOrAllAfterItsNotice) {
  TCard_System& w = Open();
  w.SearchEditor->SetText("虎卡");
  w.Search();
  EXPECT_EQ(w.RowSets, std::vector<int32_t>{1});
  EXPECT_EQ(w.SelectedSet()->SetId, 2);
  w.SearchEditor->SetText("凤");
  w.Search();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"找不到需要凤的套组"});
  EXPECT_EQ(w.RowSets, (std::vector<int32_t>{0, 1}));
  w.Close();
  Frame();
}

TEST_F(CardAlbum, ClicksSelectSetsSwitchViewsSearchClaimAndClose) {
  TCard_System& w = OpenForClicks();
  ASSERT_EQ(w.SetList->Count(), 2);
  // The shown window shows only the contents view's parts.
  EXPECT_FALSE(w.BonusList->Visible);
  EXPECT_FALSE(w.CountHint->Visible);
  EXPECT_FALSE(w.SetCards[0]->Visible);
  EXPECT_FALSE(w.SetList->ScrollBar->Visible);  // two rows fit
  EXPECT_TRUE(w.ClaimButton->Visible);
  EXPECT_EQ(w.SetList->RowText(0), std::string("龙套") + std::string(20, ' ') + "0/2");
  const TPoint list = w.SetList->ScreenPos();
  ClickAt(list.X + 20, list.Y + TCard_System::kRowHeight + 5);  // the second row
  ASSERT_NE(w.SelectedSet(), nullptr);
  EXPECT_EQ(w.SelectedSet()->SetId, 2);
  // A press below the last row keeps the selection.
  ClickAt(list.X + 20, list.Y + 5 * TCard_System::kRowHeight);
  EXPECT_EQ(w.SelectedSet()->SetId, 2);

  Session->SetFlagBit(1, true);
  Session->SetFlagBit(2, true);
  Click(w.CompletedButton);
  EXPECT_EQ(w.ViewMode, TCard_System::kCompletedView);
  EXPECT_TRUE(w.BonusList->Visible);
  EXPECT_FALSE(w.ClaimButton->Visible);
  EXPECT_FALSE(w.SortButton->Visible);
  EXPECT_FALSE(w.BagBar->Visible);
  EXPECT_FALSE(w.RewardImages[0]->Visible);
  // The paint recomputes the rows: the complete set shows its name alone,
  // the bonus its one complete set reaches turns gold, once.
  EXPECT_EQ(w.SetList->RowText(0), "龙套");
  Frame();
  EXPECT_EQ(w.BonusList->RowText(0), "[[[fontcolor=Gold]]]完成  1套　臂力+10");
  Session->SetFlagBit(2, false);
  Frame();
  EXPECT_EQ(w.BonusList->RowText(0), "完成  1套　臂力+10");

  Click(w.ContentsButton);
  EXPECT_EQ(w.ViewMode, TCard_System::kContentsView);
  EXPECT_FALSE(w.BonusList->Visible);
  EXPECT_TRUE(w.ClaimButton->Visible);
  EXPECT_EQ(w.SelectedSet()->SetId, 2);  // the selected row kept

  w.SearchEditor->SetText("龙卡乙");
  Click(w.SearchButton);
  EXPECT_EQ(w.RowSets, std::vector<int32_t>{0});
  EXPECT_EQ(w.SetList->Count(), 1);
  Click(w.ClaimButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"套卡尚未搜集完成"});
  EXPECT_TRUE(TakeRequests().empty());
  Session->SetFlagBit(2, true);
  Click(w.ClaimButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 04] + uint16 1")});

  Click(w.CloseBox);
  Frame();
  EXPECT_EQ(Card_System, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(CardAlbum, BagCardBarScrollsRowsOfFiveAndSortPutsHighestFirst) {
  TCard_System& w = OpenForClicks();
  // Twelve cards between other items: found 12, bar rows 12 div 5 + 3.
  for (int32_t s = 0; s < 12; ++s) Role->SetBagSlot(3, s % 2 ? kTigerA : kDragonA, 2 * s, 200, 0);
  Role->SetBagSlot(3, 30700, 1, 200, 0);
  Frame();
  ASSERT_EQ(w.BagCardsFound, 12);
  EXPECT_EQ(w.BagBar->Count, 5);
  EXPECT_EQ(w.BagCards[0]->BagSlot, 0);
  EXPECT_EQ(w.BagCards[1]->BagSlot, 2);
  EXPECT_TRUE(w.BagCards[0]->Visible);
  EXPECT_EQ(w.BagCards[0]->ScreenX, 370);
  EXPECT_EQ(w.BagCards[6]->ScreenX, 410);
  EXPECT_EQ(w.BagCards[6]->ScreenY, 395);
  Click(w.BagBar->DownButton);
  EXPECT_EQ(w.FirstBagRow, 1);
  EXPECT_FALSE(w.BagCards[0]->Visible);
  EXPECT_TRUE(w.BagCards[5]->Visible);
  EXPECT_EQ(w.BagCards[5]->ScreenX, 370);
  EXPECT_EQ(w.BagCards[5]->ScreenY, 355);
  Click(w.BagBar->DownButton);  // 5 rows, 4 shown: one step at most
  EXPECT_EQ(w.FirstBagRow, 1);
  Click(w.BagBar->UpButton);
  EXPECT_EQ(w.FirstBagRow, 0);
  Click(w.SortButton);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(w.BagCards[i]->ItemId, kTigerA) << i;
  for (int32_t i = 6; i < 12; ++i) EXPECT_EQ(w.BagCards[i]->ItemId, kDragonA) << i;
  EXPECT_EQ(w.BagCards[12]->ItemId, 0);
  w.Close();
  Frame();
}

TEST_F(CardAlbum, CompleteCountHintFollowsTheMouse) {
  TCard_System& w = OpenForClicks();
  Click(w.CompletedButton);
  const TPoint at = w.ScreenPos();
  MoveTo(at.X + TCard_System::kCountLeft + 8, at.Y + TCard_System::kCountTop + 4);
  ASSERT_TRUE(w.CountHint->Visible);
  EXPECT_EQ(w.CountHint->Lines, std::vector<std::string>{"完成套组以领取奖励成功为基准"});
  MoveTo(at.X + 20, at.Y + 20);
  EXPECT_FALSE(w.CountHint->Visible);
  // The contents view never shows it.
  MoveTo(at.X + TCard_System::kCountLeft + 8, at.Y + TCard_System::kCountTop + 4);
  Click(w.ContentsButton);
  MoveTo(at.X + TCard_System::kCountLeft + 8, at.Y + TCard_System::kCountTop + 4);
  EXPECT_FALSE(w.CountHint->Visible);
  w.Close();
  Frame();
}

}  // namespace card_system_test
