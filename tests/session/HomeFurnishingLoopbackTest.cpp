// The demo house's furnishings over the loopback: entering 23001 brings its
// layout [BB 03]; the house command (2022) opens the attribute window with
// the carried wardrobe item; a click on it asks for the decoration [9D 01],
// whose answer starts the editor (scene mode 9, the decoration window); a
// wardrobe placed and OK with its question's yes sends the layout [9D 02],
// which the server accepts; a click on the storage chest lists its contents.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/RecordingSink.h"
#include "support/ScreenInput.h"
#include "testkit/HomePictures.h"
#include "testkit/HousingScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/housing/TROV_HomeStoreForm.h"
#include "windows/housing/TROV_HomeWorkForm.h"
#include "windows/housing/TROV_ListBox6.h"
#include "windows/housing/Tmek_homeAttForm.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace home_furnishing_loopback_test {

using Script = testkit::HousingScript;
// The button code of the house command 2022.
constexpr int32_t kHouseButton = 2029;

struct HomeFurnishingLoopback : session_test::BagClickDemo {
  HomeFurnishingLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    EXPECT_TRUE(testkit::WriteHomePictures(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteHomeCatalogues(world.Data().Path(), error)) << error;
    // The item table with the furniture item the role carries.
    UseItemRecords(testkit::ItemFileRecord(Script::kFurnitureItem, "大型置物柜", 20, 1000, 0));
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  bool Received(const std::string& request) const {
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.request == request) return true;
    return false;
  }
};

TEST_F(HomeFurnishingLoopback, TheEditorPlacesAWardrobeAndTheChestListsItsContents) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && ROV_KDraw && CommandForm; }))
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
  EXPECT_TRUE(ROV_KBuildingNPC->Modules[3].Enabled) << "the chest takes clicks";
  // The pointer moved onto the chest's picture (furnishing 4) makes it the
  // hovered object of the next frame, whose overlays name it; moved away,
  // the name goes.
  {
    character_test::RecordingSink sink;
    TScopedDrawSink installed{sink};
    Round(100);
    // A point of the chest's picture that no picture drawn after it covers.
    size_t chest = sink.calls.size();
    for (size_t i = 0; i < sink.calls.size(); ++i)
      if (sink.calls[i].Routine == "keyedHit" && sink.calls[i].Object == &ROV_KBuildingNPC->Modules[3]) chest = i;
    ASSERT_LT(chest, sink.calls.size()) << "the chest is drawn with its click target";
    const auto covers = [](const character_test::TDrawCall& c, int32_t px, int32_t py) {
      return px >= c.X && px < c.X + c.Source.Width() && py >= c.Y && py < c.Y + c.Source.Height();
    };
    int32_t x = -1, y = -1;
    const character_test::TDrawCall& picture = sink.calls[chest];
    for (int32_t py = picture.Y; py < picture.Y + picture.Source.Height() && x < 0; ++py)
      for (int32_t px = picture.X; px < picture.X + picture.Source.Width() && x < 0; ++px) {
        bool hidden = false;
        for (size_t i = chest + 1; i < sink.calls.size() && !hidden; ++i)
          hidden = (sink.calls[i].Routine == "keyedHit" || sink.calls[i].Routine == "checkerHit") &&
                   covers(sink.calls[i], px, py);
        if (!hidden) x = px, y = py;
      }
    ASSERT_GE(x, 0) << "some of the chest shows";
    sink.calls.clear();
    testing_support::MoveMouseTo(x, y);
    Round(100);
    const std::vector<std::string> hovered = sink.Texts();
    EXPECT_EQ(std::count(hovered.begin(), hovered.end(), "小型木柜"), 1) << world.ErrorLog();
    sink.calls.clear();
    testing_support::MoveMouseTo(2, 590);
    Round(100);
    const std::vector<std::string> left = sink.Texts();
    EXPECT_EQ(std::count(left.begin(), left.end(), "小型木柜"), 0);
  }

  // The house command: the attribute window lists the carried wardrobe.
  CommandForm->ExecuteCommand(kHouseButton);
  ASSERT_TRUE(RoundsUntil([] { return HomeAttForm && HomeAttForm->Visible && HomeAttForm->FurnitureCount > 0; }))
      << "window " << (HomeAttForm != nullptr) << " visible " << (HomeAttForm && HomeAttForm->Visible) << " owner "
      << mek_homeHandle->CurrentOwnerId << " carried " << (Role->FindToolSlot(Script::kFurnitureItem) != nullptr)
      << " bag " << Tqo_Role::BagOfItem(Script::kFurnitureItem) << "\n"
      << world.ErrorLog();
  EXPECT_EQ(HomeAttForm->Furniture[0].ItemId, Script::kFurnitureItem);
  testing_support::ClickCentreOf(*HomeAttForm->Cells[0]);
  ASSERT_TRUE(RoundsUntil([] { return ROV_HomeWorkForm != nullptr && SceneCtrl->SceneMode == kHomeEditorMode; }))
      << world.ErrorLog();
  EXPECT_EQ(HomeAttForm, nullptr);
  EXPECT_EQ(ROV_KDraw->Categories[0].Stock, 2) << "two wardrobes in stock";
  EXPECT_EQ(ROV_KDraw->Work.Holding.size(), 1u) << "the chest holds items";

  // A wardrobe placed at (21, 23), then OK and yes.
  ROV_KDraw->ChooseRow(0);
  ROV_KDraw->PlaceInEditor(21, 23);
  EXPECT_EQ(ROV_KBuildingNPC->CountListed(), 6);
  ROV_HomeWorkForm->AskOK();
  ASSERT_TRUE(OKCancelForm && OKCancelForm->Visible);
  OKCancelForm->Confirm();
  ASSERT_TRUE(RoundsUntil([this] { return !accounts.Housing.Printed.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Housing.Printed.back().substr(0, 7), "[9D 02]");
  ASSERT_TRUE(RoundsUntil([] { return ROV_KBuildingNPC->SlotCounts[TROV_KBuildingNPC::SlotOfMap(Script::kDemoHouse)] == 6; }))
      << "the server accepted the layout\n"
      << world.ErrorLog();
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeViewMode);

  // The chest (furnishing 4) lists its contents.
  ROV_KBuildingNPC->UseHomeFurniture(3);
  ASSERT_TRUE(RoundsUntil([this] { return Received(testkit::Byte(0x9D) + testkit::Byte(0x05) + testkit::Byte(4)); }))
      << world.ErrorLog();
  ASSERT_TRUE(RoundsUntil([] { return ROV_HomeStoreForm != nullptr; })) << world.ErrorLog();
  ASSERT_EQ(ROV_HomeStoreForm->List->Lines.size(), 2u);
  EXPECT_EQ(ROV_HomeStoreForm->List->Lines[0].substr(0, 8), "小型木柜");
}

}  // namespace home_furnishing_loopback_test
