// The house purchase stall: the catalogue's name rule and size, the
// purchase list and its answers (BC 11-13), the master's catalogue clicks,
// the quantity-and-sum input's checks and slot choice, the thumb, and the
// offer cells' clicks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "family/HeadquartersWorld.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/housing/HouseStallMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "platform/Input.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/Tmek_FurnitureItemImage.h"
#include "windows/housing/Tmek_InPutQForm.h"
#include "windows/housing/Tmek_OkCancelForm.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace house_stall_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;
using command_test::kOwnId;

constexpr int32_t kHome = 23011;
constexpr int32_t kOtherOwner = 4242;

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Offer(int slot, int item, int quantity, int32_t sum) { return U8(slot) + U16(item) + U16(quantity) + I32(sum); }

// Writes item record `n` of the loaded table (unscrambled, in memory).
void SetItem(uint16_t n, uint16_t id, const std::string& name, uint8_t transfer, int32_t price = 100, uint8_t uses = 3) {
  TItemRecord& r = ItemTable[n];
  std::memset(r.Bytes, 0, sizeof r.Bytes);
  r.Bytes[0] = static_cast<uint8_t>(name.size());
  std::memcpy(r.Bytes + 1, name.data(), name.size());
  r.Bytes[TItemRecord::kId] = static_cast<uint8_t>(id & 0xFF);
  r.Bytes[TItemRecord::kId + 1] = static_cast<uint8_t>(id >> 8);
  r.Bytes[TItemRecord::kTransferClass] = transfer;
  r.Bytes[TItemRecord::kMaxDurability] = uses;
  std::memcpy(r.Bytes + TItemRecord::kPrice, &price, 4);
}

class HouseStall : public HeadquartersWorld {
 protected:
  HouseStall() {
    InstallHousingWindowHooks();
    GoTo(kHome);
    H().CurrentOwnerId = kOwnId;
    H().CurrentTenantId = 0;
    Role->Money = 10000000;
    // A small table: twelve wantable kinds and some that are not.
    ItemCount = 0;
    for (uint16_t i = 0; i < 12; ++i) SetItem(++ItemCount, static_cast<uint16_t>(11001 + i), "物" + std::to_string(i), 1);
    SetItem(++ItemCount, 11200, "范围外", 1);   // outside the ranges
    SetItem(++ItemCount, 12001, "不可交易", 0);  // transfer class 0
    SetItem(++ItemCount, 12002, "三类", 3);      // transfer class 3
    SetItem(++ItemCount, 12003, "二类", 2);
    Sent();
    Notices();
  }
  static Tmek_homeHandle& H() { return *mek_homeHandle; }
  static Tmek_RegraterForm& W() { return *mek_RegraterForm; }
  void Open(const std::string& offers = {}) {
    OnLandAndHouse(U8(17) + offers);
    ASSERT_NE(mek_RegraterForm, nullptr);
    Frame();
  }
  void RightClickAt(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbRight, 0, x, y);
    MenuHandler->MouseUp(platform::mbRight, 0, x, y);
    Frame();
  }
  void Press(const Tqo_GrBasic* button) { ClickAt(button->ScreenPos().X + 4, button->ScreenPos().Y + 4); }
  // A click on the name box of shown catalogue row i.
  void ClickRow(int32_t i) { ClickAt(W().Left + 140, W().Top + 87 + 27 * i + 4); }
  // Row i clicked and the numbers typed and confirmed.
  void Post(int32_t row, const std::string& quantity, const std::string& sum) {
    ClickRow(row);
    ASSERT_NE(mek_InPutQForm, nullptr);
    mek_InPutQForm->QuantityEditor->SetText(quantity);
    mek_InPutQForm->SumEditor->SetText(sum);
    Press(mek_InPutQForm->OkButton);
  }
};

TEST_F(HouseStall, TheCatalogueNameRule) {
  struct Case {
    const char* name;
    const char* shown;
  } const cases[] = {
      {"(甲)长剑", "长剑"},
      {"ab_c长剑", "长剑"},
      {"长剑)", "长剑)"},
      {"ab_", "ab_"},
      {"一二三四五六七八", "一二三四五六"},
      {"一二三四五六a七", "一二三四五六"},
      {"a一二三四五六七", "a一二三四五"},
      {"无记号", "无记号"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tmek_RegraterForm::CatalogueName(c.name), c.shown) << c.name;
  EXPECT_EQ(Tmek_RegraterForm::FindText("abc", "c"), 3);
  EXPECT_EQ(Tmek_RegraterForm::FindText("abc", ""), 0);
  EXPECT_EQ(Tmek_RegraterForm::FindText("ab", "abc"), 0);
  EXPECT_TRUE(Tmek_RegraterForm::IsWantableItem(13061));
  EXPECT_FALSE(Tmek_RegraterForm::IsWantableItem(13034));
  EXPECT_TRUE(Tmek_RegraterForm::IsWantableItem(55717));
  EXPECT_FALSE(Tmek_RegraterForm::IsWantableItem(55718));
}

TEST_F(HouseStall, ThePurchaseListOpensTheStallWithTheCatalogueAndTheOffersMerged) {
  Open(Offer(2, 11003, 5, 700) + Offer(1, 12003, 1, 50));
  EXPECT_TRUE(W().Visible);
  ASSERT_EQ(W().Count, 13);  // twelve of class 1 in range, one of class 2
  EXPECT_EQ(W().Catalogue[12].ItemId, 12003);
  EXPECT_EQ(W().Catalogue[2].OnOffer, 1);
  EXPECT_EQ(W().Catalogue[2].Quantity, 5);
  EXPECT_EQ(W().Catalogue[2].Amount, 700);
  EXPECT_EQ(W().OfferCount, 2);
  EXPECT_EQ(W().Offers[0].Name, "物2");
  EXPECT_EQ(W().Offers[0].Extra, 100);
  EXPECT_EQ(W().Offers[0].Flag, 3);
  EXPECT_EQ(W().Slots[0], 1);
  EXPECT_EQ(W().Slots[1], 2);
  EXPECT_EQ(W().Slots[2], 0);
  EXPECT_EQ(W().RowsShown, 10);
  // The cells show the offers.
  EXPECT_EQ(H().FurnitureCellMode, 2);
  EXPECT_EQ(W().Cells[0]->Shown().ItemId, 11003);
  EXPECT_EQ(W().Cells[1]->Shown().ItemId, 12003);
  EXPECT_EQ(W().Cells[2]->Shown().ItemId, 0);
}

TEST_F(HouseStall, APurchaseListOfThirteenKeepsTwelveUnshownAndACutOneChangesNothing) {
  std::string offers;
  for (int i = 0; i < 13; ++i) offers += Offer(i + 1, 11001 + (i % 12), 1, 1);
  Open(offers);
  EXPECT_EQ(W().OfferCount, 12);
  EXPECT_FALSE(W().Visible) << "the thirteenth order ends the list before the window is shown";
  W().Close();
  Frame();
  Sent();
  EXPECT_THROW(OnPurchaseOrders(Offer(1, 11001, 1, 1).substr(0, 8)), TProtocolError);
  EXPECT_EQ(mek_RegraterForm, nullptr);
}

TEST_F(HouseStall, TheLimitsOfTheInput) {
  struct Case {
    const char* quantity;
    const char* sum;
    uint32_t money;
    bool sent;
  } const cases[] = {
      {"200", "6000000", 10000000, true},  {"201", "1", 10000000, false},
      {"1", "6000001", 10000000, false},   {"1", "5000", 5000, true},
      {"1", "5001", 5000, false},          {"0", "0", 0, true},
      {"99999999999999", "1", 10000000, false}, {"1", "9999999999999999", 10000000, false},
  };
  for (const Case& c : cases) {
    Open();
    Role->Money = c.money;
    Post(0, c.quantity, c.sum);
    if (c.sent) {
      EXPECT_EQ(Sent(), Lines{Request("[9E 11] + uint8 1 + uint16 11001 + uint16 " + std::string(c.quantity) +
                                      " + int32 " + c.sum)})
          << c.quantity << " " << c.sum;
      EXPECT_EQ(mek_InPutQForm, nullptr);
    } else {
      EXPECT_EQ(Sent(), Lines{});
      EXPECT_EQ(Notices(), Lines{"你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"})
          << c.quantity << " " << c.sum;
      ASSERT_NE(mek_InPutQForm, nullptr);
      mek_InPutQForm->Close();
    }
    W().Close();
    Frame();
    Sent();
    Notices();
  }
}

TEST_F(HouseStall, EmptyOrNotDigitsEmptiesBothEditors) {
  Open();
  for (const auto& [q, s] : {std::pair{"", "5"}, std::pair{"5", ""}, std::pair{"1a", "5"}, std::pair{"5", "-1"}}) {
    ClickRow(0);
    ASSERT_NE(mek_InPutQForm, nullptr);
    mek_InPutQForm->QuantityEditor->SetText(q);
    mek_InPutQForm->SumEditor->SetText(s);
    Press(mek_InPutQForm->OkButton);
    EXPECT_EQ(Notices(), Lines{"请输入正确数字"});
    ASSERT_NE(mek_InPutQForm, nullptr);
    EXPECT_EQ(mek_InPutQForm->QuantityEditor->Text, "");
    EXPECT_EQ(mek_InPutQForm->SumEditor->Text, "");
    mek_InPutQForm->Close();
    Frame();
  }
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(HouseStall, TheLowestFreeSlotIsTakenAndAFailedAnswerFreesItForReuse) {
  Open(Offer(1, 11001, 1, 1));
  Post(1, "2", "20");
  EXPECT_EQ(Sent(), Lines{Request("[9E 11] + uint8 2 + uint16 11002 + uint16 2 + int32 20")});
  // Refused: slot 2 free again, the money taken from the answer.
  OnLandAndHouse(U8(18) + U8(0) + U8(2) + U16(11002) + U16(2) + I32(9000000));
  EXPECT_EQ(Role->Money, 9000000u);
  EXPECT_EQ(W().OfferCount, 1);
  Post(2, "3", "30");
  EXPECT_EQ(Sent(), Lines{Request("[9E 11] + uint8 2 + uint16 11003 + uint16 3 + int32 30")});
  // Accepted: the offer listed, the chosen entry's amount the money spent.
  OnLandAndHouse(U8(18) + U8(1) + U8(2) + U16(11003) + U16(3) + I32(8999970));
  EXPECT_EQ(W().OfferCount, 2);
  EXPECT_EQ(W().Offers[1].ItemId, 11003);
  EXPECT_EQ(W().Offers[1].Name, "物2");
  EXPECT_EQ(W().Catalogue[2].OnOffer, 1);
  EXPECT_EQ(W().Catalogue[2].Amount, 30);
  EXPECT_EQ(W().Catalogue[2].Quantity, 3);
  EXPECT_EQ(Role->Money, 8999970u);
  // The kind on offer is refused.
  ClickRow(2);
  EXPECT_EQ(Notices(), Lines{"此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选"});
  EXPECT_EQ(mek_InPutQForm, nullptr);
}

TEST_F(HouseStall, ARefusalAndAWithdrawalOfASlotNoOrderHoldsOnlyFreeTheSlotAndSetTheMoney) {
  Open(Offer(1, 11001, 1, 10) + Offer(2, 11002, 2, 20));
  for (int j = 0; j < 3; ++j) W().TakeFreeSlot();
  ASSERT_EQ(W().Slots[2], 3);
  OnLandAndHouse(U8(18) + U8(0) + U8(3) + U16(11003) + U16(1) + I32(777));
  EXPECT_EQ(W().Slots[2], 0);
  EXPECT_EQ(W().OfferCount, 2);
  EXPECT_EQ(Role->Money, 777u);
  W().TakeFreeSlot();
  ASSERT_EQ(W().Slots[2], 3);
  OnLandAndHouse(U8(19) + U8(3) + I32(555));
  EXPECT_EQ(W().Slots[2], 0);
  EXPECT_EQ(W().OfferCount, 2);
  EXPECT_EQ(W().Offers[0].ItemId, 11001);
  EXPECT_EQ(W().Offers[1].ItemId, 11002);
  EXPECT_EQ(Role->Money, 555u);
}

TEST_F(HouseStall, ElevenOffersTakeATwelfthAndTwelveRefuseEveryClick) {
  std::string offers;
  for (int i = 0; i < 11; ++i) offers += Offer(i + 1, 11002 + i, 1, 1);
  Open(offers);
  Post(0, "1", "1");
  EXPECT_EQ(Sent(), Lines{Request("[9E 11] + uint8 12 + uint16 11001 + uint16 1 + int32 1")});
  OnLandAndHouse(U8(18) + U8(1) + U8(12) + U16(11001) + U16(1) + I32(9999999));
  EXPECT_EQ(W().OfferCount, 12);
  ClickRow(0);
  EXPECT_EQ(Notices(), Lines{"你已经超过收购数量"});
  EXPECT_EQ(mek_InPutQForm, nullptr);
}

TEST_F(HouseStall, AFullSlotTableWithFewerOffersSendsNothing) {
  Open();
  // Twelve offers sent, none answered yet.
  for (int j = 0; j < 12; ++j) EXPECT_NE(W().TakeFreeSlot(), 0);
  Post(0, "1", "1");
  EXPECT_EQ(Sent(), Lines{});
  EXPECT_EQ(Notices(), Lines{"你已经超过收购数量"});
}

TEST_F(HouseStall, AVisitorsCatalogueClickIsRefused) {
  H().CurrentOwnerId = kOtherOwner;
  Open();
  ClickRow(0);
  EXPECT_EQ(Notices(), Lines{"你不是收购摊主人 无法点选此栏位"});
  EXPECT_EQ(mek_InPutQForm, nullptr);
}

TEST_F(HouseStall, AWithdrawalMovesTheLaterOffersUpAndClearsTheChosenKind) {
  Open(Offer(1, 11001, 1, 10) + Offer(2, 11002, 2, 20) + Offer(3, 11003, 3, 30));
  // The master's right click on the second offer: withdrawal question.
  const TPoint cell = W().Cells[1]->ScreenPos();
  RightClickAt(cell.X + 4, cell.Y + 4);
  EXPECT_EQ(H().ConfirmPurpose, 4);
  EXPECT_EQ(H().WantedSlot, 2);
  ASSERT_NE(mek_OkCancelForm, nullptr);
  Press(mek_OkCancelForm->OkButton);
  EXPECT_EQ(Sent(), Lines{Request("[9E 12] + uint8 2")});
  OnLandAndHouse(U8(19) + U8(2) + I32(123));
  EXPECT_EQ(W().OfferCount, 2);
  EXPECT_EQ(W().Offers[1].ItemId, 11003);
  EXPECT_EQ(W().Offers[2].ItemId, 0);
  EXPECT_EQ(W().Catalogue[1].OnOffer, 0);
  EXPECT_EQ(W().Slots[1], 0);
  EXPECT_EQ(Role->Money, 123u);
  // Slots outside 1..12 touch nothing.
  EXPECT_THROW(OnPurchaseOrderRemoved(U8(13) + I32(5)), TProtocolError);
  EXPECT_THROW(OnPurchaseOrderResult(U8(1) + U8(0) + U16(11001) + U16(1) + I32(5)), TProtocolError);
  EXPECT_EQ(W().OfferCount, 2);
  EXPECT_EQ(Role->Money, 123u);
}

TEST_F(HouseStall, AVisitorSellsIntoAnOfferAndTheStallCloses) {
  H().CurrentOwnerId = kOtherOwner;
  Open(Offer(4, 11002, 7, 70));
  const TPoint empty = W().Cells[3]->ScreenPos();
  ClickAt(empty.X + 4, empty.Y + 4);
  EXPECT_EQ(mek_OkCancelForm, nullptr);  // an empty cell opens nothing
  const TPoint cell = W().Cells[0]->ScreenPos();
  RightClickAt(cell.X + 4, cell.Y + 4);
  EXPECT_EQ(Notices(), Lines{"你不是收购摊主人 无法点选此栏位右键"});
  ClickAt(cell.X + 4, cell.Y + 4);
  EXPECT_EQ(H().ConfirmPurpose, 3);
  EXPECT_EQ(H().WantedName, "物1");
  EXPECT_EQ(H().WantedQuantity, 7);
  ASSERT_NE(mek_OkCancelForm, nullptr);
  Press(mek_OkCancelForm->OkButton);
  Frame();
  EXPECT_EQ(Sent(), (Lines{Request("[9E 13] + uint8 4"), Request("[9E 1D]")}));
  EXPECT_EQ(mek_RegraterForm, nullptr);
  EXPECT_EQ(H().FurnitureCellMode, 1);
}

TEST_F(HouseStall, TheThumbStaysWithTenEntriesAndFollowsWithMore) {
  ItemCount = 10;
  Open();
  ASSERT_EQ(W().Count, 10);
  Drag(W().Thumb->ScreenPos().X + 2, W().Thumb->ScreenPos().Y + 2, W().Thumb->ScreenPos().X + 2, W().Top + 250);
  EXPECT_EQ(W().TopRow, 0);
  EXPECT_EQ(W().Thumb->Position(), 107);
  W().Close();
  Frame();
  ItemCount = 16;
  Open();
  ASSERT_EQ(W().Count, 13);
  // The last page shows the last ten rows.
  Press(W().PageDownButton);
  EXPECT_EQ(W().TopRow, 3);
  EXPECT_EQ(W().Thumb->Position(), 306);
  Press(W().PageDownButton);
  EXPECT_EQ(W().TopRow, 3);
  Press(W().PageUpButton);
  EXPECT_EQ(W().TopRow, 0);
  EXPECT_EQ(W().Thumb->Position(), 107);
}

}  // namespace house_stall_test
