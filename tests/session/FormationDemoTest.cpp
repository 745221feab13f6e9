// The range marks and the formation of the demo battle over the loopback:
// the move command marks the cells the own fighter can walk to, the attack
// command the cells it can aim at and, under the pointer, the cell it would
// hit; the formation button lays the own formation 三才剑阵, which the two
// sword-bearing mates complete once the server walks them onto its cells;
// "#array" sets an array around the own fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleInput.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleFormationScript.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"

namespace formation_demo {

constexpr uint8_t kRight = 1;
constexpr uint8_t kMoveButton = 1, kAttackButton = 2, kFormationButton = 16;
constexpr int32_t kFormation = testkit::BattleFormationScript::kFormationSkill;

using session_test::BattleBarUp;
using session_test::BattleScreenFrame;

int32_t Count(const TVH_Fight& f, uint8_t TBattleCell::*mark) {
  int32_t n = 0;
  for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
    for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) n += f.CellAt(r, c)->*mark != 0 ? 1 : 0;
  return n;
}

// Every marked cell lies within `radius` rows and columns of the fighter.
bool MarksWithin(const TVH_Fight& f, uint8_t TBattleCell::*mark, const Human& h, int32_t radius) {
  for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
    for (int32_t c = 0; c <= f.areaSizeMinus1; ++c)
      if (f.CellAt(r, c)->*mark && std::max(std::abs(r - h.cellY), std::abs(c - h.cellX)) > radius) return false;
  return true;
}

bool Noticed(const std::string& text) {
  for (const auto& line : NoteLog->SystemMessages)
    if (line.Text == text) return true;
  return false;
}

bool Asked(uint8_t opcode, uint8_t subCode) {
  const auto& asked = AskedBattleCommands();
  return std::any_of(asked.begin(), asked.end(),
                     [&](const TAskedBattleCommand& c) { return c.opcode == opcode && c.subCode == subCode; });
}

void RightClick() {
  MenuHandler->MouseDown(kRight, 0, 400, 300);
  MenuHandler->MouseUp(kRight, 0, 400, 300);
}

TEST(FormationDemo, TheCommandsMarkTheirCellsAndTheMatesCompleteTheFormation) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  // The start-up tables' swords tell the fighters' weapon classes.
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  TBattleInput battleInput;
  battleInput.Attach();
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil(BattleBarUp, 200, BattleScreenFrame)) << world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  const Human& own = f.sideA[0];

  // The move command: the reachable cells around the fighter, never its own.
  session_test::ClickBattleButton(kMoveButton);
  ASSERT_EQ(f.commandUi.pendingCommand, 1);
  EXPECT_GT(Count(f, &TBattleCell::moveMark), 0);
  EXPECT_EQ(f.CellAt(own.cellY, own.cellX)->moveMark, 0);
  EXPECT_TRUE(MarksWithin(f, &TBattleCell::moveMark, own, own.moveRange));
  RightClick();
  EXPECT_EQ(f.commandUi.pendingCommand, 0);
  EXPECT_EQ(Count(f, &TBattleCell::moveMark), 0) << "cancelling clears the marks";

  // The attack command: the cells it can aim at; the pointer over one of
  // them marks the cell the attack would hit.
  ASSERT_TRUE(world.StepUntil(BattleBarUp, 100, BattleScreenFrame)) << world.ErrorLog();
  session_test::ClickBattleButton(kAttackButton);
  ASSERT_EQ(f.commandUi.pendingCommand, 2);
  EXPECT_GT(Count(f, &TBattleCell::aimMark), 0);
  EXPECT_TRUE(MarksWithin(f, &TBattleCell::aimMark, own, 1)) << "the normal attack reaches the next cells";
  EXPECT_EQ(Count(f, &TBattleCell::areaMark), 0);
  const int32_t row = own.cellY, col = own.cellX + 1;
  ASSERT_EQ(f.CellAt(row, col)->aimMark, 1);
  const TBattleCell& aimed = *f.CellAt(row, col);
  MenuHandler->MouseMove(0, aimed.anchorX + f.viewX + 48, aimed.anchorY + f.viewY + 16);
  ASSERT_EQ(f.clickedCellY, row);
  ASSERT_EQ(f.clickedCellX, col);
  EXPECT_EQ(aimed.areaMark, 1);
  RightClick();

  // The formation button: the own formation's three cells around the
  // fighter, the mates walk onto them and the formation stands.
  ASSERT_TRUE(world.StepUntil(BattleBarUp, 100, BattleScreenFrame)) << world.ErrorLog();
  ASSERT_EQ(f.buttons[kFormationButton].entryCount, 1);
  ClearAskedBattleCommands();
  session_test::ClickBattleButton(kFormationButton);
  const testkit::BattleFormationScript& script = demo.accounts.Battles.Formations;
  ASSERT_TRUE(world.StepUntil([&] { return script.FormationsAnswered > 0 && f.formationActive; }, 100,
                              BattleScreenFrame))
      << world.ErrorLog();
  EXPECT_EQ(script.LastFormation, kFormation);
  EXPECT_EQ(script.Refused, 0);
  EXPECT_EQ(own.formation, kFormation);
  EXPECT_TRUE(Noticed("布阵成功"));
  EXPECT_EQ(Count(f, &TBattleCell::flashing), 3);
  EXPECT_TRUE(MarksWithin(f, &TBattleCell::flashing, own, 1));
  ASSERT_TRUE(world.StepUntil([&] { return own.formationEstablished == 1; }, 100, BattleScreenFrame))
      << world.ErrorLog();
  for (int32_t slot = 0; slot < 3; ++slot) {
    const Human& h = f.sideA[static_cast<size_t>(slot)];
    EXPECT_EQ(f.CellAt(h.cellY, h.cellX)->flashing, 1) << slot;
    EXPECT_EQ(h.formationMembers, 3) << slot;
    EXPECT_EQ(h.formationEstablished, 1) << slot;
  }
  EXPECT_TRUE(Asked(232, 1)) << "the own fighter reports the standing formation";

  // "#array": the array of kind 1 on its five cells around the fighter.
  demo.Type("#array");
  ASSERT_TRUE(world.StepUntil([&] { return own.formationCode != 0; }, 100, BattleScreenFrame)) << world.ErrorLog();
  EXPECT_EQ(own.formationCode, 412701);
  int32_t arrayCells = 0;
  for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
    for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) arrayCells += f.CellAt(r, c)->markCount[0] > 0 ? 1 : 0;
  EXPECT_EQ(arrayCells, 5);
  EXPECT_EQ(f.CellAt(own.cellY, own.cellX)->markCount[0], 1);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace formation_demo
