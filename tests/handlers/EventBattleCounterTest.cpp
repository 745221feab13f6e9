// The special battles' counters, marked cells and boss banners (contest and
// event sub-codes 121-130, 133-138, 140, 141, 149, 152, 200-202, 215): the
// bottom bar's memory puzzle and boss cells, the battle controller's
// counters and the battle model's cell-mark lists.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "handlers/contests/ContestEventMessages.h"
#include "session/TControlBarState.h"
#include "testkit/LittleEndian.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace special_battle_counter_test {

using testkit::Le16;
using testkit::Le32;

std::string Sub(uint8_t sub, const std::string& rest = {}) { return std::string(1, static_cast<char>(sub)) + rest; }
std::string Pair(uint8_t a, uint8_t b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }

class EventBattleCounters : public command_test::CommandWorld {
 protected:
  ~EventBattleCounters() override {
    SetProgramRandomHook(nullptr);
    FreeGlobal(&VH_Fight);
    FreeGlobal(&VH);
  }
  void Battle(int32_t mapId = 211400) {
    if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = 14;
    VH_Fight->battleMapId = mapId;
  }
  static void Send(const std::string& payload) { OnContestEvent(payload); }
  // The (first, second) pairs of list n (1..4) whose entries are lit.
  static std::vector<std::pair<int, int>> Lit(int n) {
    std::vector<std::pair<int, int>> lit;
    for (const auto& e : ControlBarState->PointLists[static_cast<size_t>(n - 1)])
      if (e.On) lit.emplace_back(e.Column, e.Row);
    return lit;
  }
  using Pairs = std::vector<std::pair<int, int>>;
};

TEST_F(EventBattleCounters, TheMemoryPuzzleKeepsItsListsAsTheServerSays) {
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  ControlForm->VerseNumber = 3;
  Send(Sub(124, std::string(1, '\0')));
  EXPECT_EQ(ControlBarState->ContestFlag, 0);
  EXPECT_EQ(ControlForm->VerseNumber, 3);
  Send(Sub(125, Pair(1, 2) + Pair(3, 4)));
  Send(Sub(126, Pair(1, 2)));
  EXPECT_EQ(Lit(1), (Pairs{{3, 4}}));
  ControlBarState->PointLists[0][1] = {3, 4, 0};
  Send(Sub(125, Pair(3, 4)));  // lit again, not added twice
  EXPECT_EQ(Lit(1), (Pairs{{3, 4}}));
  Send(Sub(124, "\x01"));
  EXPECT_EQ(ControlBarState->PointMode, 1);
  EXPECT_EQ(ControlBarState->ContestFlag, 1);
  EXPECT_EQ(ControlForm->VerseNumber, 20);
  EXPECT_TRUE(Lit(1).empty());
  Send(Sub(127, Pair(5, 6)));
  Send(Sub(128, Pair(7, 8)));
  Send(Sub(125, Pair(9, 9)));
  Send(Sub(127, Pair(6, 5)));
  EXPECT_EQ(Lit(2), (Pairs{{5, 6}, {6, 5}}));  // list 2 keeps its cells
  EXPECT_TRUE(Lit(1).empty());
  EXPECT_TRUE(Lit(3).empty());
  Wait(500);
  Send(Sub(129));
  EXPECT_TRUE(Lit(2).empty());
  EXPECT_EQ(ControlBarState->ContestFlag, 0);
  EXPECT_NE(ControlBarState->PointListStart, 0u);
}

TEST_F(EventBattleCounters, AFullListDropsFurtherCells) {
  std::string pairs;
  for (uint8_t n = 1; n <= 16; ++n) pairs += Pair(n, n);
  Send(Sub(125, pairs));
  EXPECT_EQ(Lit(1).size(), 15u);
  EXPECT_EQ(Lit(1).back(), (std::pair<int, int>{15, 15}));
}

TEST_F(EventBattleCounters, TheBarsCountersNeedNoBattle) {
  Send(Sub(121, "\x07"));
  Send(Sub(122, "\x02"));
  Send(Sub(123, Le16(1260)));
  EXPECT_EQ(ControlForm->KillCount, 7);
  EXPECT_EQ(ControlForm->TargetIndex, 2);
  EXPECT_EQ(ControlForm->Score, 1260);
}

TEST_F(EventBattleCounters, BossCellsAndBanners) {
  Wait(1000);
  Send(Sub(134));
  EXPECT_TRUE(Lit(4).empty());
  EXPECT_EQ(ControlForm->CountdownState, 0);
  Send(Sub(137, Pair(1, 1) + Pair(2, 2)));
  EXPECT_EQ(Lit(4), (Pairs{{1, 1}, {2, 2}}));
  EXPECT_EQ(ControlForm->CountdownState, 2);
  EXPECT_EQ(ControlForm->BossCellMode2, 2);
  EXPECT_NE(ControlForm->BossCellTime, 0u);
  Send(Sub(138));
  EXPECT_NE(ControlForm->CountdownStart, 0u);
  Send(Sub(135));
  EXPECT_TRUE(Lit(4).empty());
  EXPECT_EQ(ControlForm->CountdownState, 0);
  EXPECT_EQ(ControlForm->BannerText, "「川岛次郎施展『晴月闪』」");
  EXPECT_EQ(ControlForm->BannerDuration, 2);
  const struct {
    uint8_t sub;
    const char* text;
  } banners[] = {{133, "「川岛次郎施展『分身术法』」"},
                 {136, "「荒冢 牙施展『御鬼术』」"},
                 {140, "「荒冢 牙施展『血走』」"},
                 {141, "「荒冢 牙施展『吸魂术』」"}};
  for (const auto& b : banners) {
    Send(Sub(b.sub));
    EXPECT_EQ(ControlForm->BannerText, b.text) << int(b.sub);
  }
}

TEST_F(EventBattleCounters, TheControllersCountersNeedABattleButThePickups) {
  CreateGlobal(StageLifetime(), VH, "VH");
  Send(Sub(130, "\x03\x04"));
  Send(Sub(152, Le16(9)));
  Send(Sub(149, std::string(1, '\0') + Le32(1) + Le32(2) + Le32(3)));
  Send(Sub(200, Le16(11)));
  EXPECT_EQ(VH->escortedCount, 0);
  EXPECT_EQ(VH->killCount, 0);
  EXPECT_EQ(VH->eventScore1, 0);
  EXPECT_EQ(VH->torchCount, 11);
  Battle();
  Send(Sub(130, "\x03\x04"));
  Send(Sub(152, Le16(9)));
  Send(Sub(215, std::string(1, '\0') + Le32(1) + Le32(2) + Le32(3)));
  EXPECT_EQ(VH->escortedCount, 3);
  EXPECT_EQ(VH->villagersKilled, 4);
  EXPECT_EQ(VH->killCount, 9);
  EXPECT_EQ(VH->eventScore3, 3);
  Send(Sub(149, std::string(1, '\x02') + Le32(7) + Le32(7) + Le32(7)));  // another form
  EXPECT_EQ(VH->eventScore1, 1);
}

TEST_F(EventBattleCounters, CellMarksOfList1StopAtAHundred) {
  Battle();
  std::string pairs;
  for (int n = 0; n < 101; ++n) pairs += Pair(static_cast<uint8_t>(n), 1);
  VH_Fight->SetCellMarkPicture(1, 0, 444);
  Send(Sub(201, pairs));
  EXPECT_EQ(VH_Fight->CellMarkCount(1), 100);
  const TCellMark* first = VH_Fight->CellMarkAt(1, 0);
  EXPECT_EQ(first->picture, 444);  // the picture stays
  EXPECT_EQ(first->row, 0);
  EXPECT_EQ(first->col, 1);
}

TEST_F(EventBattleCounters, TorchCellsComeAndGoOnlyOnTheTorchMap) {
  Battle(211400);
  Send(Sub(202, Pair(0, 1) + Pair(1, 0).substr(0, 1)));
  EXPECT_EQ(VH_Fight->CellMarkCount(2), 0);
  FreeGlobal(&VH_Fight);
  Battle(1736603);
  Send(Sub(202, Pair(0, 1) + Pair(1, 0).substr(0, 1)));
  Send(Sub(202, Pair(0, 2) + Pair(2, 0).substr(0, 1)));
  Send(Sub(202, Pair(0, 3) + Pair(3, 0).substr(0, 1)));
  Send(Sub(202, "\x01\x01\x01"));
  ASSERT_EQ(VH_Fight->CellMarkCount(2), 2);
  EXPECT_EQ(VH_Fight->CellMarkAt(2, 0)->row, 3);
  EXPECT_EQ(VH_Fight->CellMarkAt(2, 0)->picture, 37283);
  Send(Sub(202, Pair(0, 4) + Pair(4, 0).substr(0, 1)));
  EXPECT_EQ(VH_Fight->CellMarkAt(2, 2)->row, 4);
  VH_Fight->gridRefresh = 0;
  Send(Sub(202, "\x01\x09\x09"));  // not in the list
  EXPECT_EQ(VH_Fight->CellMarkCount(2), 3);
  EXPECT_EQ(VH_Fight->gridRefresh, 1);
}

}  // namespace special_battle_counter_test
