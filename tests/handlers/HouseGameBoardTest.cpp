// The house game board: the row-to-game rule, the row boxes, a pick that
// starts the mini-game and closes the board, the rows and the thumb, and
// its openers (the server's answer BC 2B, scene effect 209).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/HeadquartersWorld.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/housing/HouseServiceMessages.h"
#include "handlers/housing/HouseStallMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace house_game_board_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;

std::string U8(int v) { return std::string(1, static_cast<char>(v)); }
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }

class HouseGameBoard : public HeadquartersWorld {
 protected:
  HouseGameBoard() {
    GoTo(23011);
    Sent();
    Notices();
  }
  static Tmek_Game_BoardForm& B() { return *Game_BoardForm; }
  void Press(const Tqo_GrBasic* button) { ClickAt(button->ScreenPos().X + 4, button->ScreenPos().Y + 4); }
  // A click inside the box of shown row i.
  void ClickRow(int32_t i) { ClickAt(B().Left + 34, B().Top + 88 + 20 * i + 4); }
};

TEST_F(HouseGameBoard, TheRowToGameRule) {
  struct Case {
    int32_t row, game;
  } const cases[] = {{1, 1}, {9, 9}, {10, 11}, {15, 16}, {16, 18}, {19, 21}, {30, 32}, {0, 0}, {31, 0}};
  for (const Case& c : cases) EXPECT_EQ(Tmek_Game_BoardForm::MiniGameOfRow(c.row), c.game) << c.row;
  for (int32_t row = 1; row <= 30; ++row) {
    const int32_t game = Tmek_Game_BoardForm::MiniGameOfRow(row);
    // Each name begins with its game's number.
    EXPECT_EQ(std::stoi(Tmek_Game_BoardForm::GameName(row)), game) << row;
  }
}

TEST_F(HouseGameBoard, APickStartsTheGameOfItsRowAndCloses) {
  struct Case {
    int32_t top, shownRow, game;
  } const cases[] = {{0, 9, 11}, {3, 11, 16}, {4, 11, 18}, {18, 11, 32}, {18, 0, 21}};
  for (const Case& c : cases) {
    OpenGameBoard();
    ASSERT_NE(Game_BoardForm, nullptr);
    EXPECT_EQ(mek_homeHandle->GameBoardInUse, 1);
    for (int32_t i = 0; i < c.top; ++i) B().RowDown();
    ASSERT_EQ(B().TopRow, c.top);
    ClickRow(c.shownRow);
    Frame();
    EXPECT_EQ(SceneCtrl->MiniGameId, c.game) << c.top << " " << c.shownRow;
    EXPECT_EQ(Game_BoardForm, nullptr);
    SceneCtrl->MiniGameRunning = false;
    SceneCtrl->SceneMode = 1;
  }
}

TEST_F(HouseGameBoard, AClickRightOfANameOrBetweenRowsDoesNothing) {
  OpenGameBoard();
  const std::string first = Tmek_Game_BoardForm::GameName(1);
  const int32_t right = B().Left + 12 * static_cast<int32_t>(first.size());
  EXPECT_EQ(B().RowAt(right - 1, B().Top + 90), 1);
  ClickAt(right + 1, B().Top + 90);
  ClickAt(B().Left + 40, B().Top + 88 + 17);  // the gap below row 1
  ClickAt(B().Left + 29, B().Top + 90);
  Frame();
  ASSERT_NE(Game_BoardForm, nullptr);
  EXPECT_EQ(SceneCtrl->MiniGameId, 0);
  // The last page: RowDown stops at 18; the thumb at the track's end.
  Press(B().DownButton);
  EXPECT_EQ(B().TopRow, 1);
  for (int32_t i = 0; i < 20; ++i) B().RowDown();
  EXPECT_EQ(B().TopRow, 18);
  EXPECT_EQ(B().Thumb->Position(), 300);
  Press(B().UpButton);
  EXPECT_EQ(B().TopRow, 17);
  Press(B().CancelButton);
  Frame();
  EXPECT_EQ(Game_BoardForm, nullptr);
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(HouseGameBoard, TheServersAnswerOpensTheBoardOrOnlyTakesTheMoney) {
  OnLandAndHouse(U8(43) + U8(2) + I32(77));
  EXPECT_EQ(Role->Money, 77u);
  EXPECT_EQ(Notices(), Lines{"钱不够,不能使用"});
  EXPECT_EQ(Game_BoardForm, nullptr);
  EXPECT_EQ(mek_homeHandle->GameBoardInUse, 0);
  OnLandAndHouse(U8(43) + U8(1) + I32(66));
  EXPECT_EQ(Role->Money, 66u);
  ASSERT_NE(Game_BoardForm, nullptr);
  EXPECT_TRUE(B().Visible);
  EXPECT_EQ(B().Count, 30);
  EXPECT_EQ(B().RowsShown, 12);
  EXPECT_EQ(mek_homeHandle->GameBoardInUse, 1);
  EXPECT_THROW(OnGameBoardResult(U8(1) + "abc"), TProtocolError);
}

TEST_F(HouseGameBoard, TheServiceHookOpensTheBoard) {
  ServiceWindowHooks.ShowGameBoard();
  ASSERT_NE(Game_BoardForm, nullptr);
  EXPECT_TRUE(B().Visible);
  EXPECT_EQ(B().Games.size(), 30u);
}

}  // namespace house_game_board_test
