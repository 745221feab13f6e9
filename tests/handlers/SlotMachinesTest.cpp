// The slot machine, its prize groups, the lotto exchange and the online
// slot machine, driven through their activity and lotto rows: opening and
// refusals, the spin's length and stop, the double-or-nothing, collect and
// leave, the prize choice's limits and cell layout, the exchange's request,
// the online machine's shuffled cells and play again, and the shuffled
// number text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "family/PointWindowsWorld.h"
#include "handlers/MessageRoutines.h"
#include "handlers/games/NumberLottoMessages.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/rewards/TRov_Laba_Select2.h"
#include "windows/rewards/TRov_Lotto2.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/headquarters/Trov_OkCancelForm.h"
#include "world/rewards/ShuffledNumberText.h"
#include "world/role/Tqo_Role.h"

namespace slot_machines_test {

using namespace point_windows;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string Le16(uint16_t v) { return B({v & 0xFF, v >> 8}); }
std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return B({static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF),
            static_cast<int>(u >> 24)});
}

class SlotMachines : public PointWindowsWorld {
 protected:
  void Activity(const std::string& payload) {
    try {
      HandleActivityMessage(payload);
    } catch (const TProtocolError&) {
    }
  }
  // Cells 1..22 hold ids 100 + cell; cell 7 and 15 both hold 500.
  static void FillCells() {
    for (int32_t c = 1; c <= 22; ++c) Role->SlotMachinePrizes[c] = static_cast<int16_t>(100 + c);
    Role->SlotMachinePrizes[7] = Role->SlotMachinePrizes[15] = 500;
  }
  TRov_Laba& OpenMachine() {
    FillCells();
    Activity(B({96, 1}));
    EXPECT_NE(Rov_Laba, nullptr);
    return *Rov_Laba;
  }
  // Frames every 10 ms until the machine leaves the spin or `limit` ms.
  uint32_t SpinToStop(TRov_Laba& m, uint32_t limit = 20000) {
    uint32_t elapsed = 0;
    while (m.State == TRov_Laba::kSpinning && elapsed < limit) {
      Wait(10);
      elapsed += 10;
      Frame();
    }
    return elapsed;
  }
  void ClickZone(int32_t x, int32_t y) { ClickAt(x, y); }
};

// --- The shuffled number text ---------------------------------------------------------------------

TEST_F(SlotMachines, ShuffledNumberTextIsAPermutationInBothModes) {
  SetProgramRandomHook(nullptr);
  SeedProgramRandom(7);
  const std::string two = ShuffledNumberText(22, 1);
  ASSERT_EQ(two.size(), 44u);
  std::vector<int32_t> numbers = ShuffledNumbers(two);
  std::sort(numbers.begin(), numbers.end());
  for (int32_t i = 0; i < 22; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 1);
  EXPECT_EQ(ShuffledNumberText(0, 1), "");
  SetProgramRandomHook([](int32_t) { return 0; });
  EXPECT_EQ(ShuffledNumberText(5, 0), "12345");
  EXPECT_EQ(ShuffledNumberText(3, 1), " 1 2 3");
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  EXPECT_EQ(ShuffledNumberText(12, 0), "121110987654321");
  SetProgramRandomHook([](int32_t) { return 0; });
}

// --- The slot machine -----------------------------------------------------------------------------

TEST_F(SlotMachines, OpeningStatusesAndPurchaseNotices) {
  const std::pair<int, const char*> refusals[] = {{2, "点数不足"}, {3, "资格不符"}, {4, "物品种类不对"}};
  for (const auto& [status, text] : refusals) {
    Activity(B({96, status}));
    EXPECT_EQ(Rov_Laba, nullptr);
    EXPECT_EQ(LastNotice(), text);
  }
  const std::pair<int, const char*> purchases[] = {{1, "购买成功"}, {2, "点数不足"}, {3, "资格不符"}, {4, "物品种类不对"}};
  for (const auto& [status, text] : purchases) {
    Activity(B({99, status}));
    EXPECT_EQ(LastNotice(), text);
  }
  Activity(B({97}) + Le16(0));
  EXPECT_EQ(LastNotice(), "点数不足");
  Activity(B({96, 1}));
  ASSERT_NE(Rov_Laba, nullptr);
  TRov_Laba* first = Rov_Laba;
  Activity(B({96, 1}));
  EXPECT_EQ(Rov_Laba, first);
  FreeGlobal(&Rov_Laba);
}

TEST_F(SlotMachines, StartSpinsOnceAndTheSpinStopsOnTheLowestCellAfter3400Ms) {
  TRov_Laba& m = OpenMachine();
  TakeRequests();
  m.StartClick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 40]")});
  Activity(B({97}) + Le16(999));  // in no cell
  EXPECT_EQ(m.State, TRov_Laba::kIdle);
  Activity(B({97}) + Le16(500));
  ASSERT_EQ(m.State, TRov_Laba::kSpinning);
  EXPECT_EQ(m.Light.TargetCell, 7);
  m.StartClick();
  EXPECT_TRUE(TakeRequests().empty());
  const uint32_t elapsed = SpinToStop(m);
  EXPECT_EQ(m.State, TRov_Laba::kWon);
  EXPECT_GT(elapsed, 3400u);
  EXPECT_EQ(m.Light.CurrentCell, 7);
  // It stopped the first time it reached cell 7 after 3.4 s: less than one
  // further lap of slow steps.
  EXPECT_LT(elapsed, 3400u + 22 * 401u);
  m.StartClick();
  EXPECT_TRUE(TakeRequests().empty());
  FreeGlobal(&Rov_Laba);
}

TEST_F(SlotMachines, CollectSendsCollectThenLeave) {
  TRov_Laba& m = OpenMachine();
  Activity(B({97}) + Le16(105));
  SpinToStop(m);
  ASSERT_EQ(m.State, TRov_Laba::kWon);
  TakeRequests();
  ClickZone(450, 300);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 41 03]"), Request("[31 42]")}));
  Frame();
  EXPECT_EQ(Rov_Laba, nullptr);
}

TEST_F(SlotMachines, LostDoubleLeavesOnlyTheCloseBox) {
  TRov_Laba& m = OpenMachine();
  Activity(B({97}) + Le16(105));
  SpinToStop(m);
  m.SideChoice = 1;
  Activity(B({98}) + Le16(0) + B({0}));
  ASSERT_EQ(m.State, TRov_Laba::kDoubling);
  for (int i = 0; i < 400 && m.State == TRov_Laba::kDoubling; ++i) {
    Wait(10);
    Frame();
  }
  EXPECT_EQ(m.State, TRov_Laba::kWon);
  EXPECT_EQ(m.Multiplier, 0u);
  EXPECT_EQ(LastNotice(), "赌倍失败");
  TakeRequests();
  m.SideChoice = 0;
  testing_support::PressAt(450, 300);  // the collect zone is dead
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_NE(Rov_Laba, nullptr);
  m.Close();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 42]")});
  Frame();
  EXPECT_EQ(Rov_Laba, nullptr);
}

TEST_F(SlotMachines, WonDoublesDoubleTheMultiplierWithoutWrapping) {
  TRov_Laba& m = OpenMachine();
  Activity(B({97}) + Le16(105));
  SpinToStop(m);
  for (int round = 1; round <= 9; ++round) {
    m.SideChoice = 2;
    Activity(B({98}) + Le16(0) + B({1}));
    for (int i = 0; i < 400 && m.State == TRov_Laba::kDoubling; ++i) {
      Wait(10);
      Frame();
    }
    ASSERT_EQ(m.State, TRov_Laba::kWon);
  }
  EXPECT_EQ(m.Multiplier, 512u);  // past a byte, not 0
  EXPECT_EQ(LastNotice(), "赌倍成功");
  EXPECT_NE(m.PrizeText().find(" X 512"), std::string::npos);
  FreeGlobal(&Rov_Laba);
}

TEST_F(SlotMachines, ADoubleWithNoSideKeepsBlinking) {
  TRov_Laba& m = OpenMachine();
  Activity(B({97}) + Le16(105));
  SpinToStop(m);
  Activity(B({98}) + Le16(0) + B({1}));
  std::vector<uint8_t> seen;
  for (int i = 0; i < 1000; ++i) {
    Wait(10);
    Frame();
    if (seen.empty() || seen.back() != m.DoubleLight) seen.push_back(m.DoubleLight);
  }
  EXPECT_EQ(m.State, TRov_Laba::kDoubling);
  EXPECT_GT(seen.size(), 10u);
  FreeGlobal(&Rov_Laba);
}

TEST_F(SlotMachines, ASideClickAsksTheDoubleQuestion) {
  TRov_Laba& m = OpenMachine();
  Activity(B({97}) + Le16(105));
  SpinToStop(m);
  ClickZone(400, 150);
  EXPECT_EQ(m.SideChoice, 1);
  ASSERT_NE(rov_OkCancelForm, nullptr);
  EXPECT_EQ(rov_OkCancelForm->Mode, Trov_OkCancelForm::kDoubleMode);
  EXPECT_EQ(rov_OkCancelForm->Value, 1);
  EXPECT_EQ(m.Active, 0);
  FreeGlobal(&rov_OkCancelForm);
  FreeGlobal(&Rov_Laba);
}

TEST_F(SlotMachines, CellPicturesAndHints) {
  EXPECT_EQ(TRov_Laba::CellPictureName(2), "Lab1");
  EXPECT_EQ(TRov_Laba::CellPictureName(4), "Lab58181");
  EXPECT_EQ(TRov_Laba::CellPictureName(28301), "Lab28282");
  EXPECT_EQ(TRov_Laba::CellPictureName(34462), "Lab34210");
  EXPECT_EQ(TRov_Laba::CellPictureName(0), "Lab0");
  EXPECT_EQ(TRov_Laba::CellPictureName(34130), "Lab34130");
  EXPECT_EQ(TRov_Laba::HintText(4), "记忆天书(空)6本");
  EXPECT_EQ(TRov_Laba::CellPrize(0), 0);
  EXPECT_EQ(TRov_Laba::CellPrize(23), 0);
}

// --- The prize groups -----------------------------------------------------------------------------

class PrizeGroups : public SlotMachines {
 protected:
  TRov_Laba_Select2& Open() {
    CreateGlobalWindow(Laba_Select2, "Laba_Select2", true);
    Laba_Select2->Show();
    return *Laba_Select2;
  }
};

TEST_F(PrizeGroups, LimitsRefuseAndUnchoosingMakesRoom) {
  TRov_Laba_Select2& w = Open();
  for (int i = 0; i < 3; ++i) w.Toggle(1, i);
  w.Toggle(1, 5);
  EXPECT_EQ(LastNotice(), "B:组选项上限已满");
  EXPECT_EQ(w.ChosenCount(1), 3);
  EXPECT_EQ(w.Groups[1].Chosen[5], 0);
  w.Toggle(1, 0);
  w.Toggle(1, 5);
  EXPECT_EQ(w.Groups[1].Chosen[5], 1);
  w.Toggle(0, 0);
  w.Toggle(0, 1);
  EXPECT_EQ(LastNotice(), "A:组选项上限已满");
  TakeRequests();
  w.Submit();
  EXPECT_EQ(LastNotice(), "尚未完成,各组选项");
  EXPECT_TRUE(TakeRequests().empty());
  FreeGlobal(&Laba_Select2);
}

TEST_F(PrizeGroups, OkSendsTheNineIdsAndLaysOutTheCells) {
  SetProgramRandomHook(nullptr);
  SeedProgramRandom(11);
  TRov_Laba_Select2& w = Open();
  w.Toggle(0, 2);                              // 34190
  for (int i : {0, 1, 13}) w.Toggle(1, i);     // 34350 34310 28301
  for (int i : {0, 5, 10, 30, 31}) w.Toggle(2, i);  // 58181 31081 45421 28285 28173
  TakeRequests();
  w.Submit();
  const std::string ids = Le16(34190) + Le16(34350) + Le16(34310) + Le16(28301) + Le16(58181) + Le16(31081) +
                          Le16(45421) + Le16(28285) + Le16(28173);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Request("[31 3F] + uint16 34190 + uint16 34350 + uint16 34310 + uint16 28301 + uint16 58181 + "
                             "uint16 31081 + uint16 45421 + uint16 28285 + uint16 28173"));
  EXPECT_EQ(sent[0].size(), 2u + ids.size());
  std::map<int32_t, int32_t> counts;
  for (int32_t c = 1; c <= 22; ++c) ++counts[static_cast<uint16_t>(Role->SlotMachinePrizes[c])];
  const std::map<int32_t, int32_t> want{{34190, 1}, {34350, 2}, {34310, 2}, {28301, 2}, {58181, 3},
                                        {31081, 3}, {45421, 3}, {28285, 3}, {28173, 3}};
  EXPECT_EQ(counts, want);
  Frame();
  EXPECT_EQ(Laba_Select2, nullptr);
  SetProgramRandomHook([](int32_t) { return 0; });
}

TEST_F(PrizeGroups, CloseLeavesTheCellsAndSendsNothing) {
  FillCells();
  const auto before = Role->SlotMachinePrizes;
  TRov_Laba_Select2& w = Open();
  w.Toggle(0, 0);
  TakeRequests();
  w.Close();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Role->SlotMachinePrizes, before);
  Frame();
  EXPECT_EQ(Laba_Select2, nullptr);
}

TEST_F(PrizeGroups, ScrollingAndTheThumb) {
  TRov_Laba_Select2& w = Open();
  EXPECT_EQ(w.Groups[2].Count, 32);
  EXPECT_EQ(w.Groups[2].VisibleRows, 14);
  w.ScrollUp(2);
  EXPECT_EQ(w.Groups[2].TopRow, 0);
  for (int i = 0; i < 40; ++i) w.ScrollDown(2);
  EXPECT_EQ(w.Groups[2].TopRow, 18);
  w.ScrollDown(1);
  EXPECT_EQ(w.Groups[1].TopRow, 0);  // 14 prizes never scroll
  w.ScrollUp(7);                     // no such group
  FreeGlobal(&Laba_Select2);
}

// --- The lotto exchange ---------------------------------------------------------------------------

TEST_F(SlotMachines, LottoExchangeOpensWithItsAmountsAndSendsTheChoice) {
  OnNumberLotto(B({42}) + Le32(7) + Le32(8) + Le32(9) + Le32(-1));
  ASSERT_NE(Rov_Lotto2, nullptr);
  TRov_Lotto2& w = *Rov_Lotto2;
  EXPECT_EQ(ControlForm->LottoExchangeAmounts[4], -1);
  EXPECT_NE(w.Groups[2].Names[1].find("X9"), std::string::npos);
  ControlForm->LottoExchangeAmounts[3] = 55;
  EXPECT_EQ(w.Groups[2].Names[1].find("X55"), std::string::npos);  // only at the next Show
  w.Toggle(0, 0);
  w.Toggle(0, 1);
  EXPECT_EQ(LastNotice(), "头奖:选项上限已满");
  w.Toggle(0, 0);
  EXPECT_EQ(w.ChosenCount(0), 0);
  w.Toggle(0, 1);
  w.Toggle(1, 2);
  w.Toggle(2, 0);
  TakeRequests();
  w.Submit();
  EXPECT_EQ(LastNotice(), "尚未完成,各组选项");
  w.Toggle(3, 1);
  w.Toggle(3, 0);
  EXPECT_EQ(LastNotice(), "四奖,普奖:选项上限已满");
  w.Show();
  EXPECT_NE(w.Groups[2].Names[1].find("X55"), std::string::npos);
  w.Submit();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A2 1C] + uint16 0 + [00 02 03 01 02]")});
  Frame();
  EXPECT_EQ(Rov_Lotto2, nullptr);
}

// --- The online slot machine ----------------------------------------------------------------------

std::string Cells(int32_t count) {
  std::string s;
  for (int32_t i = 1; i <= count; ++i) s += B({i % 3}) + Le16(static_cast<uint16_t>(200 + i)) + B({i});
  return s;
}

TEST_F(SlotMachines, OnlineCellsAreShuffledAndShortListsLeaveZeroCells) {
  SetProgramRandomHook(nullptr);
  SeedProgramRandom(3);
  Activity(B({112}) + Cells(10) + B({1, 2}));  // a trailing partial record
  ASSERT_NE(RD_Online_Laba, nullptr);
  int32_t zero = 0, placedInOrder = 0;
  std::vector<int32_t> seen;
  for (int32_t c = 1; c <= 22; ++c) {
    const TOnlineSlotCell& cell = Role->OnlineSlotCells[c];
    if (cell.ItemId == 0) {
      ++zero;
      continue;
    }
    seen.push_back(cell.ItemId - 200);
    if (cell.ItemId == 200 + c) ++placedInOrder;
    EXPECT_EQ(cell.B, cell.ItemId - 200);
  }
  EXPECT_EQ(zero, 12);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_LT(placedInOrder, 10);
  // The hint follows the shuffled order.
  for (int32_t c = 1; c <= 22; ++c) {
    const TOnlineSlotCell& cell = Role->OnlineSlotCells[c];
    EXPECT_EQ(TRD_Online_Laba::CellText(c).substr(TRD_Online_Laba::CellText(c).rfind(' ') + 1), std::to_string(cell.B));
  }
  EXPECT_EQ(TRD_Online_Laba::CellText(0), "");
  EXPECT_EQ(TRD_Online_Laba::CellText(23), "");
  FreeGlobal(&RD_Online_Laba);
  Activity(B({112}) + Cells(30));
  for (int32_t c = 1; c <= 22; ++c) EXPECT_LE(Role->OnlineSlotCells[c].ItemId, 222);
  FreeGlobal(&RD_Online_Laba);
  SetProgramRandomHook([](int32_t) { return 0; });
}

TEST_F(SlotMachines, OnlineSpinPlayAgainOnceAndCollect) {
  Activity(B({112}) + Cells(22));
  ASSERT_NE(RD_Online_Laba, nullptr);
  TRD_Online_Laba& m = *RD_Online_Laba;
  TakeRequests();
  m.StartClick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 80]")});
  Activity(B({113, 5 % 3}) + Le16(205) + B({5}));
  ASSERT_EQ(m.State, TRD_Online_Laba::kSpinning);
  EXPECT_EQ(m.Plays, 1);
  Activity(B({113, 0}) + Le16(999) + B({1}));  // no match: nothing
  EXPECT_EQ(m.Plays, 1);
  for (int i = 0; i < 2000 && m.State == TRD_Online_Laba::kSpinning; ++i) {
    Wait(10);
    Frame();
  }
  ASSERT_EQ(m.State, TRD_Online_Laba::kStopped);
  EXPECT_EQ(Role->OnlineSlotCells[m.Light.CurrentCell].ItemId, 205);
  m.StartClick();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 81]")});
  Activity(B({113, 7 % 3}) + Le16(207) + B({7}));
  EXPECT_EQ(m.Plays, 2);
  for (int i = 0; i < 2000 && m.State == TRD_Online_Laba::kSpinning; ++i) {
    Wait(10);
    Frame();
  }
  m.StartClick();
  EXPECT_TRUE(TakeRequests().empty());
  testing_support::PressAt(440, 330);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 82]")});
  Frame();
  EXPECT_EQ(RD_Online_Laba, nullptr);
}

TEST_F(SlotMachines, ShortRowsChangeNothing) {
  Activity(B({96}));
  Activity(B({97, 1}));
  Activity(B({98, 0, 0}));
  Activity(B({113, 1, 2}));
  EXPECT_EQ(Rov_Laba, nullptr);
  try {
    OnNumberLotto(B({42}) + Le32(1));
  } catch (const TProtocolError&) {
  }
  EXPECT_EQ(Rov_Lotto2, nullptr);
}

}  // namespace slot_machines_test
