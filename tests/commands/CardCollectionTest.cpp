// Collecting a card set as a player does, with the sample card files: the
// album item used from the bag opens the album; double clicks on the bag's
// cards, through the window manager, ask and send the additions; the
// server's answers (the card and reward bits of the session, set here as
// its bit message would) move the progress; the complete set is claimed
// once; an album opened anew shows what the session holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/BagUseTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "testkit/CardSamples.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/TScrollListBox.h"
#include "windows/rewards/TCard_ItemImage.h"
#include "windows/rewards/TCard_System.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

namespace card_collection_test {

using bag_use_test::BagUseWorld;

constexpr uint16_t kAzure = testkit::kCardSampleFirstCard;  // 青龙卡, in the first and the third set
constexpr uint16_t kWhite = kAzure + 1, kScarlet = kAzure + 2, kBlack = kAzure + 3;
constexpr uint16_t kQilin = kAzure + 4;  // 麒麟卡, third set only
constexpr uint16_t kSabre = kAzure + 5;  // 刀卡, second set only

class CardCollection : public BagUseWorld {
 protected:
  CardCollection() {
    LoadItems({{kAzure, 20, 0, 0, 0, "青龙卡"},
               {kWhite, 20, 0, 0, 0, "白虎卡"},
               {kScarlet, 20, 0, 0, 0, "朱雀卡"},
               {kBlack, 20, 0, 0, 0, "玄武卡"},
               {kQilin, 20, 0, 0, 0, "麒麟卡"},
               {kSabre, 20, 0, 0, 0, "刀卡"},
               {testkit::kCardSampleAlbumItem, 44, 0, 0, 0, "集卡册"},
               {testkit::kCardSampleRewardItem, 22, 0, 0, 0, "集卡礼盒"}});
    data_.Write("dat\\Qvcard1.dat", testkit::CardSampleSetFile());
    data_.Write("dat\\Qvcard2.dat", testkit::CardSampleBonusFile());
  }
  ~CardCollection() override {
    if (Card_System) Card_System->Close();
    Frame();
  }

  // The bag-3 cards: slot n holds cards[n].
  void PutCards(const std::vector<uint16_t>& cards) {
    for (size_t n = 0; n < cards.size(); ++n) Put(cards[n], static_cast<int32_t>(n + 1), 0, 0, 0, 3);
  }
  // What the server does on an accepted addition: the card leaves the bag
  // and the set's card bit is set.
  void ServerAdds(uint16_t setId, int32_t number, int32_t slot) {
    Session->SetFlagBit(16 * (setId - 1) + number, true);
    Tqo_Role::TBag& bag = Role->Bags[3];
    bag.Slots[static_cast<size_t>(slot)] = {};
    --bag.ItemCount;
  }
  // The bag-card image showing bag slot `slot`, after a paint refilled them.
  TCard_ItemImage* BagCardOfSlot(int32_t slot) {
    Frame();
    for (TCard_ItemImage* image : Card_System->BagCards)
      if (image->ItemId != 0 && image->BagSlot == slot) return image;
    return nullptr;
  }
  // The platform's double click on a bag card: down, up, down, DblClick, up.
  void DoubleClick(const TCard_ItemImage* image) {
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->Visible);
    const int32_t x = image->ScreenX + TCard_ItemImage::kHitSize / 2, y = image->ScreenY + TCard_ItemImage::kHitSize / 2;
    Wait(1000);
    MoveTo(x, y);
    ASSERT_EQ(MenuHandler->HoveredWidget(), image);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    MenuHandler->MouseDown(platform::mbLeft, platform::ssDouble, x, y);
    MenuHandler->DblClick();
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  void Press(const Tqo_GrBasic* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->Visible);
    const TPoint at = widget->ScreenPos();
    const int32_t x = at.X + widget->Width / 2, y = at.Y + widget->Height / 2;
    Wait(1000);
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  // The add question is up; answered by its OK or Cancel button.
  void Answer(bool ok) {
    ASSERT_NE(OKCancelForm, nullptr);
    ASSERT_TRUE(OKCancelForm->Visible);
    Wait(300);
    Frame();
    Press(ok ? OKCancelForm->OkButton : OKCancelForm->CancelButton);
    Wait(300);
    Frame();
    EXPECT_FALSE(OKCancelForm->Visible);
  }
  void SelectRow(int32_t row) {
    const TPoint list = Card_System->SetList->ScreenPos();
    Wait(1000);
    const int32_t x = list.X + 20, y = list.Y + row * TCard_System::kRowHeight + 5;
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
};

TEST_F(CardCollection, CardsAddedFromTheBagCompleteASetThatIsClaimedOnce) {
  Use(testkit::kCardSampleAlbumItem);
  ASSERT_NE(Card_System, nullptr);
  ASSERT_EQ(MenuHandler->ModalWindow, Card_System);
  ASSERT_EQ(Card_System->Sets.size(), 3u);
  TakeRequests();
  TakeNotices();
  Wait(300);
  PutCards({kSabre, kAzure, kWhite, kScarlet, kBlack});
  Frame();
  ASSERT_EQ(Card_System->BagCardsFound, 5);
  ASSERT_EQ(Card_System->SelectedSet()->Name, "四灵套");
  EXPECT_EQ(Card_System->SetList->RowText(0), std::string("四灵套") + std::string(18, ' ') + "0/4");

  // A card of another set, and a card whose addition is declined.
  DoubleClick(BagCardOfSlot(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"刀卡不属于四灵套"});
  EXPECT_FALSE(OKCancelForm->Visible);
  DoubleClick(BagCardOfSlot(2));
  EXPECT_EQ(OKCancelForm->Prompt, "你确定要把[青龙卡]加入[四灵套]");
  Answer(false);
  EXPECT_TRUE(TakeRequests().empty());

  // Three cards added; the claim is refused while the fourth is missing.
  const uint16_t cards[] = {kAzure, kWhite, kScarlet};
  for (int32_t n = 0; n < 3; ++n) {
    const int32_t slot = n + 2, number = n + 1;
    DoubleClick(BagCardOfSlot(slot));
    Answer(true);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 05] + uint16 1 + uint8 " + std::to_string(number))})
        << cards[n];
    ServerAdds(1, number, slot);
  }
  Frame();
  EXPECT_EQ(Card_System->BagCardsFound, 2);
  EXPECT_EQ(Card_System->SetList->RowText(0), std::string("四灵套") + std::string(18, ' ') + "3/4");
  Press(Card_System->ClaimButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"套卡尚未搜集完成"});
  EXPECT_TRUE(TakeRequests().empty());

  // A card put back in the bag after its addition is refused as present.
  Put(kWhite, 9, 0, 0, 0, 3);
  DoubleClick(BagCardOfSlot(9));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"白虎卡已经存在于四灵套中"});
  EXPECT_TRUE(TakeRequests().empty());

  DoubleClick(BagCardOfSlot(5));
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 05] + uint16 1 + uint8 4")});
  ServerAdds(1, 4, 5);
  Frame();
  EXPECT_EQ(Card_System->SetList->RowText(0), "四灵套");
  EXPECT_TRUE(Card_System->IsComplete(0));

  Press(Card_System->ClaimButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 04] + uint16 1")});
  Session->SetClaimBit(1, true);
  Press(Card_System->ClaimButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"奖励已经领过了"});
  EXPECT_TRUE(TakeRequests().empty());

  // The completed view counts the set and turns the first bonus gold.
  Press(Card_System->CompletedButton);
  Frame();
  EXPECT_EQ(Card_System->FinishedSetCount(), 1);
  EXPECT_EQ(Card_System->BonusList->RowText(0), "[[[fontcolor=Gold]]]完成  1套　臂力+5");
  EXPECT_EQ(Card_System->BonusList->RowText(1), "完成  2套　最大精+100_最大气+100");
  Press(Card_System->CloseBox);
  Frame();
  EXPECT_EQ(Card_System, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(CardCollection, ASharedCardGoesToTheSelectedSetByItsIdAndANewAlbumShowsTheSessionsState) {
  // The first set is complete and claimed in the session already.
  for (int32_t j = 1; j <= 4; ++j) Session->SetFlagBit(j, true);
  Session->SetClaimBit(1, true);
  Use(testkit::kCardSampleAlbumItem);
  TakeRequests();
  ASSERT_NE(Card_System, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Card_System);
  Wait(300);
  Frame();
  EXPECT_EQ(Card_System->SetList->RowText(0), "四灵套");
  EXPECT_EQ(Card_System->SetList->RowText(2), std::string("瑞兽套") + std::string(18, ' ') + "0/2");

  // 青龙卡 is the second card of the third set: added there under set id 3.
  PutCards({kAzure, kQilin});
  SelectRow(2);
  ASSERT_EQ(Card_System->SelectedSet()->SetId, 3);
  DoubleClick(BagCardOfSlot(1));
  EXPECT_EQ(OKCancelForm->Prompt, "你确定要把[青龙卡]加入[瑞兽套]");
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 05] + uint16 3 + uint8 2")});
  ServerAdds(3, 2, 1);
  DoubleClick(BagCardOfSlot(2));
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 05] + uint16 3 + uint8 1")});
  ServerAdds(3, 1, 2);
  Frame();
  EXPECT_EQ(Card_System->SetList->RowText(2), "瑞兽套");
  EXPECT_FALSE(Session->TestClaimBit(3));
  Press(Card_System->ClaimButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0C 04] + uint16 3")});
  // The second set stays open: nothing of it was collected.
  SelectRow(1);
  Press(Card_System->ClaimButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"套卡尚未搜集完成"});
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace card_collection_test
