// The slot machine over the loopback: the NPC service's hook opens the
// prize groups, nine prizes are chosen by clicks on their rows, OK sends
// them and the test server's answer opens the machine; the start button's
// spin is answered with one of the chosen prizes, the light stops on a
// cell holding it, and a click on the collect zone sends the collect and
// the leave and closes the machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/RewardScript.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TRov_Laba.h"
#include "windows/TRov_Laba_Select2.h"
#include "windows/Tqo_CommandForm.h"
#include "world/Tqo_Role.h"

namespace slot_machine_loopback_test {

using Script = testkit::RewardScript;
using SlotMachineLoopback = session_test::LoopbackDemo;

// A click on row `row` (of the first page) of group `group`.
void ClickRow(const TRov_Laba_Select2& w, int32_t group, int32_t row) {
  const TPrizeChoiceForm::TGroupLayout& layout = w.Groups[static_cast<size_t>(group)].Layout;
  session_test::PressThroughWindows(platform::mbLeft, w.Left + layout.RowLeft + 10,
                                    w.Top + layout.FirstRowTop + TPrizeChoiceForm::kRowPitch * row + 5);
}

TEST_F(SlotMachineLoopback, NinePrizesAreChosenTheLightStopsOnTheNamedPrizeAndItIsCollected) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  // The prize groups: one of A, three of B, five of C.
  ServiceWindowHooks.ShowLabaSelect();
  ASSERT_NE(Laba_Select2, nullptr);
  TRov_Laba_Select2& groups = *Laba_Select2;
  const std::vector<std::pair<int32_t, int32_t>> rows{{0, 2}, {1, 0}, {1, 1}, {1, 13}, {2, 0},
                                                      {2, 5}, {2, 10}, {2, 12}, {2, 13}};
  std::vector<uint16_t> chosen;
  for (const auto& [group, row] : rows) {
    ClickRow(groups, group, row);
    chosen.push_back(groups.Groups[static_cast<size_t>(group)].Layout.Ids[static_cast<size_t>(row)]);
  }
  ASSERT_EQ(groups.ChosenTotal(), TRov_Laba_Select2::kChoices);
  accounts.Rewards.NamedIndex = 2;  // a prize of group B: two cells hold it
  const TPoint ok = groups.OkButton->ScreenPos();
  session_test::PressThroughWindows(platform::mbLeft, ok.X + 5, ok.Y + 5);
  ASSERT_TRUE(StepUntil([] { return Rov_Laba != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Laba_Select2, nullptr);
  EXPECT_EQ(accounts.Rewards.Prizes, chosen) << "[31 3F] and the nine ids in group order";
  ASSERT_EQ(accounts.Rewards.Requests.size(), 1u);
  EXPECT_EQ(accounts.Rewards.Requests[0].size(), 2u + 2u * Script::kPrizeCount);

  // The spin: the server names one of the chosen prizes.
  TRov_Laba& machine = *Rov_Laba;
  const uint16_t named = accounts.Rewards.NamedPrize();
  EXPECT_EQ(named, chosen[2]);
  int32_t firstCell = 0, cellsHolding = 0;
  for (int32_t cell = 1; cell <= TRov_Laba::kCells; ++cell) {
    if (TRov_Laba::CellPrize(cell) != named) continue;
    ++cellsHolding;
    if (firstCell == 0) firstCell = cell;
  }
  ASSERT_EQ(cellsHolding, 2);
  const TPoint start = machine.StartButton->ScreenPos();
  session_test::PressThroughWindows(platform::mbLeft, start.X + 5, start.Y + 5);
  ASSERT_TRUE(StepUntil([&machine] { return machine.State == TRov_Laba::kSpinning; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Rewards.Spins, 1);
  EXPECT_EQ(machine.Light.TargetCell, firstCell);
  // The light runs in the machine's frames: a frame painted every 50 ms.
  ASSERT_TRUE(world.StepUntil([&machine] { return machine.State == TRov_Laba::kWon; }, 50,
                              [] { MenuHandler->PaintWindows(); }))
      << world.ErrorLog();
  EXPECT_EQ(machine.Light.CurrentCell, firstCell);
  EXPECT_EQ(TRov_Laba::CellPrize(machine.Light.CurrentCell), named);
  EXPECT_EQ(accounts.Rewards.Spins, 1) << "one spin asked";

  // Collect: [31 41 03] then [31 42].
  session_test::PressThroughWindows(platform::mbLeft, 450, 300);
  ASSERT_TRUE(StepUntil([this] { return accounts.Rewards.Leaves == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Rewards.Collects, 1);
  EXPECT_TRUE(accounts.Rewards.Doubles.empty());
  ASSERT_EQ(accounts.Rewards.Requests.size(), 4u);
  EXPECT_EQ(accounts.Rewards.Requests[2], std::string("\x31\x41\x03", 3));
  EXPECT_EQ(accounts.Rewards.Requests[3], std::string("\x31\x42", 2));
  EXPECT_EQ(Rov_Laba, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace slot_machine_loopback_test
