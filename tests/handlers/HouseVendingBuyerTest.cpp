// The vending stall as a visitor sees it: the vending list (BC 18) opens
// the buyer's window for anyone but the stall master, picks (no unpicking,
// the money and 6,000,000 limits, twelve at most) in stall order, Buy
// ([9E 17]) and its answers (BC 1C done, BC 1D refused), every close [9E 1C].
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "family/HeadquartersWorld.h"
#include "handlers/housing/HouseStallMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "ui/Tqo_Button.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/Tmek_Chandlery_BuyerForm.h"
#include "windows/housing/Tmek_FurnitureItemImage.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace house_vending_buyer_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;
using command_test::kOwnId;

constexpr int32_t kOtherOwner = 4242;

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Good(int item, int32_t price, int second = 0, int flag = 0) { return U16(item) + U16(second) + U8(flag) + I32(price); }

class HouseVendingBuyer : public HeadquartersWorld {
 protected:
  HouseVendingBuyer() {
    InstallHousingWindowHooks();
    GoTo(23011);
    H().CurrentOwnerId = kOtherOwner;
    H().CurrentTenantId = 0;
    Role->Money = 10000000;
    Sent();
    Notices();
  }
  static Tmek_homeHandle& H() { return *mek_homeHandle; }
  static Tmek_Chandlery_BuyerForm& W() { return *mek_Chandlery_BuyerForm; }
  void Open(const std::string& goods) {
    OnLandAndHouse(U8(24) + goods);
    ASSERT_NE(mek_Chandlery_BuyerForm, nullptr);
    Frame();
  }
  void ClickRow(int32_t i) { ClickAt(W().Left + 140, W().Top + 79 + 27 * i + 4); }
  void Press(const Tqo_GrBasic* button) { ClickAt(button->ScreenPos().X + 4, button->ScreenPos().Y + 4); }
  std::vector<int> PickedPositions() const {
    std::vector<int> out;
    for (size_t n = 0; n < W().PickCount; ++n) out.push_back(W().Picks[n].Position);
    return out;
  }
};

TEST_F(HouseVendingBuyer, TheListOpensTheWindowAndPicksGoInStallOrder) {
  Open(Good(24034, 100, 5, 200) + Good(24035, 200) + Good(24036, 300));
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(H().GoodsCount, 3);
  EXPECT_EQ(W().Count, 3);
  EXPECT_EQ(W().RowsShown, 3);
  EXPECT_EQ(W().Goods[0].Name, "链24034");
  EXPECT_EQ(W().Goods[2].Position, 3);
  EXPECT_EQ(H().FurnitureCellMode, 3);
  // Buy with no picks sends nothing.
  Press(W().BuyButton);
  EXPECT_EQ(Sent(), Lines{});
  ClickRow(2);
  ClickRow(0);
  ClickRow(0);  // already picked: nothing changes
  EXPECT_EQ(PickedPositions(), (std::vector<int>{1, 3}));
  EXPECT_EQ(W().PurchaseTotal(), 400);
  EXPECT_EQ(W().Cells[0]->Shown().ItemId, 24034);
  EXPECT_EQ(W().Cells[1]->Shown().ItemId, 24036);
  W().Buy();
  EXPECT_EQ(Sent(), Lines{Request("[9E 17] + uint8 1 + uint16 24034 + uint16 5 + uint8 200 + uint8 3 + uint16 24036 + "
                                  "uint16 0 + uint8 0")});
  EXPECT_EQ(W().PickCount, 0);
  W().Buy();
  EXPECT_EQ(Sent(), Lines{});
  // Refused for lack of money: the named goods unpicked, the total with them.
  OnLandAndHouse(U8(29) + U8(1) + U8(1) + U16(24034) + U16(5) + U8(200) + U8(3) + U16(24036) + U16(0) + U8(0));
  EXPECT_EQ(Notices(), Lines{"你的金钱不足, 购买失败"});
  EXPECT_EQ(W().PurchaseTotal(), 0);
  EXPECT_EQ(W().Goods[0].Picked, 0);
  ClickRow(1);
  EXPECT_EQ(PickedPositions(), (std::vector<int>{2}));
  EXPECT_EQ(W().PurchaseTotal(), 200);
}

TEST_F(HouseVendingBuyer, TheTwelfthPickIsTakenAndAThirteenthRefused) {
  std::string goods;
  for (int i = 0; i < 13; ++i) goods += Good(23054 + i % 10, 1);
  Open(goods);
  ASSERT_EQ(W().RowsShown, 10);
  for (int i = 0; i < 10; ++i) ClickRow(i);
  W().RowDown();
  W().RowDown();
  W().RowDown();
  ASSERT_EQ(W().TopRow, 3);
  ClickRow(7);  // good 11
  ClickRow(8);  // good 12
  EXPECT_EQ(W().PickCount, 12);
  Notices();
  ClickRow(9);  // good 13
  EXPECT_EQ(Notices(), Lines{"你已经超过收购数量"});
  EXPECT_EQ(W().PickCount, 12);
  EXPECT_EQ(W().PurchaseTotal(), 12);
  EXPECT_EQ(W().Goods[12].Picked, 0);
}

TEST_F(HouseVendingBuyer, APickPastTheMoneyOrSixMillionIsRefused) {
  Role->Money = 100;
  Open(Good(24034, 60) + Good(24035, 40) + Good(24036, 1));
  ClickRow(0);
  ClickRow(1);  // the total is the money: accepted
  EXPECT_EQ(W().PurchaseTotal(), 100);
  ClickRow(2);
  EXPECT_EQ(Notices(), Lines{"你的金钱不足或购买金额超过6百万  此物品将不被列入"});
  EXPECT_EQ(W().PickCount, 2);
  W().Close();
  Frame();
  Role->Money = 10000000;
  Open(Good(24034, 6000000) + Good(24035, 1));
  ClickRow(0);
  EXPECT_EQ(W().PickCount, 1);
  ClickRow(1);
  EXPECT_EQ(Notices(), Lines{"你的金钱不足或购买金额超过6百万  此物品将不被列入"});
  EXPECT_EQ(W().PurchaseTotal(), 6000000);
}

TEST_F(HouseVendingBuyer, TheHouseOwnersClickIsRefusedAndTheMasterGetsNoBuyerWindow) {
  // The owner of a rented house sees the buyer's window but may not pick.
  H().CurrentOwnerId = kOwnId;
  H().CurrentTenantId = kOtherOwner;
  Open(Good(24034, 60));
  ClickRow(0);
  EXPECT_EQ(Notices(), Lines{"你是贩卖摊主人 无法点选此栏位"});
  EXPECT_EQ(W().PickCount, 0);
  W().Close();
  Frame();
  EXPECT_EQ(Sent(), Lines{Request("[9E 1C]")});
  // The tenant is the stall master.
  H().CurrentOwnerId = kOtherOwner;
  H().CurrentTenantId = kOwnId;
  OnLandAndHouse(U8(24) + Good(24034, 60));
  EXPECT_EQ(mek_Chandlery_BuyerForm, nullptr);
}

TEST_F(HouseVendingBuyer, ThePurchaseDoneClosesAndBadMessagesChangeNothing) {
  std::string goods;
  for (int i = 0; i < 31; ++i) goods += Good(24034, 1);
  OnVendingGoods(goods);
  ASSERT_NE(mek_Chandlery_BuyerForm, nullptr);
  EXPECT_EQ(H().GoodsCount, 30);
  Frame();
  ClickRow(0);
  EXPECT_THROW(OnVendingBuyRefused(U8(1) + U8(31) + U16(1) + U16(0) + U8(0)), TProtocolError);
  EXPECT_THROW(OnVendingBuyRefused(U8(1) + U8(1) + U16(1)), TProtocolError);
  EXPECT_THROW(OnVendingGoods(Good(24034, 1).substr(0, 8)), TProtocolError);
  EXPECT_EQ(W().Goods[0].Picked, 1);
  EXPECT_EQ(H().GoodsCount, 30);
  OnLandAndHouse(U8(28));
  Frame();
  EXPECT_EQ(mek_Chandlery_BuyerForm, nullptr);
  EXPECT_EQ(Notices(), Lines{"你已成功买入点选物品"});
  EXPECT_EQ(Sent(), Lines{Request("[9E 1C]")});
  EXPECT_EQ(H().FurnitureCellMode, 1);
  OnLandAndHouse(U8(28));  // no window: nothing
  EXPECT_EQ(Notices(), Lines{});
}

}  // namespace house_vending_buyer_test
