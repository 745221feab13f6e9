// The game stage's frame with the map: the viewport draws the flat ground
// of the least tile renderer onto the work picture, which reaches the back
// buffer under full light, and the view follows the own character.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "platform/Host.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

using session_test::SessionWorld;

using session_test::BackPixel;

// The first screen column (row) of a grid line for the view origin.
int FirstLine(int32_t view) {
  const int r = ((view % 48) + 48) % 48;
  return r == 0 ? 0 : 48 - r;
}

TEST(MapFrame, TheGroundAndItsGridReachTheBackBufferAndTheViewFollowsTheOwnCharacter) {
  SessionWorld world;
  world.EnterGame();
  // A tile map: the flat ground of the least tile renderer.
  SceneCtrl->ChangeScene(1000);
  SceneCtrl->EndSceneChange();
  ASSERT_NE(MapCtrl, nullptr);
  Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  own->SetX(2000);
  own->SetY(1500);
  world.Stage().Tick();  // the scene update follows the own character
  EXPECT_EQ(MapCtrl->ViewLeft, 2000 - 400);
  EXPECT_EQ(MapCtrl->ViewTop, 1500 - 300);

  platform::host().FillBackBuffer(0);
  world.Stage().Draw();
  const int lineX = FirstLine(MapCtrl->ViewLeft), lineY = FirstLine(MapCtrl->ViewTop);
  const int groundX = lineX + 24, groundY = lineY + 24;
  const uint16_t ground = BackPixel(groundX, groundY);
  EXPECT_NE(ground, 0);
  EXPECT_EQ(BackPixel(groundX + 48, groundY + 96), ground);
  EXPECT_NE(BackPixel(lineX, groundY), ground);
  EXPECT_NE(BackPixel(groundX, lineY), ground);
  EXPECT_EQ(BackPixel(lineX + 48, groundY + 48), BackPixel(lineX, groundY));
  // The own character is in the frame's draw list.
  ASSERT_GE(MapCtrl->DrawCount, 1);
  EXPECT_EQ(MapCtrl->Entry(0).Object, static_cast<TMapObject*>(own));
}

}  // namespace
