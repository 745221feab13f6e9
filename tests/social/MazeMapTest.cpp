// The maze map window: the maze picture alone with no mark, each marked
// piece at its place, the item's routine showing it, any key or press
// only putting it away, and nothing drawn or claimed in a battle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "testkit/MrgWriter.h"
#include "ui/StageWindows.h"
#include "ui/TPoint.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/Trov_ShowMap.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"

namespace maze_map_test {

constexpr uint16_t kMazeColour = 0x1111;
constexpr int32_t kMazeWidth = 464, kMazeHeight = 325, kPieceSide = 20;
uint16_t PieceColour(int32_t n) { return static_cast<uint16_t>(0x8000 + n); }

const testkit::MrgWriter& MazeArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(a.Add("maze", testkit::EncodePlainPic(kMazeWidth, kMazeHeight,
                                                      std::vector<uint16_t>(kMazeWidth * kMazeHeight, kMazeColour))));
    for (int32_t n = 1; n <= 18; ++n)
      EXPECT_TRUE(a.Add("maze_" + std::to_string(n),
                        testkit::EncodePlainPic(kPieceSide, kPieceSide,
                                                std::vector<uint16_t>(kPieceSide * kPieceSide, PieceColour(n)))));
    return a;
  }();
  return archive;
}

class MazeMap : public command_test::CommandWorld {
 protected:
  MazeMap() {
    EXPECT_TRUE(MazeArchive().Write(data_.File("pic/menu2.mrg")));
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    MenuHandler->SetWindowVisible(ControlForm, false);
    MenuHandler->SetWindowVisible(NoteForm, false);
    CreateGlobalWindow(rov_ShowMap, "rov_ShowMap", false);
    SceneCtrl->SceneMode = 0;
    MenuHandler->SetMousePos(10, 10);
  }
  void Mark(std::initializer_list<int32_t> pieces) {
    ControlBarState->SwitchFlags.fill(0);
    for (int32_t n : pieces) ControlBarState->SwitchFlags[static_cast<size_t>(n - 1)] = 1;
  }
  void Show() {
    ShowMazeMap();
    Frame();
  }
  uint16_t At(int32_t x, int32_t y) const { return frame_.Pixel(x, y); }
};

TEST_F(MazeMap, TheItemShowsTheMazeAloneWhenNoPieceIsMarked) {
  Mark({});
  EXPECT_FALSE(rov_ShowMap->Visible) << "created hidden";
  Show();
  EXPECT_EQ(MenuHandler->MazeMapOpen, 1);
  EXPECT_TRUE(rov_ShowMap->Visible);
  EXPECT_EQ(rov_ShowMap->Left, 200);
  EXPECT_EQ(rov_ShowMap->Top, 100);
  EXPECT_EQ(rov_ShowMap->Width, 0);
  for (int32_t n = 1; n <= 18; ++n) {
    const TPoint p = Trov_ShowMap::PiecePosition(n);
    EXPECT_EQ(At(p.X + 1, p.Y + 1), kMazeColour) << n;
  }
  EXPECT_EQ(At(200, 100), kMazeColour);
  EXPECT_EQ(At(199, 100), 0);
}

TEST_F(MazeMap, EachMarkedPieceLiesInItsRowAndColumn) {
  const struct {
    int32_t piece, x, y;
  } cases[] = {{1, 252, 130}, {6, 552, 130}, {7, 252, 220}, {12, 552, 220}, {13, 252, 310}, {18, 552, 310}, {9, 372, 220}};
  for (const auto& c : cases) {
    const TPoint p = Trov_ShowMap::PiecePosition(c.piece);
    EXPECT_EQ(p.X, c.x) << c.piece;
    EXPECT_EQ(p.Y, c.y) << c.piece;
  }
  Mark({7, 18});
  Show();
  EXPECT_EQ(At(200 + 52, 100 + 120), PieceColour(7)) << "piece 7 at (Left + 52, Top + 120)";
  EXPECT_EQ(At(200 + 52 + kPieceSide - 1, 100 + 120 + kPieceSide - 1), PieceColour(7));
  EXPECT_EQ(At(552, 310), PieceColour(18));
  EXPECT_EQ(At(252, 130), kMazeColour) << "piece 1 is not marked";
}

TEST_F(MazeMap, AnyKeyOnlyHidesTheShownMap) {
  Show();
  for (uint16_t key : {static_cast<uint16_t>('A'), static_cast<uint16_t>(platform::VK_ESCAPE),
                       static_cast<uint16_t>(platform::VK_F12)}) {
    ShowMazeMap();
    Frame();
    ASSERT_TRUE(rov_ShowMap->Visible);
    uint16_t k = key;
    MenuHandler->KeyDown(k, 0);
    EXPECT_EQ(MenuHandler->MazeMapOpen, 0) << key;
    EXPECT_TRUE(TakeRequests().empty()) << key;
    Frame();
    EXPECT_FALSE(rov_ShowMap->Visible) << key;
  }
  // Hidden, a key leaves it hidden.
  uint16_t k = 'A';
  MenuHandler->KeyDown(k, 0);
  Frame();
  EXPECT_FALSE(rov_ShowMap->Visible);
}

TEST_F(MazeMap, APressAnywhereHidesTheMapItClaims) {
  Show();
  MoveTo(700, 550);
  EXPECT_EQ(MenuHandler->HoveredWidget(), rov_ShowMap) << "claimed without a hit test";
  testing_support::PressAt(700, 550);

  EXPECT_EQ(MenuHandler->MazeMapOpen, 0);
  Frame();
  EXPECT_FALSE(rov_ShowMap->Visible);
}

TEST_F(MazeMap, InABattleNothingIsDrawnOrClaimed) {
  Mark({1, 2, 3});
  Show();
  SceneCtrl->SceneMode = 2;
  MoveTo(300, 200);
  EXPECT_EQ(At(200, 100), 0);
  EXPECT_EQ(LitPixels(200, 100, kMazeWidth, kMazeHeight), 0);
  EXPECT_NE(MenuHandler->HoveredWidget(), rov_ShowMap);
  EXPECT_TRUE(rov_ShowMap->Visible) << "still marked visible";
}

}  // namespace maze_map_test
