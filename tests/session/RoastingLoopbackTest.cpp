// The roasting demo over the loopback test server on map 1000: "#barefire"
// lights the own camp fire without a grill; the grill item from a shortcut
// slot, clicked on the fire, puts an empty grill on it ([98 11], answered
// [184] 22); a click on the fire asks to roast there ([98 12]) and the
// server's grill list (a chicken and a pig) opens the roasting window; a
// fish dragged from the grid onto a grill place goes onto the grill ([98
// 14], answered [184] 29 and 27) and comes back roasted five seconds later
// ([184] 28 and 30); the close button tells the server ([98 13]). The owner's
// plain click on the own ore node asks for its permitted workers ([A0 07],
// answered [189] 9), which open the work-permit window.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "support/WindowFrame.h"
#include "testkit/MrgWriter.h"
#include "testkit/WorldObjectPictures.h"
#include "testkit/RoastingScript.h"
#include "testkit/MrgWriter.h"
#include "testkit/WorldObjectPictures.h"
#include "testkit/TileMapWriter.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_Barbecue.h"
#include "windows/lifeskills/Tmek_PermitWorkerForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "world/items/ItemTable.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/TMapClick.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace roasting_loopback_test {

using session_test::NoticeQueued;
using Script = testkit::RoastingScript;

struct RoastingLoopback : session_test::LoopbackDemo {
  void LogIn() {
    UseItemRecords(testkit::RoastingDemoItemFile());
    // The world objects' pictures, which the mouse hovers.
    testkit::MrgWriter itemNpc1;
    testkit::AddWorldObjectPictures(itemNpc1);
    ASSERT_TRUE(itemNpc1.Write(world.Data().File("pic/ItemNpc1.mrg")));
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    server.EnterX = static_cast<uint16_t>(testkit::kSampleStartX);
    server.EnterY = static_cast<uint16_t>(testkit::kSampleStartY);
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepUntil([] {
      return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && OwnMan() && Role &&
             MapCtrl && MapClick && ControlForm && CommandPanelState;
    })) << world.ErrorLog();
  }
  // Loopback rounds with the server's roasts on the game clock.
  bool StepWithServer(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] { accounts.Roasting.Step(server, world.GameClock()); });
  }
  static TDru_ItemNpc* Object(int32_t id, uint8_t kind) {
    return Dru_ItemNpcManager ? Dru_ItemNpcManager->ObjectAt(Dru_ItemNpcManager->FindObject(id, kind)) : nullptr;
  }
  static int32_t Held(uint16_t item) { return Role->SlotCountOfItem(item); }
  // The mouse on the object's drawn picture at a map point (the frame's
  // hit test hovers it), and a left press there.
  void PressOn(TDru_ItemNpc& object, int32_t x, int32_t y) {
    ASSERT_EQ(session_test::HoverAtMapPoint(world, x, y), &object);
    session_test::PressAndReleaseAtMapPoint(x, y);
  }
};

TEST_F(RoastingLoopback, TheGrillItemOnTheOwnFireThenAFishRoastedAndBack) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  const auto own = static_cast<int32_t>(server.CharacterId);
  Chat("#barefire");
  ASSERT_TRUE(StepUntil([own] { return Object(own, TDru_ItemNpc::kCampFire) != nullptr; })) << world.ErrorLog();
  TDru_ItemNpc& fire = *Object(own, TDru_ItemNpc::kCampFire);
  EXPECT_EQ(fire.variety, TDru_ItemNpc::kNoGrill);

  // The grill item from shortcut slot 0: cursor 51, armed; over the fire
  // its label shows 52; the press on its flames.
  ASSERT_EQ(Held(testkit::kRoastingDemoGrill), 1);
  const int32_t bag = Tqo_Role::BagOfItem(testkit::kRoastingDemoGrill);
  int32_t at = -1;
  for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
    if (Role->Bags[bag].Slots[static_cast<size_t>(i)].ItemId == testkit::kRoastingDemoGrill) at = i;
  Role->PlaceShortcut(0, bag, at);
  testing_support::ClickCentreOf(*ControlForm->ShortcutSlots[0], platform::mbRight);
  ASSERT_EQ(Cursor->Kind, 51);
  const int32_t gx = fire.left + 48, gy = fire.top + 48;  // on the flames
  ASSERT_EQ(session_test::HoverAtMapPoint(world, gx, gy), &fire);
  EXPECT_EQ(Cursor->Kind, 52);
  session_test::PressAndReleaseAtMapPoint(gx, gy);
  EXPECT_EQ(Cursor->Kind, 0);
  ASSERT_TRUE(StepUntil([&fire] { return fire.variety == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Roasting.GrillsPlaced, std::vector<int32_t>{own});

  // A click on the fire asks to roast there; the grill list opens the
  // window at this fire.
  PressOn(fire, fire.left + 48, fire.top + 48);
  ASSERT_TRUE(StepUntil([] { return Dru_Barbecue != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Roasting.RoastingAsked, std::vector<int32_t>{own});
  TDru_Barbecue& window = *Dru_Barbecue;
  EXPECT_EQ(window.fireId, own);
  EXPECT_EQ(window.grillItems, (std::vector<uint16_t>{testkit::kRoastingDemoChicken, testkit::kRoastingDemoPig}));
  ASSERT_EQ(window.entryCount, 2) << "the two fish";
  EXPECT_EQ(window.entries[0].item, testkit::kRoastingDemoFish);

  // The first fish dragged from the grid's first cell onto grill place 3.
  const int32_t cellX = TDru_Barbecue::kLeft + TDru_Barbecue::kCellLeft + 18;
  const int32_t cellY = TDru_Barbecue::kTop + TDru_Barbecue::kCellTop + 18;
  const int32_t placeX = TDru_Barbecue::kLeft + window.grillPlaces[2].X + 22;
  const int32_t placeY = TDru_Barbecue::kTop + window.grillPlaces[2].Y + 22;
  // Each move is followed by a frame of the windows, whose hover pass finds
  // the widget under the mouse.
  Tqo_PlainPic frame(800, 600);
  MenuHandler->MouseMove(0, cellX, cellY);
  testing_support::WindowsFrame(frame);
  testing_support::WindowsFrame(frame);
  MenuHandler->MouseDown(platform::mbLeft, 0, cellX, cellY);
  MenuHandler->MouseMove(0, placeX, placeY);
  testing_support::WindowsFrame(frame);
  testing_support::WindowsFrame(frame);
  MenuHandler->MouseUp(platform::mbLeft, 0, placeX, placeY);
  ASSERT_TRUE(StepUntil([this] { return accounts.Roasting.Roasts.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Roasting.Roasts[0].fire, own);
  EXPECT_EQ(accounts.Roasting.Roasts[0].item, testkit::kRoastingDemoFish);
  ASSERT_TRUE(StepUntil([&window] { return window.grillItems.size() == 3; })) << world.ErrorLog();
  EXPECT_TRUE(NoticeQueued("鲜鱼已经置入烤肉架"));
  EXPECT_EQ(Held(testkit::kRoastingDemoFish), 1);

  // Five seconds later it comes back roasted.
  ASSERT_TRUE(StepWithServer([this] { return accounts.Roasting.Returned.size() == 1; })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return Held(testkit::kRoastingDemoFish) == 2; })) << world.ErrorLog();
  EXPECT_TRUE(NoticeQueued("香喷喷，热腾腾的鲜鱼，好烫哦！趁热吃吧！"));
  EXPECT_EQ(window.grillItems.size(), 2u);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, testkit::kRoastingDemoFish);

  // The close button: the server is told once.
  window.Close();
  ASSERT_TRUE(StepUntil([this] { return accounts.Roasting.Closes == 1; })) << world.ErrorLog();
  EXPECT_EQ(Dru_Barbecue, nullptr);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 0);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(RoastingLoopback, TheOwnersClickOnTheOwnOreNodeOpensItsPermitList) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Chat("#nodes");
  ASSERT_TRUE(StepUntil([] { return Object(Script::kPermitNode, TDru_ItemNpc::kResourceNode) != nullptr; }))
      << world.ErrorLog();
  TDru_ItemNpc& ore = *Object(Script::kPermitNode, TDru_ItemNpc::kResourceNode);
  ASSERT_EQ(ore.state, TDru_ItemNpc::kOre);
  ASSERT_EQ(ore.ownerId, static_cast<int32_t>(server.CharacterId));
  Cursor->SetKind(0);
  // The middle of its footprint.
  PressOn(ore, ore.left + 30, ore.top + 40);
  ASSERT_TRUE(StepUntil([] { return mek_PermitWorkerForm != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Roasting.PermitQueries, std::vector<uint16_t>{Script::kPermitNode});
  EXPECT_EQ(CommandPanelState->RememberedObjectId, Script::kPermitNode);
  EXPECT_EQ(ore.permittedWorkers[0], Script::kPermittedWorker);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace roasting_loopback_test
