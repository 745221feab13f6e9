// The housing street over the loopback: "#goto 21000" brings the street
// list of the street (a sold empty plot, the house of 10002 with its
// signboard, the own empty plot) and places the labels; hovering the
// house's door names its owner's home and address; a free plot's click
// asks for the own plots and the purchase, whose OK buys it and brings its
// label; "#rentoffer" opens the offer window, whose Accept answers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "handlers/housing/StreetView.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "support/RecordingSink.h"
#include "testkit/HousingScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/housing/Tmek_OkCancelForm.h"
#include "windows/housing/Tmek_TradeAnsForm.h"
#include "world/map/TMapClick.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace housing_loopback_test {

using Script = testkit::HousingScript;

struct HousingLoopback : session_test::BagClickDemo {
  HousingLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    // The street's doors are map objects.
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    accounts.Accounts["player"] = {"secret1", "侠客"};
    // The land price of a village plot and a rent.
    accounts.Role.Values.money = 1050000;
  }
  // On the street at (x, y), its list arrived.
  bool OnStreetAt(int32_t x, int32_t y) {
    Chat("#goto 21000 " + std::to_string(x) + " " + std::to_string(y));
    const bool arrived = RoundsUntil([this] {
      return SceneCtrl && SceneCtrl->MapNumber == Script::kStreet && SceneCtrl->SceneChanging == 0 && mek_homeHandle &&
             mek_homeHandle->StreetList.size() >= 3 && accounts.Housing.StreetListsSent > 0;
    });
    // A press on the map right after the scene changed is not taken: the
    // player looks a moment first.
    if (arrived) Round(static_cast<int64_t>(Tqo_MenuHandler::kSceneEntryClickMs) + 50);
    return arrived;
  }
  static const Rmek_EmptySpace* Record(uint8_t plot) {
    for (const Rmek_EmptySpace& r : mek_homeHandle->StreetList)
      if (r.plotNumber == plot) return &r;
    return nullptr;
  }
  // One round whose frame's map draws are recorded.
  void DrawnRound(character_test::RecordingSink& sink) {
    sink.Clear();
    TScopedDrawSink installed{sink};
    Round(100);
  }
  // The first recorded text (small or large font) `text`; nil when none.
  static const character_test::TDrawCall* Drawn(const character_test::RecordingSink& sink, const std::string& text) {
    for (const character_test::TDrawCall& c : sink.calls)
      if ((c.Routine == "text" || c.Routine == "textLarge") && c.Text == text) return &c;
    return nullptr;
  }
  // The screen point of map pixel (x, y).
  static int32_t ScreenX(int32_t x) { return x - MapCtrl->ViewLeft; }
  static int32_t ScreenY(int32_t y) { return y - MapCtrl->ViewTop; }
};

TEST_F(HousingLoopback, TheStreetShowsItsPlotsAFreePlotIsBoughtAndARentOfferIsAccepted) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role; })) << world.ErrorLog();

  // The street list: the sold plot's label and the house's signboard.
  ASSERT_TRUE(OnStreetAt(1300, 400)) << world.ErrorLog();
  EXPECT_EQ(mek_homeHandle->OnStreet, 1);
  const Rmek_EmptySpace* sold = Record(Script::kSoldPlot);
  const Rmek_EmptySpace* house = Record(Script::kHousePlot);
  ASSERT_NE(sold, nullptr);
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(sold->houseStyle, 0);
  EXPECT_EQ(sold->labelX, 870);
  EXPECT_EQ(sold->labelY, 120);
  EXPECT_EQ(house->signboardText, Script::kSignboard);
  EXPECT_EQ(house->signboardX, 1436 + 25);
  EXPECT_EQ(house->signboardY, 443 - 218);
  EXPECT_EQ(house->groundFloorMap, 23005);
  character_test::RecordingSink sink;
  DrawnRound(sink);
  const character_test::TDrawCall* soldLabel = Drawn(sink, "此空地已售出");
  ASSERT_NE(soldLabel, nullptr) << world.ErrorLog();
  EXPECT_EQ(soldLabel->X, ScreenX(870 + 30));
  EXPECT_EQ(soldLabel->Y, ScreenY(120 + 20));
  const character_test::TDrawCall* signboard = Drawn(sink, Script::kSignboard);
  ASSERT_NE(signboard, nullptr);
  EXPECT_EQ(signboard->X, ScreenX(1436 + 25));
  EXPECT_EQ(signboard->Y, ScreenY(443 - 218));

  // The pointer on the house's door: its owner's home and the address.
  MenuHandler->MouseMove(0, ScreenX(1436), ScreenY(443 - 10));
  Round(100);
  DrawnRound(sink);
  EXPECT_EQ(mek_homeHandle->DoorHovered, 1);
  EXPECT_EQ(mek_homeHandle->HoveredHouseMap, 23005);
  const character_test::TDrawCall* owner = Drawn(sink, "李逍遥的家");
  ASSERT_NE(owner, nullptr) << world.ErrorLog();
  EXPECT_EQ(owner->X, ScreenX(1300 + 30));
  EXPECT_EQ(owner->Y, ScreenY(260 - 30));
  const character_test::TDrawCall* address = Drawn(sink, "百花村3号");
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->Y, ScreenY(260));

  // A free plot: the own plots asked, the purchase confirmed and bought.
  ASSERT_TRUE(OnStreetAt(2300, 700)) << world.ErrorLog();
  const size_t plotLists = static_cast<size_t>(accounts.Housing.PlotListsSent);
  // The view follows the character there; the player clicks the plot
  // once it is on the screen.
  ASSERT_TRUE(RoundsUntil([] {
    const TPoint at = testing_support::ScreenPointOfMap(2250, 570);
    return at.X >= 0 && at.X < 800 && at.Y >= 0 && at.Y < 600;
  })) << "view at " << MapCtrl->ViewLeft << ", " << MapCtrl->ViewTop;
  Round(static_cast<int64_t>(Tqo_MenuHandler::kSceneEntryClickMs) + 50);
  ASSERT_TRUE(testing_support::ClickMapPoint(2250, 570));
  ASSERT_TRUE(RoundsUntil([] { return mek_OkCancelForm != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(mek_homeHandle->SelectedPlot, 5);
  EXPECT_TRUE(RoundsUntil([&] { return static_cast<size_t>(accounts.Housing.PlotListsSent) == plotLists + 1; }))
      << "the own plots are asked for";
  ClickOn(*mek_OkCancelForm->OkButton);
  ASSERT_TRUE(RoundsUntil([this] { return Record(5) != nullptr; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Housing.Bought, std::vector<uint8_t>{5});
  EXPECT_EQ(mek_OkCancelForm, nullptr);
  EXPECT_EQ(Record(5)->labelX, 2180);
  DrawnRound(sink);
  const auto labels = std::count_if(sink.calls.begin(), sink.calls.end(), [](const character_test::TDrawCall& c) {
    return c.Text == "此空地已售出" && c.X == ScreenX(2180 + 30) && c.Y == ScreenY(545 + 20);
  });
  EXPECT_EQ(labels, 1) << "the new plot's label";
  // The street view: plot 5 of a village street is cells 20, 21 and 27; the
  // bought plot is empty land (hidden), the house of plot 3 shows style 1
  // with signboard 3.
  ASSERT_EQ(StreetViewCells.size(), 100u);
  EXPECT_EQ(StreetViewCells[20], 3000000u + 2100000u);
  EXPECT_EQ(StreetViewCells[7], 2100301u);
  EXPECT_EQ(StreetViewCells[12], 21033u);
  EXPECT_EQ(StreetViewCells[0], 2100201u) << "the demo house on plot 1";
  EXPECT_EQ(StreetViewCells[3], 2100601u) << "its ground door closed";
  // The plot sold to 10002 is given up: its record goes.
  Chat("#plotsold");
  ASSERT_TRUE(RoundsUntil([this] { return Record(Script::kSoldPlot) == nullptr; })) << world.ErrorLog();

  // The rent offer of 10002, accepted.
  const uint32_t money = Role->Money;
  Chat("#rentoffer");
  ASSERT_TRUE(RoundsUntil([] { return mek_TradeAnsForm != nullptr && mek_TradeAnsForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(mek_TradeAnsForm->Address, "百花村3号");
  ClickOn(*mek_TradeAnsForm->AcceptButton);
  ASSERT_TRUE(RoundsUntil([this] { return !accounts.Housing.Printed.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Housing.Printed.front(), "[9E 0C] DD 59 12 27 00 00 50 C3 00 00 01");
  EXPECT_EQ(money, static_cast<uint32_t>(Script::kMoneyAfterPurchase)) << "the purchase result's money total";
  EXPECT_EQ(Role->Money, money - 50000);
  EXPECT_EQ(mek_TradeAnsForm, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(HousingLoopback, Street21003ShowsTheOwnHouseWithItsSignboardAndClosedDoor) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role; })) << world.ErrorLog();
  Chat("#goto 21003 1300 400");
  ASSERT_TRUE(RoundsUntil([] {
    return SceneCtrl->MapNumber == Script::kShowStreet && SceneCtrl->SceneChanging == 0 &&
           mek_homeHandle->StreetList.size() == 4;
  })) << world.ErrorLog();
  const Rmek_EmptySpace* own = Record(Script::kDemoHousePlot);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->street, Script::kShowStreet);
  EXPECT_EQ(own->groundFloorDoorState, Script::kDoorClosed);
  EXPECT_EQ(own->groundFloorMap, 23301);
  // Plot 1: the house of style 1 with its ground door closed and signboard
  // 3; plot 3: the house of style 2 of 10002, its door open.
  ASSERT_EQ(StreetViewCells.size(), 100u);
  EXPECT_EQ(StreetViewCells[0], 2100201u);
  EXPECT_EQ(StreetViewCells[3], 2100601u);
  EXPECT_EQ(StreetViewCells[8], 21033u);
  EXPECT_EQ(StreetViewCells[7], 2100302u);
  // The sold plot of 21003 is given up.
  Chat("#plotsold");
  ASSERT_TRUE(RoundsUntil([this] { return Record(Script::kSoldPlot) == nullptr; })) << world.ErrorLog();
  EXPECT_EQ(mek_homeHandle->StreetList.size(), 3u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace housing_loopback_test
