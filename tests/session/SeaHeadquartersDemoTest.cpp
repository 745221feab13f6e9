// The sea headquarters over the loopback, as the README's demo takes it:
// the own guild holding the sea headquarters, the sea-headquarters menu's
// first choice starts the editing on map 9857 (scene mode 12) with the
// stored tower and gate, a battery is placed on land and confirmed, the
// server records the layout; the beast window shows level 2 with its bar;
// the depot command on the hall's map lists the five kinds.
#include <gtest/gtest.h>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/MapRules.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/SeaHqScript.h"
#include "testkit/SocialLists.h"
#include "testkit/TileMapWriter.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/HolyBeastWindows.h"
#include "windows/events/SceneEffectMenus.h"
#include "windows/headquarters/TGYT_InquireDepotForm.h"
#include "windows/headquarters/TSea_Build.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"

namespace sea_headquarters_demo_test {

using SeaHeadquartersDemo = session_test::LoopbackDemo;
using testkit::SeaHqScript;

TEST_F(SeaHeadquartersDemo, ABatteryIsPlacedTheBeastShownAndTheDepotListed) {
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm && OrgManager &&
           !MenuHandler->ModalOn;
  })) << world.ErrorLog();
  // No message sets the sea headquarters' holder yet: the own guild
  // (which the demo character leads) is made its holder here.
  OrgManager->SiteHolders[SeaHqScript::kSeaSite] = testkit::kScriptedGuildId;

  // The menu's first choice: the officer's start request, answered with
  // the stored layout, the device counts and the start.
  SeaHeadquartersChoice(1);
  ASSERT_TRUE(StepUntil([] { return GYT_SeaZoneEdit && Sea_Build && Sea_Build->Visible; })) << world.ErrorLog();
  EXPECT_EQ(SceneCtrl->SceneMode, kSeaZoneEditorMode);
  EXPECT_EQ(Zil_Draw->LoadedMap, 9857);
  EXPECT_EQ(GYT_SeaZoneEdit->Count, 2);
  EXPECT_EQ(Sea_Build->DeviceCounts[1], SeaHqScript::kDevices[1]);
  EXPECT_EQ(MapCtrl->ViewLeft, 6900);
  world.TickAfter(100);  // a frame of the editor's scene

  // The battery row, then a click on open land.
  TSea_Build& w = *Sea_Build;
  testing_support::ClickIn(w, 45, 50 + 25);
  ASSERT_EQ(GYT_SeaZoneEdit->SelectedType, 5);
  EXPECT_FALSE(w.Visible);
  testing_support::MoveMouseTo(600, 300);
  world.TickAfter(100);
  testing_support::ClickAt(600, 300);
  ASSERT_EQ(GYT_SeaZoneEdit->Count, 3) << world.ErrorLog();
  EXPECT_EQ(w.DeviceCounts[1], SeaHqScript::kDevices[1] - 1);
  w.Confirm();
  ASSERT_TRUE(StepUntil([this] { return !accounts.SeaHq.Submitted.empty(); })) << world.ErrorLog();
  const std::string& layout = accounts.SeaHq.Submitted.front();
  EXPECT_EQ(static_cast<uint8_t>(layout[0]), 3);
  EXPECT_EQ(layout.size(), 2u + 3 * 9 + 35);
  EXPECT_EQ(Sea_Build, nullptr);
  EXPECT_EQ(GYT_SeaZoneEdit, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kSceneMapMode);

  // The beast at level 2 with 3750 fed.
  SeaHeadquartersChoice(3);
  ASSERT_TRUE(StepUntil([] { return GYT_FeedStBeast && GYT_FeedStBeast->Visible && GYT_FeedStBeast->Level == 2; }))
      << world.ErrorLog();
  EXPECT_EQ(GYT_FeedStBeast->BarWidth, 115);
  world.TickAfter(200);
  GYT_FeedStBeast->Close();
  world.TickAfter(100);

  // The depot command in the hall.
  OwnMan()->SetMapNo(2885);
  world.Advance(1001);
  CommandForm->ExecuteCommand(5025);
  ASSERT_TRUE(StepUntil([] { return GYT_InquireDepotForm && GYT_InquireDepotForm->Visible; })) << world.ErrorLog();
  for (size_t i = 0; i < 5; ++i) EXPECT_GT(GYT_InquireDepotForm->RowTexts[i].size(), 20u) << i;
  EXPECT_EQ(GYT_InquireDepotForm->Stock[0].Placed, 1) << "the stored tower";
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace sea_headquarters_demo_test
