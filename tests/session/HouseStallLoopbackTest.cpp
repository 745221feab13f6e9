// The demo house's purchase stall and Go board over the loopback: the
// stall's open request [9E 10] brings its purchase list [BC 11] (two
// offers), the window lists the sample table's wantable kinds; an offer
// posted through the quantity input [9E 11] is accepted [BC 12] and
// listed; the resident's click on the Go board opens the game board and a
// pick starts its mini-game. The vending stall's open request [9E 14]
// brings its three goods [BC 18] into the master's window, a carried item
// put on it with a price [9E 15] is added [BC 1A]; after "#visit" the house
// is 10002's, the list opens the buyer's window, and three goods bought
// [9E 17] close it [BC 1C].
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/HomePictures.h"
#include "testkit/HousingScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "windows/housing/Tmek_ChandleryForm.h"
#include "windows/housing/Tmek_Chandlery_BuyerForm.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "windows/housing/Tmek_InPutForm.h"
#include "windows/housing/Tmek_ItemImage.h"
#include "windows/housing/Tmek_InPutQForm.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace house_stall_loopback_test {

using Script = testkit::HousingScript;

struct HouseStallLoopback : session_test::BagClickDemo {
  HouseStallLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    EXPECT_TRUE(testkit::WriteHomePictures(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteHomeCatalogues(world.Data().Path(), error)) << error;
    // Two wantable kinds (transfer class 1) and one that is not.
    UseItemRecords(testkit::ItemFileRecord(28101, "(精)铁矿石", 20, 60, 0, 0, 1, 0, 1) +
                   testkit::ItemFileRecord(28102, "药_x金创药", 20, 40, 0, 0, 1, 5, 1) +
                   testkit::ItemFileRecord(28103, "上等木材", 20, 40, 0, 0, 1, 5, 0) +
                   testkit::ItemFileRecord(28104, "不收的", 20, 40, 0, 0, 1, 5, 0));
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  // Logged in and standing in the demo house as its resident.
  void EnterDemoHouse() {
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && MsgSender; }))
        << world.ErrorLog();
    Chat("#goto 21000 1300 400");
    ASSERT_TRUE(RoundsUntil([this] {
      return SceneCtrl->MapNumber == Script::kStreet && SceneCtrl->SceneChanging == 0 &&
             accounts.Housing.StreetListsSent > 0;
    })) << world.ErrorLog();
    Chat("#goto 23001 528 256");
    ASSERT_TRUE(RoundsUntil([] {
      return SceneCtrl->MapNumber == Script::kDemoHouse && SceneCtrl->SceneChanging == 0 &&
             SceneCtrl->SceneMode == kHomeViewMode && ROV_KBuildingNPC->CountListed() == 5;
    })) << world.ErrorLog();
    ASSERT_TRUE(TROV_KBuildingNPC::IsResident());
  }
  // The vending stall's open request as a vending-stall furnishing's click
  // sends it (the resident's click also asks for prices).
  static void OpenVendingStall() {
    if (TROV_KBuildingNPC::IsResident()) mek_homeHandle->InputPurpose = 5;
    MsgSender->SendFamily9E(0x14, std::string());
  }
};

TEST_F(HouseStallLoopback, TheStallListsItsOffersTakesANewOneAndTheBoardStartsAGame) {
  EnterDemoHouse();

  // The stall's open request, as a purchase-stall furnishing's click sends it.
  MsgSender->SendFamily9E(0x10, std::string());
  ASSERT_TRUE(RoundsUntil([] { return mek_RegraterForm && mek_RegraterForm->Visible; })) << world.ErrorLog();
  Tmek_RegraterForm& stall = *mek_RegraterForm;
  ASSERT_EQ(stall.Count, 2);
  EXPECT_EQ(stall.Catalogue[0].Name, "铁矿石");
  EXPECT_EQ(stall.Catalogue[1].Name, "金创药");
  EXPECT_EQ(stall.OfferCount, 2);
  EXPECT_EQ(stall.Offers[0].Name, "铁矿石");
  EXPECT_EQ(mek_homeHandle->StallCells[1].ItemId, 28102);

  // The second offer withdrawn by hand here is not needed: post a new one
  // for a kind already on offer is refused, so free slot 3 is used after the
  // server's slots 1 and 2.
  stall.Catalogue[1].OnOffer = 0;
  Role->Money = 100000;
  testing_support::ClickIn(stall, 140, 87 + 27 + 4);
  ASSERT_NE(mek_InPutQForm, nullptr);
  mek_InPutQForm->QuantityEditor->SetText("4");
  mek_InPutQForm->SumEditor->SetText("800");
  mek_InPutQForm->Confirm();
  ASSERT_TRUE(RoundsUntil([] { return mek_RegraterForm && mek_RegraterForm->OfferCount == 3; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Housing.Printed.back().substr(0, 7), "[9E 11]");
  EXPECT_EQ(stall.Offers[2].ItemId, 28102);
  EXPECT_EQ(stall.Offers[2].Slot, 3);
  EXPECT_EQ(Role->Money, 1000000u - 800u);
  stall.Close();
  ASSERT_TRUE(RoundsUntil([] { return mek_RegraterForm == nullptr; }));

  // The Go board (furnishing 5), used by the resident.
  ROV_KBuildingNPC->UseHomeFurniture(4);
  ASSERT_TRUE(RoundsUntil([] { return Game_BoardForm && Game_BoardForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(mek_homeHandle->GameBoardInUse, 1);
  Tmek_Game_BoardForm& board = *Game_BoardForm;
  testing_support::ClickIn(board, 34, 88 + 20 * 9 + 4);
  EXPECT_EQ(SceneCtrl->MiniGameId, 11);
  ASSERT_TRUE(RoundsUntil([] { return Game_BoardForm == nullptr; }));
}

TEST_F(HouseStallLoopback, TheMasterPutsACarriedItemOnTheVendingStallAndAVisitorBuys) {
  EnterDemoHouse();
  OpenVendingStall();
  ASSERT_TRUE(RoundsUntil([] { return mek_ChandleryForm && mek_ChandleryForm->Visible; })) << world.ErrorLog();
  Tmek_ChandleryForm& stall = *mek_ChandleryForm;
  ASSERT_EQ(stall.Count, 3);
  EXPECT_EQ(stall.Goods[0].Name, "(精)铁矿石");
  EXPECT_EQ(stall.Goods[2].Name, "上等木材");
  EXPECT_EQ(stall.Goods[1].Price, 300);
  EXPECT_EQ(mek_homeHandle->VendingOwner, 1);

  // The first carried item, with a price.
  Tmek_ItemImage* cell = nullptr;
  for (int32_t tab = 1; tab <= 4 && !cell; ++tab) {
    stall.Tag = tab;
    stall.SelectTab();
    for (Tqo_Image* c : stall.Bag.Cells)
      if (auto* image = dynamic_cast<Tmek_ItemImage*>(c); image && image->ShownSlot()) {
        cell = image;
        break;
      }
  }
  ASSERT_NE(cell, nullptr);
  const uint16_t carried = cell->ShownSlot()->ItemId;
  testing_support::ClickCentreOf(*cell);
  ASSERT_NE(mek_InPutForm, nullptr);
  mek_InPutForm->Editor->SetText("2500");
  mek_InPutForm->Confirm();
  ASSERT_TRUE(RoundsUntil([] { return mek_ChandleryForm && mek_ChandleryForm->Count == 4; })) << world.ErrorLog();
  EXPECT_EQ(stall.Goods[3].ItemId, carried);
  EXPECT_EQ(stall.Goods[3].Price, 2500);
  EXPECT_EQ(stall.Goods[3].Position, 4);
  EXPECT_EQ(accounts.Housing.StallGoods.size(), 4u);
  stall.Close();
  ASSERT_TRUE(RoundsUntil([] { return mek_ChandleryForm == nullptr; }));
  EXPECT_EQ(mek_homeHandle->VendingOwner, 0);

  // A visitor now: the list opens the buyer's window.
  Chat("#visit");
  ASSERT_TRUE(RoundsUntil([] { return mek_homeHandle->CurrentOwnerId == Script::kNeighbour; })) << world.ErrorLog();
  ASSERT_FALSE(TROV_KBuildingNPC::IsResident());
  OpenVendingStall();
  ASSERT_TRUE(RoundsUntil([] { return mek_Chandlery_BuyerForm && mek_Chandlery_BuyerForm->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(mek_ChandleryForm, nullptr);
  Tmek_Chandlery_BuyerForm& buyer = *mek_Chandlery_BuyerForm;
  ASSERT_EQ(buyer.Count, 4);
  Role->Money = 100000;
  for (int32_t row = 0; row < 3; ++row) testing_support::ClickIn(buyer, 140, 79 + 27 * row + 4);
  ASSERT_EQ(buyer.PickCount, 3);
  EXPECT_EQ(buyer.PurchaseTotal(), 1200 + 300 + 800);
  buyer.Buy();
  ASSERT_TRUE(RoundsUntil([] { return mek_Chandlery_BuyerForm == nullptr; })) << world.ErrorLog();
  ASSERT_EQ(accounts.Housing.StallGoods.size(), 1u);
  EXPECT_EQ(accounts.Housing.StallGoods[0].Item, carried);
  EXPECT_TRUE(RoundsUntil([this] { return accounts.Housing.Printed.back() == "[9E 1C]"; }));
}

}  // namespace house_stall_loopback_test
