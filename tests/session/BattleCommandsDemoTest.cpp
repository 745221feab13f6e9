// The player's battle commands over the loopback, as the demo shows them:
// the command bar comes up when the gauge is full, "移动(W)" and a click on
// a marked cell walk the own fighter onto the server's item, which it picks
// up, and a right click cancels a prepared command and the bar comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleInput.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/InventoryDemo.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"

namespace battle_commands_demo {

constexpr uint8_t kLeft = 0, kRight = 1;
constexpr uint8_t kMoveButton = 1;
constexpr int32_t kButtonHalf = 24;

using session_test::BattleScreenFrame;

bool BarUp() { return session_test::BattleBarUp(); }

bool Asked(uint8_t opcode) {
  const auto& asked = AskedBattleCommands();
  return std::any_of(asked.begin(), asked.end(), [opcode](const TAskedBattleCommand& c) { return c.opcode == opcode; });
}

// The mouse over the move button, then a press and a release there, as
// the window manager hands them on to the battle screen.
void ClickMoveButton(TVH_Fight& f) {
  const TableStructure& move = f.buttons[kMoveButton];
  const int32_t x = move.x + kButtonHalf, y = move.y + kButtonHalf;
  MenuHandler->MouseMove(0, x, y);
  ASSERT_EQ(f.commandUi.hoveredButton, kMoveButton);
  MenuHandler->MouseDown(kLeft, 0, x, y);
  EXPECT_EQ(f.mouseHeld, 1);
  MenuHandler->MouseUp(kLeft, 0, x, y);
  EXPECT_EQ(f.mouseHeld, 0);
}

TEST(BattleCommandsDemo, TheMoveButtonAndAClickWalkOntoTheItemAndARightClickCancels) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  world.Data().Write("Dat\\Item4.dat", testkit::InventoryDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  // The battle screen's mouse, which the battle widget kit's router owns
  // on a real surface.
  TBattleInput battleInput;
  battleInput.Attach();
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 200)) << world.ErrorLog();
  const auto& laid = demo.accounts.Battles.GroundItems.Items;
  ASSERT_TRUE(world.StepUntil([&] { return !laid.empty(); }, 200)) << world.ErrorLog();
  const uint8_t row = laid[0].first, column = laid[0].second;

  // The gauge fills and the command bar comes up.
  ASSERT_TRUE(world.StepUntil(BarUp, 100, BattleScreenFrame)) << world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  EXPECT_EQ(f.buttons[kMoveButton].name, "移动(W)");
  ClickMoveButton(f);
  EXPECT_EQ(f.commandUi.pendingCommand, 1);
  EXPECT_EQ(f.commandUi.screenReady, 0);

  // The item lies next to the fighter: the move command marked its cell as
  // in reach. The pointer moves onto the cell, which finds it.
  EXPECT_EQ(f.CellAt(row, column)->moveMark, 1);
  ClearAskedBattleCommands();
  const TBattleCell& target = *f.CellAt(row, column);
  const int32_t x = target.anchorX + f.viewX + 48, y = target.anchorY + f.viewY + 16;
  MenuHandler->MouseMove(0, x, y);
  EXPECT_EQ(f.clickedCellY, row);
  EXPECT_EQ(f.clickedCellX, column);
  MenuHandler->MouseDown(kLeft, 0, x, y);
  MenuHandler->MouseUp(kLeft, 0, x, y);
  EXPECT_TRUE(Asked(211));
  EXPECT_EQ(f.sideA[0].cellY, row);
  EXPECT_EQ(f.sideA[0].cellX, column);

  // It arrives and picks the medicine up.
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && VH_Fight->CellAt(row, column)->itemId == 0; }, 2000))
      << world.ErrorLog();
  ASSERT_FALSE(NoteLog->SystemMessages.empty());
  bool pickedUp = false;
  for (const auto& m : NoteLog->SystemMessages) pickedUp = pickedUp || m.Text == "捡到金创药";
  EXPECT_TRUE(pickedUp);

  // A prepared move is cancelled by a right click and the bar comes back.
  // With the game's option to remember the last command on, the move is
  // prepared again by itself once the gauge is full; else the bar offers it.
  const auto moveReady = [] { return BarUp() || (VH_Fight && VH_Fight->commandUi.pendingCommand == 1); };
  ASSERT_TRUE(world.StepUntil(moveReady, 100, BattleScreenFrame)) << world.ErrorLog();
  if (BarUp()) ClickMoveButton(*VH_Fight);
  ASSERT_EQ(VH_Fight->commandUi.pendingCommand, 1);
  MenuHandler->MouseDown(kRight, 0, 400, 300);
  MenuHandler->MouseUp(kRight, 0, 400, 300);
  EXPECT_EQ(VH_Fight->commandUi.pendingCommand, 0);
  EXPECT_TRUE(world.StepUntil(BarUp, 100, BattleScreenFrame)) << world.ErrorLog();
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_commands_demo
