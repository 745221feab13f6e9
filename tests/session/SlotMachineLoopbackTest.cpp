// The slot machine over the loopback: the NPC service's hook opens the
// prize groups, nine prizes are chosen by clicks on their rows, OK sends
// them and the test server's answer opens the machine; the start button's
// spin is answered with one of the chosen prizes, the light stops on a
// cell holding it; a won double on a side doubles the prize; a click on the
// collect zone sends the collect and the leave and closes the machine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/RewardScript.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/rewards/TRov_Laba_Select2.h"
#include "windows/headquarters/Trov_OkCancelForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/role/Tqo_Role.h"

namespace slot_machine_loopback_test {

using Script = testkit::RewardScript;

// A click on row `row` (of the first page) of group `group`.
void ClickRow(const TRov_Laba_Select2& w, int32_t group, int32_t row) {
  const TPrizeChoiceForm::TGroupLayout& layout = w.Groups[static_cast<size_t>(group)].Layout;
  testing_support::ClickAt(w.Left + layout.RowLeft + 10, w.Top + layout.FirstRowTop + TPrizeChoiceForm::kRowPitch * row + 5);
}

void PressButton(const Tqo_Button& button) {
  const TPoint at = button.ScreenPos();
  testing_support::ClickAt(at.X + 5, at.Y + 5);
}

class SlotMachineLoopback : public session_test::LoopbackDemo {
 protected:
  // Frames painted every 50 ms (the machine's light runs in its frames)
  // until `done` holds.
  bool FramesUntil(const std::function<bool()>& done) {
    return world.StepUntil(done, 50, [] { MenuHandler->PaintWindows(); });
  }

  // Logs in, opens the prize groups through the NPC service's hook,
  // chooses one prize of A, three of B and five of C by clicks and presses
  // OK: the server's answer opens the machine.
  void ChooseNinePrizes() {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
        << world.ErrorLog();
    ServiceWindowHooks.ShowLabaSelect();
    ASSERT_NE(Laba_Select2, nullptr);
    TRov_Laba_Select2& groups = *Laba_Select2;
    const std::vector<std::pair<int32_t, int32_t>> rows{{0, 2}, {1, 0}, {1, 1}, {1, 13}, {2, 0},
                                                        {2, 5}, {2, 10}, {2, 12}, {2, 13}};
    for (const auto& [group, row] : rows) {
      ClickRow(groups, group, row);
      chosen.push_back(groups.Groups[static_cast<size_t>(group)].Layout.Ids[static_cast<size_t>(row)]);
    }
    ASSERT_EQ(groups.ChosenTotal(), TRov_Laba_Select2::kChoices);
    PressButton(*groups.OkButton);
    ASSERT_TRUE(StepUntil([] { return Rov_Laba != nullptr; })) << world.ErrorLog();
    EXPECT_EQ(Laba_Select2, nullptr);
    EXPECT_EQ(accounts.Rewards.Prizes, chosen) << "[31 3F] and the nine ids in group order";
    ASSERT_EQ(accounts.Rewards.Requests.size(), 1u);
    EXPECT_EQ(accounts.Rewards.Requests[0].size(), 2u + 2u * Script::kPrizeCount);
  }

  // The start button, then frames until the light stops; the server names
  // the chosen prize at `index`, held by `cells` cells; the light stops on
  // the first of them.
  void SpinToThePrize(size_t index, int32_t cells) {
    accounts.Rewards.NamedIndex = index;
    TRov_Laba& machine = *Rov_Laba;
    const uint16_t named = accounts.Rewards.NamedPrize();
    EXPECT_EQ(named, chosen[index]);
    int32_t firstCell = 0, cellsHolding = 0;
    for (int32_t cell = 1; cell <= TRov_Laba::kCells; ++cell) {
      if (TRov_Laba::CellPrize(cell) != named) continue;
      ++cellsHolding;
      if (firstCell == 0) firstCell = cell;
    }
    ASSERT_EQ(cellsHolding, cells);
    PressButton(*machine.StartButton);
    ASSERT_TRUE(StepUntil([&machine] { return machine.State == TRov_Laba::kSpinning; })) << world.ErrorLog();
    EXPECT_EQ(accounts.Rewards.Spins, 1);
    EXPECT_EQ(machine.Light.TargetCell, firstCell);
    ASSERT_TRUE(FramesUntil([&machine] { return machine.State == TRov_Laba::kWon; })) << world.ErrorLog();
    EXPECT_EQ(machine.Light.CurrentCell, firstCell);
    EXPECT_EQ(TRov_Laba::CellPrize(machine.Light.CurrentCell), named);
    EXPECT_EQ(accounts.Rewards.Spins, 1) << "one spin asked";
  }

  // A click on the collect zone: [31 41 03] then [31 42] reach the server
  // and the machine closes.
  void Collect() {
    const size_t before = accounts.Rewards.Requests.size();
    testing_support::ClickAt(450, 300);
    ASSERT_TRUE(StepUntil([this] { return accounts.Rewards.Leaves == 1; })) << world.ErrorLog();
    EXPECT_EQ(accounts.Rewards.Collects, 1);
    ASSERT_EQ(accounts.Rewards.Requests.size(), before + 2);
    EXPECT_EQ(accounts.Rewards.Requests[before], std::string("\x31\x41\x03", 3));
    EXPECT_EQ(accounts.Rewards.Requests[before + 1], std::string("\x31\x42", 2));
    EXPECT_EQ(Rov_Laba, nullptr);
  }

  std::vector<uint16_t> chosen;
};

TEST_F(SlotMachineLoopback, NinePrizesAreChosenTheLightStopsOnTheNamedPrizeAndItIsCollected) {
  ASSERT_NO_FATAL_FAILURE(ChooseNinePrizes());
  ASSERT_NO_FATAL_FAILURE(SpinToThePrize(2, 2));  // a prize of group B: two cells hold it
  ASSERT_NO_FATAL_FAILURE(Collect());
  EXPECT_TRUE(accounts.Rewards.Doubles.empty());
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SlotMachineLoopback, AWonDoubleOnTheRightSideDoublesThePrizeBeforeTheCollect) {
  ASSERT_NO_FATAL_FAILURE(ChooseNinePrizes());
  ASSERT_NO_FATAL_FAILURE(SpinToThePrize(0, 1));  // group A's prize: one cell
  TRov_Laba& machine = *Rov_Laba;
  EXPECT_EQ(machine.Multiplier, 1u);
  // The right side zone asks the question; its OK sends the bet.
  testing_support::ClickAt(560, 150);
  ASSERT_NE(rov_OkCancelForm, nullptr);
  ASSERT_TRUE(rov_OkCancelForm->Visible);
  PressButton(*rov_OkCancelForm->OkButton);
  ASSERT_TRUE(StepUntil([&machine] { return machine.State == TRov_Laba::kDoubling; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Rewards.Doubles, std::vector<uint8_t>{Script::kRightSide});
  EXPECT_EQ(machine.Active, 1);
  ASSERT_TRUE(FramesUntil([&machine] { return machine.State == TRov_Laba::kWon; })) << world.ErrorLog();
  EXPECT_EQ(machine.Multiplier, 2u);
  EXPECT_NE(machine.PrizeText().find(" X 2"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(Collect());
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace slot_machine_loopback_test
