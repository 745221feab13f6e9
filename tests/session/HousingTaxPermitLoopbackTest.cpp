// The tax command and the permit list over the loopback: command 2023 asks
// for the own plots and their list opens the tax menu, whose house row pays
// the tax in money; the authorise menu's "3. 查看授权名单" asks for the names
// and the test server's list shows its three names.
// "#tax" first turns the own-plot list round: the house leads it.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/HousingScript.h"
#include "testkit/LittleEndian.h"
#include "text/HomeTables.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "windows/housing/Tmek_PickUpForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace housing_tax_permit_loopback_test {

using Script = testkit::HousingScript;
// The button code of the tax command 2023 (the action tab's position 30).
constexpr int32_t kTaxButton = 2030;

struct HousingTaxPermitLoopback : session_test::BagClickDemo {
  HousingTaxPermitLoopback() {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    accounts.Role.Values.money = 1050000;
  }
  bool Received(const std::string& request) const {
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.request == request) return true;
    return false;
  }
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
};

TEST_F(HousingTaxPermitLoopback, TheTaxCommandPaysTheHouseAndThePermitListShowsThreeNames) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  // The tax command: the own plots (the empty plot 4 of 21000, the house of
  // style 3 on 21001 plot 7) and the menu with the house's row alone.
  CommandForm->ExecuteCommand(kTaxButton);
  ASSERT_TRUE(RoundsUntil([] { return mek_PickUpForm != nullptr && mek_PickUpForm->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(mek_homeHandle->MenuKind, 4);
  EXPECT_EQ(mek_homeHandle->ListOpensTaxMenu, 0);
  const auto lines = mek_PickUpForm->Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Index, 1) << "row 0 is the empty plot's gap";
  EXPECT_EQ(lines[0].Text, FindBuiltInPlot(Script::kOwnHouseStreet, Script::kOwnHousePlot)->plotName);
  PressLine(1);
  const std::string tax = testkit::Byte(0x9E) + testkit::Byte(0x0F) + testkit::Le16(40840) +
                          testkit::Le16(Tmek_homeHandle::HouseMapNumber(Script::kOwnHouseStreet, Script::kOwnHousePlot)) +
                          testkit::Byte(2);
  ASSERT_TRUE(RoundsUntil([&] { return Received(tax); })) << world.ErrorLog();
  EXPECT_EQ(mek_PickUpForm, nullptr);
  EXPECT_TRUE(RoundsUntil([] { return session_test::NoticeQueued(Script::kHouseTaxNotice); })) << "the server's answer";

  // The authorised names of the house.
  mek_homeHandle->MenuKind = 0;
  HousingWindowHooks.ShowChoiceMenu();
  ASSERT_NE(mek_PickUpForm, nullptr);
  Round(100);
  PressLine(2);
  ASSERT_TRUE(RoundsUntil([] { return mek_PermitFriListForm != nullptr && mek_PermitFriListForm->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(mek_PermitFriListForm->Names,
            (std::vector<std::string>{Script::kPermittedNames[0], Script::kPermittedNames[1], Script::kPermittedNames[2]}));
  EXPECT_EQ(mek_PermitFriListForm->OrganizationAuthorized, 1);
  EXPECT_EQ(mek_PermitFriListForm->RowsShown, 3);
  EXPECT_EQ(accounts.Housing.PermitListsSent, 1);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(HousingTaxPermitLoopback, AfterTaxTheHouseLeadsTheListAndItsRowHasNoGapBeforeIt) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  // "#tax" turns the next own-plot list round: the house first, the empty
  // plot after it, so the tax menu's one row is row 0.
  Chat("#tax");
  ASSERT_TRUE(RoundsUntil([this] { return accounts.Housing.TaxListNext; })) << world.ErrorLog();
  CommandForm->ExecuteCommand(kTaxButton);
  ASSERT_TRUE(RoundsUntil([] { return mek_PickUpForm != nullptr && mek_PickUpForm->Visible; }))
      << world.ErrorLog();
  const auto lines = mek_PickUpForm->Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Index, 0);
  EXPECT_EQ(lines[0].Text, FindBuiltInPlot(Script::kOwnHouseStreet, Script::kOwnHousePlot)->plotName);
  EXPECT_FALSE(accounts.Housing.TaxListNext) << "only the next list";
  EXPECT_TRUE(accounts.WorldChat.empty());
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace housing_tax_permit_loopback_test
