// The gathering work: spot tables and the per-map spot runs, starting work,
// the 8-second work steps, sowing and tending the farm plots, their growth
// and the server's setters (bounded against every number they are given).
#include <gtest/gtest.h>

#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TNoteLog.h"
#include "support/RoleWorld.h"
#include "ui/Tqo_Cursor.h"

namespace {

using role_test::RoleWorld;
using testing_support::Bytes;

constexpr int32_t kAxe = 45010;
constexpr int32_t kHoe = 45014;
constexpr int32_t kSeed = 44203;

class GatheringWorkTest : public RoleWorld {
 protected:
  GatheringWorkTest() {
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), Zil_Work, "Zil_Work");
    R().Essence = 100;
    TakeQueued();
  }
  TZil_Work& W() { return *Zil_Work; }
  void OnMap(uint16_t map) { Own().MapNo = map; }
  // The requests of one opcode sent since the last call.
  std::vector<std::string> Sent(uint8_t opcode) {
    std::vector<std::string> out;
    for (const std::string& r : TakeQueued())
      if (!r.empty() && static_cast<uint8_t>(r[0]) == opcode) out.push_back(r);
    return out;
  }
  static int Byte(const std::string& r, size_t at) { return static_cast<uint8_t>(r.at(at)); }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
};

TEST_F(GatheringWorkTest, ToolKindsByItem) {
  const struct {
    int32_t item, kind;
  } cases[] = {{45010, 1}, {45423, 1}, {45001, 2}, {45425, 2}, {45007, 3}, {45421, 3}, {16121, 4}, {44203, 4},
               {44222, 4}, {44223, 0}, {59630, 4}, {59631, 0}, {45014, 5}, {45428, 5}, {45011, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(TZil_Work::ToolKind(c.item), c.kind) << c.item;
}

TEST_F(GatheringWorkTest, SpotRunsPerMap) {
  const struct {
    int32_t map, kind, start, count;
  } cases[] = {{2100, 1, 6, 5},  {9000, 1, 42, 5}, {9122, 1, 57, 5},  {9122, 3, 41, 5}, {9123, 3, 60, 5},
               {9151, 2, 43, 8}, {9141, 1, 58, 5}, {9350, 3, 50, 10}, {9140, 2, 51, 5}, {1000, 1, 1, 5}};
  for (const auto& c : cases) {
    int32_t start = 0, count = 0;
    TZil_Work::SpotRange(c.map, c.kind, start, count);
    EXPECT_EQ(start, c.start) << c.map;
    EXPECT_EQ(count, c.count) << c.map;
  }
  // Map 2100: tree spot 6 is found, spot 2 (not in the run) is not.
  OnMap(2100);
  EXPECT_EQ(W().SpotAtPoint(4600, 6700, 1), 6);
  EXPECT_EQ(W().SpotAtPoint(5200, 5100, 1), -1);
  // Map 9122 tests tree spot 57 only; the numbers past the table are skipped.
  OnMap(9122);
  EXPECT_EQ(W().SpotAtPoint(600, 600, 1), 57);
  // Tree spot 53 reaches far to the right.
  OnMap(11000);
  EXPECT_EQ(W().SpotAtPoint(90000, 4000, 1), 53);
  EXPECT_EQ(W().SpotAtPoint(90244, 4000, 1), -1);
  // Kind 4 is the plot pointed at.
  Zil_Draw->HoveredListEntry = 7;
  EXPECT_EQ(W().SpotAtPoint(0, 0, 4), 7);
  R().PlotWorkKind = 1;
  R().WorkPlot = 3;
  EXPECT_EQ(W().SpotAtPoint(0, 0, 4), 3);
}

TEST_F(GatheringWorkTest, StartWorkRefusalsAndStart) {
  OnMap(12000);  // spots 56-60
  Zil_Draw->HoveredWorkKind = -1;
  EXPECT_FALSE(W().StartWork(5500, 8600, kAxe, 7, 2));
  Zil_Draw->HoveredWorkKind = 2;  // a fishing area with an axe
  EXPECT_FALSE(W().StartWork(5500, 8600, kAxe, 7, 2));
  Zil_Draw->HoveredWorkKind = 1;
  // Tree spot 56 wants the trees skill at level 100.
  EXPECT_FALSE(W().StartWork(5500, 8600, kAxe, 7, 2));
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "等级不足 无法在此工作区工作");
  EXPECT_TRUE(Sent(0x5A).empty());
  R().LifeSkills[1].Level = 100;
  EXPECT_TRUE(W().StartWork(5500, 8600, kAxe, 7, 2));
  EXPECT_EQ(Notices().back(), "砍树...");
  auto sent = Sent(0x5A);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Byte(sent[0], 5), 1);   // start
  EXPECT_EQ(Byte(sent[0], 6), 1);   // axe
  EXPECT_EQ(Byte(sent[0], 7), 56);  // spot
  EXPECT_EQ(Byte(sent[0], 8) | Byte(sent[0], 9) << 8, kAxe);
  // Tired: nothing sent.
  R().Essence = 10;
  EXPECT_FALSE(W().StartWork(5500, 8600, kAxe, 7, 2));
  EXPECT_EQ(Notices().back(), "(精力不足)好..累..喔....");
  EXPECT_TRUE(Sent(0x5A).empty());
}

TEST_F(GatheringWorkTest, FishingFromTheOwnShipAtSeaWorksSpotZero) {
  constexpr int32_t kRod = 45001;
  OnMap(1000);
  Zil_Draw->HoveredWorkKind = 2;
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  // Far from every fishing spot: on land nothing is sent.
  const struct {
    bool ship, sailing;
    int32_t spot;
  } cases[] = {{false, false, -1}, {true, false, -1}, {false, true, -1}, {true, true, 0}};
  for (const auto& c : cases) {
    Dru_BoatManager->OwnShipId = c.ship ? 4321 : 0;
    Dru_BoatManager->Sailing = c.sailing;
    EXPECT_EQ(W().StartWork(100, 100, kRod, 7, 2), c.spot == 0) << c.ship << c.sailing;
    EXPECT_EQ(W().Spot, c.spot);
    const auto sent = Sent(0x5A);
    ASSERT_EQ(sent.size(), c.spot == 0 ? 1u : 0u);
    if (!sent.empty()) {
      EXPECT_EQ(Byte(sent[0], 7), 0);
    }
  }
  // At sea the axe still wants its tree spot.
  Zil_Draw->HoveredWorkKind = 1;
  EXPECT_FALSE(W().StartWork(100, 100, kAxe, 7, 2));
  FreeGlobal(&Dru_BoatManager);
}

TEST_F(GatheringWorkTest, WorkStepsEveryEightSecondsWithBoundedCarry) {
  OnMap(1000);
  Zil_Draw->HoveredWorkKind = 1;
  ASSERT_TRUE(W().StartWork(5000, 1500, kAxe, 7, 2));  // tree spot 4
  Sent(0x5A);
  Cursor->Kind = TZil_Work::kWorkingCursor;
  for (int t = 0; t <= 17000; t += 100) {
    W().WorkTick(kAxe, 7, 2);
    EXPECT_LE(W().WorkCarry, 2000u);
    Advance(100);
  }
  const auto steps = Sent(0x5A);
  ASSERT_EQ(steps.size(), 2u);
  for (const auto& s : steps) {
    EXPECT_EQ(Byte(s, 5), 2);
    EXPECT_EQ(Byte(s, 7), 4);
  }
  // A long pause carries at most 2,000 ms.
  Advance(30000);
  W().WorkTick(kAxe, 7, 2);
  EXPECT_EQ(W().WorkCarry, 2000u);
  Sent(0x5A);
  // Stop: operation 3 and zeros.
  W().StopWork();
  const auto stop = Sent(0x5A);
  ASSERT_EQ(stop.size(), 1u);
  EXPECT_EQ(Byte(stop[0], 5), 3);
  for (size_t i = 6; i < 12; ++i) EXPECT_EQ(Byte(stop[0], i), 0) << i;
  EXPECT_EQ(W().WorkKind, 0);
  // A cursor that is no longer the working one ends the work.
  Cursor->Kind = 0;
  R().WorkActivity = 5;
  W().WorkTick(kAxe, 7, 2);
  EXPECT_EQ(R().WorkActivity, 0);
  EXPECT_EQ(Sent(0x5A).size(), 1u);
}

TEST_F(GatheringWorkTest, SowAndTendTheOwnPlot) {
  OnMap(9501);
  Zil_Draw->HoveredWorkKind = 4;
  Zil_Draw->HoveredListEntry = 3;
  ASSERT_TRUE(W().StartWork(0, 0, kSeed, 0, 0));
  auto sow = Sent(0x5B);
  ASSERT_EQ(sow.size(), 1u);
  EXPECT_EQ(sow[0], Bytes({0x5B, 3, kSeed & 0xFF, kSeed >> 8}));
  // A hoe on an empty plot does nothing.
  EXPECT_FALSE(W().StartWork(0, 0, kHoe, 0, 0));
  W().SetFarmPlot(character_test::kOwnId, 3, kSeed);
  EXPECT_EQ(W().Plot(3)->Stage, 1);
  EXPECT_EQ(W().Spot, 3);
  ASSERT_TRUE(W().StartWork(0, 0, kHoe, 9, 1));
  auto till = Sent(0x5C);
  ASSERT_EQ(till.size(), 1u);
  EXPECT_EQ(Byte(till[0], 5), 3);
  EXPECT_EQ(Byte(till[0], 6), 1);
  // Tending: stage 1 + 4 steps of 4,000 ms reaches 5; past 1,000 ms there it is done.
  W().AreaKind = 4;
  Cursor->Kind = TZil_Work::kWorkingCursor;
  int done = 0;
  for (int t = 0; t < 30000 && done == 0; t += 250) {
    W().WorkTick(kHoe, 9, 1);
    done = static_cast<int>(Sent(0x5C).size());
    if (done) {
      EXPECT_GT(t, 16000);
    }
    Advance(250);
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(W().Plot(3)->Seed, 0);
  EXPECT_EQ(W().Spot, 0);
}

TEST_F(GatheringWorkTest, OtherPlotsGrowAndPlotTwentyNever) {
  OnMap(9501);
  W().SetFarmPlot(1, 2, kSeed);
  W().SetFarmPlot(1, 20, kSeed);
  W().SetFarmPlotRipe(2);
  W().SetFarmPlotRipe(20);
  W().Plot(2)->Stage = 4;
  W().Plot(2)->GrowthMs = 3000;
  W().GrowPlots();
  Advance(4000);
  W().GrowPlots();
  EXPECT_EQ(W().Plot(2)->Stage, 5);
  EXPECT_EQ(W().Plot(20)->Stage, 1);
  Advance(4000);
  W().GrowPlots();
  EXPECT_EQ(W().Plot(2)->Stage, 0);
}

// A plot the server marks as grown keeps growing even when a growth step
// measures no time at all: the first step on the map, or a step in the same
// millisecond as the one before. Only the server's marks stop it.
TEST_F(GatheringWorkTest, AGrownPlotMeasuredAtNoTimeKeepsGrowing) {
  OnMap(9501);
  const struct {
    const char* name;
    bool stepBeforeSowing;  // a step already ran in this millisecond
  } cases[] = {{"first step", false}, {"same millisecond", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    W().GrowthTick = 0;
    W().GrowthCarry = 0;
    if (c.stepBeforeSowing) W().GrowPlots();
    W().SetFarmPlot(1, 3, kSeed);
    W().SetFarmPlotRipe(3);
    W().GrowPlots();
    EXPECT_EQ(W().Plot(3)->Stage, 1);
    EXPECT_EQ(W().Plot(3)->GrowthMs, 0u);
    Advance(4000);
    W().GrowPlots();
    EXPECT_EQ(W().Plot(3)->Stage, 2);
    // Ripe at stage 5, then gone once it held there more than a second.
    for (int i = 0; i < 3; ++i) Advance(4000), W().GrowPlots();
    EXPECT_EQ(W().Plot(3)->Stage, 5);
    Advance(1500);
    W().GrowPlots();
    EXPECT_EQ(W().Plot(3)->Stage, 0);
  }
  // A plot the server says is sown and not growing waits, however long.
  W().SetFarmPlot(1, 4, kSeed);
  W().SetFarmPlotRipe(4);
  W().SetFarmPlotUsed(4, 1);
  for (int i = 0; i < 3; ++i) Advance(4000), W().GrowPlots();
  EXPECT_EQ(W().Plot(4)->Stage, 1);
  W().SetFarmPlotState(4, 1, kSeed, 0);
  Advance(4000);
  W().GrowPlots();
  EXPECT_EQ(W().Plot(4)->Stage, 1);
  W().SetFarmPlotState(4, 1, kSeed, 2);
  Advance(4000);
  W().GrowPlots();
  EXPECT_EQ(W().Plot(4)->Stage, 2);
}

// Each plot grows by the time that passed, whatever the number of plots
// growing beside it.
TEST_F(GatheringWorkTest, PlotsGrowAtOnePaceHoweverManyGrow) {
  OnMap(9501);
  for (int plot = 1; plot <= 19; ++plot) {
    W().SetFarmPlot(1, plot, kSeed);
    W().SetFarmPlotRipe(plot);
  }
  W().GrowPlots();
  for (int t = 100; t < 4000; t += 100) {
    Advance(100);
    W().GrowPlots();
  }
  for (int plot = 1; plot <= 19; ++plot) EXPECT_EQ(W().Plot(plot)->Stage, 1) << plot;
  Advance(100);
  W().GrowPlots();
  for (int plot = 1; plot <= 19; ++plot) EXPECT_EQ(W().Plot(plot)->Stage, 2) << plot;
}

TEST_F(GatheringWorkTest, SettersIgnoreNumbersOutsideTheirTables) {
  W().SetSpotState(1, 57, 1);
  W().SetSpotState(2, 53, 1);
  W().SetSpotState(3, 60, 1);
  EXPECT_EQ(W().SpotState(1, 57), 1);
  EXPECT_EQ(W().SpotState(2, 53), 1);
  EXPECT_EQ(W().SpotState(3, 60), 1);
  for (int kind : {0, 4, -1, 255}) W().SetSpotState(kind, 1, 1);
  for (int spot : {0, 58, -1, 255}) W().SetSpotState(1, spot, 1);
  W().SetSpotState(2, 54, 1);
  W().SetSpotState(3, 61, 1);
  EXPECT_EQ(W().SpotState(1, 1), 0);
  for (int plot : {0, 21, -1, 255}) {
    W().SetFarmPlot(character_test::kOwnId, plot, kSeed);
    W().SetFarmPlotRipe(plot);
    W().SetFarmPlotUsed(plot, 2);
    W().SetFarmPlotState(plot, 2, kSeed, 9);
  }
  EXPECT_EQ(W().Spot, -1);
  for (int n = 0; n <= TZil_Work::kPlots; ++n) EXPECT_EQ(W().Plots[n].Seed, 0) << n;
  // A used-up spot ends the work display.
  Cursor->Kind = TZil_Work::kWorkingCursor;
  R().WorkActivity = 5;
  W().SetSpotState(1, 4, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(R().WorkActivity, 0);
}

TEST_F(GatheringWorkTest, FilteredResultsGoBackToTheServer) {
  GameSet->OptionSwitches[Tqo_GameSet::kResourceFilterSwitch - 1] = 1;
  GameSet->UnkeptResources = {12020};
  W().WorkKind = 1;
  W().ApplyWorkResult(12020, 3, 1, 44, 1234);
  const auto sent = Sent(0x99);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes({0x99, '#', 12020 & 0xFF, 12020 >> 8, 0, 0, 5, 3, 0}));
  EXPECT_FALSE(R().CheckItemCount(12020, 0, 1));
  // Not working: the item goes into the bag.
  W().WorkKind = 0;
  W().ApplyWorkResult(12020, 1, 1, 44, 1234);
  EXPECT_TRUE(Sent(0x99).empty());
}

}  // namespace
