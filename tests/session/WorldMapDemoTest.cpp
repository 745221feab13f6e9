// The world map over the loopback: the scripted player 10003 located with
// "#locate", Ctrl+M in the city opens the map, whose [7A] the server
// answers with three marks; the markers blink, the right arrow scrolls a
// page and a key closes the map.
#include <gtest/gtest.h>

#include <cstdint>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/MapScript.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TZil_MapForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace world_map_demo_test {

using Script = testkit::MapScript;
using WorldMapDemo = session_test::LoopbackDemo;

// One drawn frame of the windows, then the end-of-frame work.
void DrawnFrame() {
  MenuHandler->DispatchHoverChange();
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindows();
  MenuHandler->ProcessDeferred();
}

TEST_F(WorldMapDemo, CtrlMShowsTheMarksAndTheLocatedPlayerScrollsAndClosesWithAKey) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Zil_MapForm && OwnMan(); }))
      << world.ErrorLog();

  Chat(Script::kLocateCommand);
  ASSERT_TRUE(StepUntil([] { return SceneCtrl->Tracking.Time != 0; })) << world.ErrorLog();
  EXPECT_EQ(SceneCtrl->Tracking.Map, Script::kLocatedMap);
  EXPECT_EQ(SceneCtrl->Tracking.X, Script::kLocatedX);

  uint16_t key = TZil_MapForm::kKeyM;
  MenuHandler->KeyDown(key, platform::ssCtrl);
  EXPECT_TRUE(Zil_MapForm->Visible);
  EXPECT_EQ(MenuHandler->WorldMapOpen, 1);
  ASSERT_TRUE(StepUntil([] { return Zil_MapForm->MarkCount == 3; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Maps.MarkRequests, 1);
  EXPECT_EQ(Zil_MapForm->Marks[1][0], 9601);

  // The page of the own map, the three marks where their maps put them.
  DrawnFrame();
  const int32_t sx = Zil_MapForm->Column * 400;
  TPoint at;
  ASSERT_TRUE(Zil_MapForm->MarkAt(0, at));
  EXPECT_EQ(at.X, 426 - sx);
  ASSERT_TRUE(Zil_MapForm->MarkAt(1, at));
  EXPECT_EQ(at.X, 438 - sx);
  ASSERT_TRUE(Zil_MapForm->MarkAt(2, at));
  EXPECT_EQ(at, (TPoint{0, 0})) << "the unknown map's mark at the top left";
  EXPECT_TRUE(Zil_MapForm->LocatedAt(at));
  // The markers blink: the phase turns on every painted frame.
  const uint8_t phase = Zil_MapForm->BlinkPhase;
  DrawnFrame();
  EXPECT_NE(Zil_MapForm->BlinkPhase, phase);
  DrawnFrame();
  EXPECT_EQ(Zil_MapForm->BlinkPhase, phase);

  // The right arrow scrolls one column and fixes the page.
  const int32_t column = Zil_MapForm->Column;
  Tqo_Button* right = Zil_MapForm->RightButton;
  const TPoint corner = right->ScreenPos();
  MenuHandler->MouseMove(0, corner.X + 3, corner.Y + 3);
  DrawnFrame();
  MenuHandler->MouseDown(platform::mbLeft, 0, corner.X + 3, corner.Y + 3);
  MenuHandler->MouseUp(platform::mbLeft, 0, corner.X + 3, corner.Y + 3);
  EXPECT_EQ(Zil_MapForm->Column, column < 3 ? column + 1 : 3);
  EXPECT_EQ(Zil_MapForm->PageFixed, 1);
  world.Advance(300);
  DrawnFrame();
  EXPECT_TRUE(Zil_MapForm->Visible);

  // Any key closes it at the end of the frame.
  key = 'A';
  MenuHandler->KeyDown(key, 0);
  DrawnFrame();
  EXPECT_FALSE(Zil_MapForm->Visible);
  EXPECT_EQ(MenuHandler->WorldMapOpen, 0);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace world_map_demo_test
