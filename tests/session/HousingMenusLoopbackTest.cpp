// The housing dialogs over the loopback: on street 21000 a click on the own
// empty plot opens its menu, whose "4. 我要卖掉此空地给他人" sells it to the
// scripted player 李逍遥 through the input dialog (the buyer's name, then
// the price); the server prints the [9E 1A] and answers it with a notice.
// The tax command and the permit list: HousingTaxPermitLoopbackTest.cpp.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/HousingScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "text/HomeTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/housing/Tmek_InPutForm.h"
#include "windows/housing/Tmek_PickUpForm.h"
#include "world/map/TMapClick.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace housing_menus_loopback_test {

using Script = testkit::HousingScript;

struct HousingMenusLoopback : session_test::BagClickDemo {
  HousingMenusLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    accounts.Accounts["player"] = {"secret1", "侠客"};
    accounts.Role.Values.money = 1050000;
  }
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
  static int32_t ScreenX(int32_t x) { return x - MapCtrl->ViewLeft; }
  static int32_t ScreenY(int32_t y) { return y - MapCtrl->ViewTop; }
  // A click on the map at map pixel (x, y).
  static void PressMap(int32_t x, int32_t y) { testing_support::ClickMapPoint(x, y); }
  // A press on the menu's line `index` as it is drawn.
  void PressLine(int32_t index) {
    for (const Tmek_PickUpForm::TLine& line : mek_PickUpForm->Lines()) {
      if (line.Index != index) continue;
      const int32_t x = mek_PickUpForm->Left + line.X + 12, y = mek_PickUpForm->Top + line.Y + 4;
      MenuHandler->MouseMove(0, x, y);
      Round(100);
      MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
      MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
      return;
    }
    ADD_FAILURE() << "no line " << index;
  }
  // `text` typed into the input dialog, OK pressed.
  void Type(const std::string& text) {
    mek_InPutForm->Editor->SetText(text);
    ClickOn(*mek_InPutForm->OkButton);
  }
};

TEST_F(HousingMenusLoopback, TheOwnEmptyPlotIsOfferedToAPlayerForAPrice) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role; })) << world.ErrorLog();

  // The own empty plot 4 of the street: its menu (kind 5).
  const PlotRect area = EmptySpaceTable()[Script::kOwnPlot - 1].clickArea;
  const int32_t x = (area.left + area.right) / 2, y = (area.top + area.bottom) / 2;
  ASSERT_TRUE(OnStreetAt(x, y + 60)) << world.ErrorLog();
  PressMap(x, y);
  Round(100);
  EXPECT_EQ(mek_homeHandle->SelectedPlot, Script::kOwnPlot);
  EXPECT_EQ(mek_homeHandle->MenuKind, 5);
  ASSERT_TRUE(RoundsUntil([] { return mek_PickUpForm != nullptr && mek_PickUpForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(mek_PickUpForm->Title(), "请点选要如何处理此空地");
  // "4. 我要卖掉此空地给他人": the buyer's name.
  PressLine(3);
  Round(100);
  EXPECT_EQ(mek_PickUpForm, nullptr);
  EXPECT_EQ(mek_homeHandle->InputPurpose, 7);
  ASSERT_TRUE(RoundsUntil([] { return mek_InPutForm != nullptr && mek_InPutForm->Visible; })) << world.ErrorLog();
  Type("李逍遥");
  ASSERT_TRUE(RoundsUntil([] { return mek_homeHandle->InputPurpose == 8 && mek_InPutForm != nullptr; }))
      << world.ErrorLog();
  EXPECT_EQ(mek_homeHandle->BuyerId, Script::kNeighbour);
  Type("800000");
  ASSERT_TRUE(RoundsUntil([this] { return !accounts.Housing.Printed.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Housing.Printed.front(), "[9E 1A] 08 52 04 12 27 00 00 00 35 0C 00");
  EXPECT_EQ(mek_InPutForm, nullptr);
  EXPECT_TRUE(RoundsUntil([this] { return session_test::NoticeQueued(Script::kSaleOfferNotice); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace housing_menus_loopback_test
