// The vending stall as its master sees it: the vending list (BC 18) opens
// the owner's window for the stall master, the bag tabs keep their own
// rows, a bag cell's press asks for a price ([9E 15] on OK), a goods row's
// press asks to take it back ([9E 16]), the rows drawn only under input
// purpose 5; the answers BC 1A (a good added) and BC 1B (taken back), and
// the close [9E 1C].
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "family/HeadquartersWorld.h"
#include "handlers/housing/HouseStallMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/Tmek_ChandleryForm.h"
#include "windows/housing/Tmek_Chandlery_BuyerForm.h"
#include "windows/housing/Tmek_InPutForm.h"
#include "windows/housing/Tmek_ItemImage.h"
#include "windows/housing/Tmek_OkCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace house_vending_owner_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;
using command_test::kOwnId;

constexpr int32_t kOtherOwner = 4242;
constexpr uint16_t kWhite = 0xFFFF;

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Good(int item, int32_t price, int second = 0, int flag = 0) {
  return U16(item) + U16(second) + U8(flag) + I32(price);
}
std::string Goods(int n) {
  std::string goods;
  for (int i = 0; i < n; ++i) goods += Good(24034 + i % 3, 100 + i);
  return goods;
}
std::string Added(int ok, int item, int32_t price, int second = 0, int flag = 0) {
  return U8(26) + U8(ok) + U8(0) + U16(item) + U16(second) + U8(flag) + I32(price);
}
const std::string kTakenBack = U8(27) + U8(0) + U16(0) + U16(0) + U8(0);

class HouseVendingOwner : public HeadquartersWorld {
 protected:
  HouseVendingOwner() {
    InstallHousingWindowHooks();
    GoTo(23011);
    H().CurrentOwnerId = kOwnId;
    H().CurrentTenantId = 0;
    H().InputPurpose = 5;  // as the stall furnishing's click leaves it
    Sent();
    Notices();
  }
  static Tmek_homeHandle& H() { return *mek_homeHandle; }
  static Tmek_ChandleryForm& W() { return *mek_ChandleryForm; }
  void Open(const std::string& goods) {
    OnLandAndHouse(U8(24) + goods);
    ASSERT_NE(mek_ChandleryForm, nullptr);
    Frame();
  }
  void ClickRow(int32_t i) { ClickAt(W().Left + 400, W().Top + 87 + 27 * i + 4); }
  void ClickCell(int32_t column, int32_t row) { ClickAt(W().Left + 84 + 40 * column + 8, W().Top + 111 + 40 * row + 8); }
  void Press(const Tqo_GrBasic* button) { ClickAt(button->ScreenPos().X + 4, button->ScreenPos().Y + 4); }
  bool RowNumberShown(int32_t i, const std::string& number) const {
    return TextShown(W().Left + 350, W().Top + 87 + 27 * i, number, kWhite, 16, 12 * static_cast<int32_t>(number.size()));
  }
  static Tmek_ItemImage* Cell(int32_t column, int32_t row) {
    return dynamic_cast<Tmek_ItemImage*>(W().Bag.Cells[static_cast<size_t>(row * 5 + column)]);
  }
  static std::vector<int> ItemsOnStall() {
    std::vector<int> out;
    for (const TVendingGood& g : W().Goods)
      if (g.InUse == 1) out.push_back(g.ItemId);
    return out;
  }
};

TEST_F(HouseVendingOwner, AnEmptyStallShowsNoRowsAndTheCloseSendsTheLeave) {
  Open("");
  EXPECT_EQ(mek_Chandlery_BuyerForm, nullptr);
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(H().VendingOwner, 1);
  EXPECT_EQ(W().Count, 0);
  EXPECT_EQ(W().RowsShown, 0);
  EXPECT_EQ(W().Thumb->Position(), 109);
  W().RowDown();
  EXPECT_EQ(W().Thumb->Position(), 109);
  ClickRow(0);  // no row: no confirmation
  EXPECT_EQ(mek_OkCancelForm, nullptr);
  Press(W().CloseBox);
  Frame();
  EXPECT_EQ(mek_ChandleryForm, nullptr);
  EXPECT_EQ(H().VendingOwner, 0);
  EXPECT_EQ(Sent(), Lines{Request("[9E 1C]")});
}

TEST_F(HouseVendingOwner, RowsShowOnlyUnderThePricePurposeYetAPressChoosesARowAlways) {
  Open(Good(24034, 500, 7, 200) + Good(24035, 600) + Good(24036, 700));
  EXPECT_EQ(H().GoodsCount, 3);
  EXPECT_EQ(W().RowsShown, 3);
  EXPECT_EQ(W().Goods[1].Name, ItemNameOf(24035));
  EXPECT_EQ(W().Goods[1].Position, 2);
  EXPECT_EQ(W().Goods[0].SecondWord, 7);
  EXPECT_EQ(W().Goods[0].BasePrice, 0);
  EXPECT_TRUE(RowNumberShown(0, "1"));
  EXPECT_TRUE(RowNumberShown(2, "3"));
  H().InputPurpose = 0;
  Frame();
  EXPECT_FALSE(RowNumberShown(0, "1"));
  ClickRow(1);
  EXPECT_EQ(H().ConfirmPurpose, 5);
  EXPECT_EQ(H().ChosenPosition, 2);
  EXPECT_EQ(H().ChosenItemId, 24035);
  EXPECT_EQ(H().ChosenRowName, ItemNameOf(24035));
  ASSERT_NE(mek_OkCancelForm, nullptr);
  EXPECT_TRUE(mek_OkCancelForm->Visible);
  ASSERT_EQ(mek_OkCancelForm->Lines().size(), 2u);
  EXPECT_EQ(mek_OkCancelForm->Lines()[1].Text, ItemNameOf(24035));
  mek_OkCancelForm->Close();
  // The server's answer takes the second good away.
  OnLandAndHouse(kTakenBack);
  EXPECT_EQ(ItemsOnStall(), (std::vector<int>{24034, 24036}));
  EXPECT_EQ(W().Goods[1].Position, 2);
  EXPECT_EQ(H().GoodsCount, 2);
  EXPECT_EQ(W().RowsShown, 2);
}

TEST_F(HouseVendingOwner, ABagCellAsksForAPriceAndAnEmptyOneForItemZero) {
  Carry(1, 24034, 9, 150);
  Open(Good(24035, 600));
  ClickCell(0, 0);
  EXPECT_EQ(H().InputPurpose, 5);
  EXPECT_EQ(H().ChosenItemId, 24034);
  EXPECT_EQ(H().ChosenSecondWord, 9);
  EXPECT_EQ(H().ChosenFlag, 150);
  ASSERT_NE(mek_InPutForm, nullptr);
  mek_InPutForm->Editor->SetText("4500");
  mek_InPutForm->Confirm();
  EXPECT_EQ(Sent(), Lines{Request("[9E 15] + uint8 2 + uint16 24034 + uint16 9 + uint8 150 + int32 4500")});
  Frame();
  // An empty cell is not refused.
  ClickCell(3, 2);
  EXPECT_EQ(H().ChosenItemId, 0);
  EXPECT_EQ(H().ChosenSecondWord, 0);
  ASSERT_NE(mek_InPutForm, nullptr);
  EXPECT_TRUE(mek_InPutForm->Visible);
  mek_InPutForm->Close();
  Frame();
  // Without the master's flag a cell only says so.
  H().VendingOwner = 0;
  H().ChosenItemId = 77;
  ClickCell(0, 0);
  EXPECT_EQ(Notices(), Lines{"你不是贩卖摊主人 无法点选此栏位"});
  EXPECT_EQ(H().ChosenItemId, 77);
  EXPECT_EQ(mek_InPutForm, nullptr);
}

TEST_F(HouseVendingOwner, EachTabKeepsItsRowClampedToItsBag) {
  for (int i = 0; i < 12; ++i) Carry(1, static_cast<uint16_t>(24034 + i % 3));
  for (int i = 0; i < 3; ++i) Carry(2, 24036);
  Open("");
  EXPECT_EQ(W().Bag.MaxRow[1], 2);
  EXPECT_EQ(W().Bag.MaxRow[2], 0);
  W().Bag.Bar->SetPosition(2);
  EXPECT_EQ(W().Bag.FirstRow[1], 2);
  ASSERT_NE(Cell(1, 0)->ShownSlot(), nullptr);
  EXPECT_EQ(Cell(1, 0)->ShownSlot(), &Role->Bags[1].Slots[11]);
  EXPECT_EQ(Cell(2, 0)->ShownSlot(), nullptr);  // slot 12 is empty
  // A tab press writes its tag into the window, then selects.
  W().Tag = 2;
  W().SelectTab();
  EXPECT_TRUE(W().Bag.Tabs[1]->Selected);
  EXPECT_FALSE(W().Bag.Tabs[0]->Selected);
  EXPECT_EQ(W().Bag.Bar->Position(), 0);
  EXPECT_EQ(Cell(2, 0)->ShownSlot(), &Role->Bags[2].Slots[2]);
  W().Tag = 1;
  W().SelectTab();
  EXPECT_EQ(W().Bag.FirstRow[1], 2);
  EXPECT_EQ(W().Bag.Bar->Position(), 2);
  // The bag shrank to six items: its row is clamped to 1.
  Role->Bags[1].Length = 6;
  W().UpdateTabRanges();
  EXPECT_EQ(W().Bag.MaxRow[1], 1);
  EXPECT_EQ(W().Bag.FirstRow[1], 1);
}

TEST_F(HouseVendingOwner, TheLastRowsOfAFullBagReadNoSlotPastTheBag) {
  Tqo_Role::TBag& bag = Role->Bags[1];
  bag.Length = Tqo_Role::kBagSlots;
  for (auto& slot : bag.Slots) slot = {24034, 0, 200, 1, 0, 0};
  Open("");
  EXPECT_EQ(W().Bag.MaxRow[1], 102);
  W().Bag.Bar->SetPosition(102);
  EXPECT_EQ(Cell(4, 0)->Slot(), &bag.Slots[514]);
  EXPECT_EQ(Cell(0, 1)->Slot(), nullptr);
  EXPECT_EQ(Cell(4, 3)->ShownSlot(), nullptr);
  Frame();
  ClickCell(0, 1);
  EXPECT_EQ(H().ChosenItemId, 0);
}

TEST_F(HouseVendingOwner, AnAddedGoodTakesTheFirstFreeRecordAndTheThumbStep) {
  Open(Goods(10));
  OnLandAndHouse(Added(1, 24036, 900, 3, 200));
  EXPECT_EQ(H().GoodsCount, 11);
  const TVendingGood& g = W().Goods[10];
  EXPECT_EQ(g.ItemId, 24036);
  EXPECT_EQ(g.Name, ItemNameOf(24036));
  EXPECT_EQ(g.Price, 900);
  EXPECT_EQ(g.BasePrice, ItemRecord(24036).Price());
  EXPECT_EQ(g.SecondWord, 3);
  EXPECT_EQ(g.Flag, 200);
  EXPECT_EQ(g.Position, 11);
  EXPECT_EQ(W().ThumbStep, 222);
  EXPECT_EQ(W().RowsShown, 10);
  OnLandAndHouse(Added(1, 24034, 1));
  EXPECT_EQ(W().ThumbStep, 111);
  // Refused: a notice, nothing added.
  OnLandAndHouse(Added(0, 24034, 1));
  EXPECT_EQ(Notices(), Lines{"设置贩卖物品失败"});
  EXPECT_EQ(H().GoodsCount, 12);
  // Taken back from the middle, then a new good: it goes after the goods
  // left, numbered count + 1.
  H().ChosenPosition = 5;
  OnLandAndHouse(kTakenBack);
  EXPECT_EQ(H().GoodsCount, 11);
  OnLandAndHouse(Added(1, 24035, 5));
  EXPECT_EQ(W().Goods[11].ItemId, 24035);
  EXPECT_EQ(W().Goods[11].Position, 12);
  EXPECT_THROW(OnVendingGoodsSet((Added(1, 24034, 1)).substr(1, 9)), TProtocolError);
}

TEST_F(HouseVendingOwner, ThirtyGoodsDropTheSurplus) {
  Open(Goods(31));
  EXPECT_EQ(H().GoodsCount, 30);
  OnLandAndHouse(Added(1, 24034, 1));
  EXPECT_EQ(H().GoodsCount, 30);
  EXPECT_EQ(W().Goods[29].Price, 129);
}

TEST_F(HouseVendingOwner, TakingBackTheFirstOfThreeMovesTheOthersUp) {
  Open(Good(24034, 1) + Good(24035, 2) + Good(24036, 3));
  H().ChosenPosition = 1;
  OnLandAndHouse(kTakenBack);
  EXPECT_EQ(W().Goods[0].ItemId, 24035);
  EXPECT_EQ(W().Goods[0].Position, 1);
  EXPECT_EQ(W().Goods[1].ItemId, 24036);
  EXPECT_EQ(W().Goods[1].Position, 2);
  EXPECT_EQ(W().Goods[2].InUse, 0);
  EXPECT_EQ(H().GoodsCount, 2);
  // A chosen position of 0 or past the goods touches nothing.
  for (uint8_t position : {0, 3, 31}) {
    H().ChosenPosition = position;
    OnLandAndHouse(kTakenBack);
    EXPECT_EQ(H().GoodsCount, 2) << int(position);
    EXPECT_EQ(W().Goods[1].ItemId, 24036) << int(position);
  }
  EXPECT_THROW(OnVendingGoodsRemoved(std::string(5, '\0')), TProtocolError);
}

TEST_F(HouseVendingOwner, TheTopRowFollowsTheGoods) {
  Open(Goods(12));
  W().RowDown();
  W().RowDown();
  W().RowDown();
  EXPECT_EQ(W().TopRow, 2);
  EXPECT_EQ(W().Thumb->Position(), 310);
  H().ChosenPosition = 12;
  OnLandAndHouse(kTakenBack);
  EXPECT_EQ(W().TopRow, 1);
  EXPECT_EQ(W().RowsShown, 10);
  EXPECT_EQ(W().Thumb->Position(), 310);
  W().RowUp();
  EXPECT_EQ(W().Thumb->Position(), 109);
}

TEST_F(HouseVendingOwner, TheTenantIsTheMasterAndTheRentedHousesOwnerIsNot) {
  H().CurrentOwnerId = kOtherOwner;
  H().CurrentTenantId = kOwnId;
  Open(Good(24034, 1));
  EXPECT_EQ(mek_Chandlery_BuyerForm, nullptr);
  W().Close();
  Frame();
  H().CurrentOwnerId = kOwnId;
  H().CurrentTenantId = kOtherOwner;
  OnLandAndHouse(U8(24) + Good(24034, 1));
  EXPECT_EQ(mek_ChandleryForm, nullptr);
  EXPECT_NE(mek_Chandlery_BuyerForm, nullptr);
}

TEST_F(HouseVendingOwner, ThePurchaseDoneClosesBothStallWindowsWithOneLeave) {
  Open(Good(24034, 1));
  H().CurrentOwnerId = kOtherOwner;
  OnLandAndHouse(U8(24) + Good(24034, 1));
  ASSERT_NE(mek_Chandlery_BuyerForm, nullptr);
  ASSERT_NE(mek_ChandleryForm, nullptr);
  Frame();
  Notices();
  OnLandAndHouse(U8(28));
  Frame();
  EXPECT_EQ(mek_Chandlery_BuyerForm, nullptr);
  EXPECT_EQ(mek_ChandleryForm, nullptr);
  EXPECT_EQ(H().VendingOwner, 0);
  EXPECT_EQ(Sent(), Lines{Request("[9E 1C]")});
  EXPECT_EQ(Notices(), Lines{"你已成功买入点选物品"});
}

}  // namespace house_vending_owner_test
