// An NPC ship decided on the chased player's client: the wander from cell
// 12 and its steering report, nobody steering a ship without a target, and
// the volleys of a three-gun ship at three targets, one gun a second. On
// the map: a sunk ship drawn for 4 s and freed by the next tick, one off
// the view keeping its slot until it is drawn, the figure, lanterns, flag
// and name where the view puts them, and the lantern frame's 150 ms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/model/TDru_NpcBoat.h"
#include "support/RecordingSink.h"
#include "support/RequestTestSupport.h"
#include "testkit/LittleEndian.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

namespace npc_ship_test {

using request_test::SenderWorld;

constexpr int32_t kOwn = request_test::kOwnId;

using testkit::Le16;
using testkit::Le32;
std::string NpcRecord(int32_t id, uint16_t x, uint16_t y, int32_t target) {
  return Le32(id) + Le16(500) + Le16(x) + Le16(y) + Le32(target);
}

class NpcShip : public ::testing::Test {
 protected:
  NpcShip() {
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
    SeedProgramRandom(7);
    world.Clock().Advance(10000);
  }
  TDru_BoatManager& M() { return *Dru_BoatManager; }
  TDru_NpcBoat& N() { return *M().NpcAt(0); }
  SenderWorld world;
};

TEST_F(NpcShip, AWanderFromCellTwelveGoesToCellOneTwoThreeFiveOrSeven) {
  for (int run = 0; run < 20; ++run) {
    M().NpcShips.Clear();
    ASSERT_EQ(M().AddNpcShip(NpcRecord(100000013, 3000, 3000, kOwn)), 0);
    ASSERT_EQ(N().CurrentCell, 12);
    world.TakeQueued();
    world.Clock().Advance(4100);
    M().Update();
    const uint8_t cell = N().CurrentCell;
    EXPECT_TRUE(cell == 1 || cell == 2 || cell == 3 || cell == 5 || cell == 7) << int{cell};
    const TSeaArea4& c = N().PatrolCells[cell - 1];
    EXPECT_GT(N().DestX, c.Left);
    EXPECT_LT(N().DestX, c.Right);
    EXPECT_GT(N().DestY, c.Top);
    EXPECT_LT(N().DestY, c.Bottom);
    // One steering report: [9C 3C] with the id, heading, destination and octant.
    const std::vector<std::string> sent = world.TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
  }
}

TEST_F(NpcShip, WithoutATargetOrWithAnotherTargetNoClientSteersOrFires) {
  for (int32_t target : {0, 777}) {
    M().NpcShips.Clear();
    ASSERT_EQ(M().AddNpcShip(NpcRecord(100000015, 3000, 3000, target)), 0);
    M().AddShip(777, 1, "", 3100, 3100, 100, 100);
    world.TakeQueued();
    for (int i = 0; i < 10; ++i) {
      world.Clock().Advance(1100);
      M().Update();
    }
    EXPECT_TRUE(world.TakeQueued().empty()) << target;
    EXPECT_EQ(N().CurrentCell, 12);
  }
}

TEST_F(NpcShip, AKindFiveShipAtThreeTargetsFiresNineShotsThreeASecond) {
  // An idle NPC ship chasing the own ship: no steering, only its guns.
  ASSERT_EQ(M().AddNpcShip(NpcRecord(100000015, 3000, 3000, kOwn)), 0);
  N().Action = TDru_NpcBoat::kIdle;
  ASSERT_EQ(N().GunCount, 3);
  const int32_t points[3][2] = {{3000, 3250}, {3030, 3250}, {2970, 3250}};
  for (const auto& p : points) ASSERT_NE(N().AimAngle(p[0], p[1]), -1);
  M().AddShip(kOwn, 1, "", points[0][0], points[0][1], 100, 100);
  M().AddShip(60, 1, "", points[1][0], points[1][1], 100, 100);
  M().AddShip(61, 1, "", points[2][0], points[2][1], 100, 100);
  M().AddShip(62, 1, "", 9000, 9000, 100, 100);  // outside the alert area
  world.TakeQueued();
  std::vector<size_t> perSecond;
  for (int i = 0; i < 4; ++i) {
    M().Update();
    perSecond.push_back(world.TakeQueued().size());
    world.Clock().Advance(1001);
  }
  EXPECT_EQ(perSecond, (std::vector<size_t>{3, 3, 3, 0}));
  EXPECT_TRUE(N().VolleyDone);
  // The next scan 8 s after the first starts a new volley.
  world.Clock().Advance(5000);
  M().Update();
  EXPECT_EQ(world.TakeQueued().size(), 3u);
}

// --- On the map ------------------------------------------------------------------------------

class NpcShipOnTheMap : public NpcShip {
 protected:
  NpcShipOnTheMap() {
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    // Lantern pictures as large as the largest frame.
    for (auto& p : M().FirePictures) p->SetSize(270, 224);
  }
  // One frame of the viewport at the view corner: the draw list, then the
  // main pass over it.
  void Frame(int32_t vx, int32_t vy) {
    MapCtrl->ClearDrawList();
    M().Draw(*MapCtrl, vx, vy);
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
      if (TMapObject* o = MapCtrl->Entry(i).Object) o->DrawOnMap(vx, vy);
  }
  TDru_NpcBoat& Add(int32_t id, uint16_t x, uint16_t y) {
    const int32_t slot = M().AddNpcShip(NpcRecord(id, x, y, 0));
    EXPECT_GE(slot, 0);
    return *M().NpcAt(slot);
  }
  character_test::RecordingSink sink;
  TScopedDrawSink installed{sink};
};

TEST_F(NpcShipOnTheMap, ASunkShipStaysDrawnForFourSecondsAndIsFreedByTheNextUpdate) {
  Add(100000013, 1500, 2200);
  M().SinkShip(100000013, 1500, 2200);
  world.Clock().Advance(TDru_NpcBoat::kSunkShownMs);
  Frame(1000, 2000);
  const auto figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].Look, 41095);  // the small wreck
  EXPECT_EQ(figures[0].Pose, 2);
  M().Update();
  ASSERT_NE(M().NpcAt(0), nullptr);
  EXPECT_FALSE(N().Remove);
  // One millisecond later the draw marks it instead of drawing it.
  world.Clock().Advance(1);
  sink.Clear();
  Frame(1000, 2000);
  EXPECT_TRUE(sink.Of("figure").empty());
  ASSERT_NE(M().NpcAt(0), nullptr);
  EXPECT_TRUE(N().Remove);
  M().Update();
  EXPECT_EQ(M().NpcAt(0), nullptr);
  EXPECT_EQ(M().NpcShips.Used(), 0);
  // The freed ship has left the frame's draw list.
  ASSERT_EQ(MapCtrl->DrawCount, 1);
  EXPECT_EQ(MapCtrl->Entry(0).Object, nullptr);
}

TEST_F(NpcShipOnTheMap, ASunkShipOffTheViewKeepsItsSlotUntilItIsDrawn) {
  Add(100000011, 1500, 2200);
  Add(100000012, 9000, 9000);
  M().SinkShip(100000012, 9000, 9000);
  for (int i = 0; i < 5; ++i) {
    world.Clock().Advance(2000);
    Frame(1000, 2000);
    M().Update();
  }
  ASSERT_NE(M().NpcAt(1), nullptr);
  EXPECT_FALSE(M().NpcAt(1)->Remove);
  // The view comes to it: drawn once, marked, freed by the next tick; the
  // other ship stays.
  Frame(8800, 8900);
  EXPECT_TRUE(M().NpcAt(1)->Remove);
  M().Update();
  EXPECT_EQ(M().NpcAt(1), nullptr);
  EXPECT_NE(M().NpcAt(0), nullptr);
}

TEST_F(NpcShipOnTheMap, TheDrawListTakesTheNpcShipsOfTheViewBox) {
  Add(100000011, 1000 - 150, 2000);   // left edge: in
  Add(100000012, 1000 + 950, 2000);   // right edge: out
  Add(100000013, 1500, 2000 + 739);   // bottom row: in
  Add(100000014, 1500, 1999);         // above the view: out
  Frame(1000, 2000);
  EXPECT_EQ(MapCtrl->DrawCount, 2);
  EXPECT_EQ(sink.Of("figure").size(), 2u);
  // Outside the sea map's scene mode nothing is added.
  SceneCtrl->SceneMode = 1;
  Frame(1000, 2000);
  EXPECT_EQ(MapCtrl->DrawCount, 0);
}

TEST_F(NpcShipOnTheMap, TheFigureAndTheNightLanternsStandWhereTheViewPutsThem) {
  const struct {
    int32_t id;
    uint8_t action;
    int32_t pose;
    int32_t anchorX, anchorY;
  } cases[] = {{100000011, TDru_NpcBoat::kMoving, 1, 110, 55},
               {100000013, TDru_NpcBoat::kIdle, 2, 110, 120},
               {100000016, TDru_NpcBoat::kMoving, 1, 135, 130}};
  SceneCtrl->Shichen = 11;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    M().NpcShips.Clear();
    sink.Clear();
    TDru_NpcBoat& n = Add(c.id, 500, 400);
    n.Action = c.action;
    n.Direction = 3;
    n.Frame = 2;
    n.Draw(100, 150);
    const auto figures = sink.Of("figure");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].X, 400);
    EXPECT_EQ(figures[0].Y, 250);
    EXPECT_EQ(figures[0].Look, static_cast<int32_t>(n.Look));
    EXPECT_EQ(figures[0].Pose, c.pose);
    EXPECT_EQ(figures[0].Direction, 3);
    EXPECT_EQ(figures[0].Frame, 2);
    EXPECT_EQ(figures[0].Style.Effect, 0);
    EXPECT_EQ(figures[0].Object, &n);  // hovered as a player ship is
    const auto lights = sink.Of("maximum");
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0].X, 400 - c.anchorX);
    EXPECT_EQ(lights[0].Y, 250 - c.anchorY);
  }
  // By day, and sunk at night: no lanterns; outside scene mode 0 nothing.
  sink.Clear();
  TDru_NpcBoat& n = *M().NpcAt(0);
  SceneCtrl->Shichen = 5;
  n.Draw(100, 150);
  SceneCtrl->Shichen = 0;
  n.Action = TDru_NpcBoat::kSunk;
  n.SinkTime = GameClockMs();
  n.Draw(100, 150);
  EXPECT_EQ(sink.Of("figure").size(), 2u);
  EXPECT_TRUE(sink.Of("maximum").empty());
  sink.Clear();
  SceneCtrl->SceneMode = 1;
  n.Draw(100, 150);
  EXPECT_TRUE(sink.Of("figure").empty());
}

TEST_F(NpcShipOnTheMap, TheFlagAndTheWhiteNameStandOverTheShip) {
  TDru_NpcBoat& n = Add(100000013, 500, 400);
  n.Name = "海盗船";
  n.FlagPicture = 77;
  n.DrawName(100, 150);
  const auto pictures = sink.Of("picture");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Picture, 77);
  EXPECT_EQ(pictures[0].X, 500 - 100 - 14);
  EXPECT_EQ(pictures[0].Y, 400 - 150 - 120);
  const auto texts = sink.Of("text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].X, 400 - 64 + (128 - 8 * static_cast<int32_t>(n.Name.size())) / 2);
  EXPECT_EQ(texts[0].Y, 250 - 20);
  EXPECT_EQ(texts[0].Colour, 0xFFFF);
  EXPECT_EQ(texts[0].LineHeight, 15);
  EXPECT_EQ(texts[0].Wrap, 200);
  // A ship marked for removal shows neither.
  sink.Clear();
  n.Remove = true;
  n.DrawName(100, 150);
  EXPECT_EQ(sink.Drawn(), 0u);
}

TEST_F(NpcShipOnTheMap, TheLanternFrameChangesEveryHundredAndFiftyMsButNotOnceSunk) {
  TDru_NpcBoat& n = Add(100000013, 500, 400);
  const uint32_t start = GameClockMs();
  n.LightTime = start;
  n.MoveTime = start;
  n.Step(start + 150);
  EXPECT_EQ(n.LightFrame, 0);
  n.Step(start + 151);
  EXPECT_EQ(n.LightFrame, 1);
  n.Step(start + 302);
  EXPECT_EQ(n.LightFrame, 0);
  n.Action = TDru_NpcBoat::kSunk;
  n.Step(start + 1000);
  EXPECT_EQ(n.LightFrame, 0);
}

}  // namespace npc_ship_test
