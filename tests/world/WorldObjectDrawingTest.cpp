// The world objects' animation and drawing: the frame steps and their
// clocks, the wish tree's lights and seconds, the finishing sandcastle, the
// draw list's scene modes and rectangle, the bodies (hit-tested, a stall
// never), glows, overlays, bubbles and labels, and the pictures the server's
// bytes cannot pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "media/SharedPictures.h"
#include "session/TControlBarState.h"
#include "support/MapDrawWorld.h"
#include "testkit/WorldObjectStandIns.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/objects/WorldObjectDrawing.h"

namespace character_test {
namespace {

using TWorldObjectPicture = TDru_ItemNpcManager::TPicture;

const void* WorldObjectSheet(const TWorldObjectPicture& p) { return static_cast<const Tqo_MemSur*>(p.get()); }

class WorldObjectDrawingTest : public MapDrawWorld {
 protected:
  WorldObjectDrawingTest() {
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    CreateGlobal(StageLifetime(), Dru_ItemNpcManager, "Dru_ItemNpcManager");
    // The mouse away from every object unless a test puts it on one.
    MenuHandler->MouseX = 799;
    MenuHandler->MouseY = 599;
    SceneCtrl->MapNumber = 1001;
    SceneCtrl->Shichen = 6;  // midday
    Session->VendorSignPicture1 = 31;
    Session->VendorSignPicture2 = 32;
    TDru_ItemNpcManager& t = Table();
    testkit::FillWorldObjectPictures(t);
    t.nodeOffsets = TDru_ItemNpcManager::kNodeOffsetRows;
  }

  static TDru_ItemNpcManager& Table() { return *Dru_ItemNpcManager; }
  TDru_ItemNpc& Add(int32_t id, uint8_t kind, int32_t x, int32_t y, uint8_t variety, uint8_t state) {
    const int32_t slot = Table().AddObject(id, kind, x, y, variety, state);
    EXPECT_GE(slot, 0);
    return *Table().ObjectAt(slot);
  }
  // The eight light masks, 96 x 96 (the second of a pair 64 x 64).
  void LoadMasks() {
    for (int i = 0; i < kLightMaskCount; ++i) {
      CreateGlobal(ProgramLifetime(), LightMaskPictures[i], "LightMaskPictures");
      LightMaskPictures[i]->SetSize(i % 2 == 0 ? 96 : 64, i % 2 == 0 ? 96 : 64);
    }
  }
  int32_t Sx(const TDru_ItemNpc& o) const { return o.left - ViewLeft(); }
  int32_t Sy(const TDru_ItemNpc& o) const { return o.top - ViewTop(); }
  void Draw(TDru_ItemNpc& o) { DrawWorldObject(o, ViewLeft(), ViewTop()); }
  void DrawOverlay(TDru_ItemNpc& o) { DrawWorldObjectOverlay(o, ViewLeft(), ViewTop()); }
};

// --- Animation --------------------------------------------------------------------------

TEST_F(WorldObjectDrawingTest, AFireStepsOnlyWhenMoreThan120MsPassed) {
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 3, 0);
  Table().AnimateAll();  // the first step is due at once
  EXPECT_EQ(fire.frameA, 1);
  EXPECT_EQ(fire.frameB, 1);
  Advance(120);
  Table().AnimateAll();
  EXPECT_EQ(fire.frameA, 1) << "120 ms is not more than the interval";
  Advance(1);
  Table().AnimateAll();
  EXPECT_EQ(fire.frameA, 2);
  EXPECT_EQ(fire.frameB, 2);
  EXPECT_EQ(fire.frameRectA, (TRect{192, 0, 288, 96}));
  EXPECT_EQ(fire.frameRectB, (TRect{288, 0, 432, 144}));
  for (int i = 0; i < 2; ++i) {
    Advance(121);
    Table().AnimateAll();
  }
  EXPECT_EQ(fire.frameA, 0) << "four fire frames";
  EXPECT_EQ(fire.frameB, 4);
  for (int i = 0; i < 2; ++i) {
    Advance(121);
    Table().AnimateAll();
  }
  EXPECT_EQ(fire.frameB, 0) << "six grill frames";
}

TEST_F(WorldObjectDrawingTest, AFireFrameIsHalfHighForTheSmallerFiresAndKeptWithoutFire) {
  struct TCase {
    uint8_t fire;
    TRect expected;
  };
  const std::vector<TCase> cases = {{0, {96, 0, 192, 96}}, {1, {96, 0, 192, 48}}, {2, {96, 0, 192, 48}},
                                    {255, {7, 7, 9, 9}}};
  int32_t id = 1;
  for (const TCase& c : cases) {
    TDru_ItemNpc& fire = Add(id++, TDru_ItemNpc::kCampFire, 1000, 1000, 255, c.fire);
    fire.frameRectA = TRect{7, 7, 9, 9};
    AnimateWorldObject(fire);
    EXPECT_EQ(fire.frameRectA, c.expected) << int{c.fire};
  }
}

TEST_F(WorldObjectDrawingTest, TheClockDifferenceIsTakenAcrossTheWrap) {
  TDru_ItemNpc& node = Add(7, TDru_ItemNpc::kResourceNode, 1000, 1000, 1, TDru_ItemNpc::kOre);
  node.lastFrameTime = Now() + 100;  // 100 ms ahead: a difference of almost 2^32
  AnimateWorldObject(node);
  EXPECT_EQ(node.frameA, 1);
  node.lastFrameTime = Now() - 160;
  AnimateWorldObject(node);
  EXPECT_EQ(node.frameA, 1) << "160 ms is not more than the node's interval";
  for (int i = 0; i < 4; ++i) {
    Advance(161);
    AnimateWorldObject(node);
  }
  EXPECT_EQ(node.frameA, 0) << "five node frames";
}

TEST_F(WorldObjectDrawingTest, TheWishTreeCountsSecondsUpToThreeHundredThenStops) {
  TDru_ItemNpc& tree = Add(1001, TDru_ItemNpc::kWishTree, 1000, 1000, 42, 0);
  tree.shownNumber = 298;
  tree.lastSecondTime = Now();
  tree.lastFrameTime = Now();
  Advance(1000);
  Table().AnimateAll();
  EXPECT_EQ(tree.shownNumber, 298) << "1000 ms is not more than a second";
  Advance(1);
  Table().AnimateAll();
  EXPECT_EQ(tree.shownNumber, 299);
  Advance(1001);
  Table().AnimateAll();
  EXPECT_EQ(tree.shownNumber, 300);
  const uint16_t frame = tree.frameA;
  Table().lightList->assign({"5", "6"});
  for (int i = 0; i < 5; ++i) {
    Advance(2000);
    Table().AnimateAll();
  }
  EXPECT_EQ(tree.shownNumber, 300);
  EXPECT_EQ(tree.frameA, frame) << "the lights stand still";
  EXPECT_EQ(*Table().lightList, (std::vector<std::string>{"5", "6"}));
  // No glow and no lights once the show is over.
  LoadMasks();
  Draw(tree);
  DrawOverlay(tree);
  EXPECT_TRUE(sink.Of("light").empty());
  EXPECT_TRUE(sink.Of("additive").empty());
  EXPECT_TRUE(sink.Of("keyed").empty());
  // A wish starts the show again.
  tree.shownNumber = 1;
  sink.Clear();
  Draw(tree);
  EXPECT_EQ(sink.Of("light").size(), 1u);
}

TEST_F(WorldObjectDrawingTest, TheWishTreeChangesItsLightsEachTimeItsFrameWraps) {
  TDru_ItemNpc& tree = Add(1001, TDru_ItemNpc::kWishTree, 1000, 1000, 1, 0);
  // Pattern draw 1 starts a chase; 38 + 1 is odd: downward from "39".
  QueueProgramRandom({1, 38});
  Table().AnimateAll();  // frame 1
  EXPECT_TRUE(Table().lightList->empty());
  Advance(151);
  Table().AnimateAll();  // frame 0: a pattern
  EXPECT_EQ(*Table().lightList, (std::vector<std::string>{"39"}));
  EXPECT_EQ(Table().chaseActive, 1);
  EXPECT_EQ(Table().chaseDirection, 2);
  EXPECT_EQ(tree.frameInterval, 150);
  for (int i = 0; i < 2; ++i) {
    Advance(151);
    Table().AnimateAll();
  }
  EXPECT_EQ(*Table().lightList, (std::vector<std::string>{"38", "39", "40"}));
  EXPECT_EQ(tree.frameInterval, 40) << "the chase runs faster";
}

TEST_F(WorldObjectDrawingTest, LightPatternsAndChases) {
  TDru_ItemNpcManager& t = Table();
  QueueProgramRandom({4, 0, 38, 10, 10, 2});
  t.ChooseLightPattern();
  EXPECT_EQ(*t.lightList, (std::vector<std::string>{"1", "39", "11", "11", "3"})) << "n + 1 lights, repeats kept";
  EXPECT_EQ(t.chaseActive, 0);
  // Upward chase from "1" (21 starts one; 39 + 1 is even).
  QueueProgramRandom({21, 39});
  t.ChooseLightPattern();
  EXPECT_EQ(*t.lightList, (std::vector<std::string>{"1"}));
  EXPECT_EQ(t.chaseDirection, 1);
  t.StepLightChase();
  EXPECT_EQ(*t.lightList, (std::vector<std::string>{"2", "3", "4"}));
  int steps = 1;
  while (t.chaseActive && steps < 100) {
    t.StepLightChase();
    ++steps;
  }
  EXPECT_EQ(steps, 40) << "the upward chase ends when its list starts at 40";
  EXPECT_EQ(t.lightList->front(), "40");
  EXPECT_EQ(t.chaseDirection, 0);
  // Downward from "39" ends after the list starts below 2.
  t.lightList->assign({"39"});
  t.chaseActive = 1;
  t.chaseDirection = 2;
  steps = 0;
  while (t.chaseActive && steps < 100) {
    t.StepLightChase();
    ++steps;
  }
  EXPECT_EQ(steps, 39);
  EXPECT_EQ(*t.lightList, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(WorldObjectDrawingTest, AFinishingSandcastleIsRemovedWhenItsStepCounterReaches22) {
  TDru_ItemNpc& castle = Add(77, TDru_ItemNpc::kSandcastle, 1000, 1000, 1, 100);
  ASSERT_EQ(castle.frameCountB, 13);
  castle.finishing = 1;
  castle.lastFrameTime = Now();
  Advance(80);
  Table().AnimateAll();
  EXPECT_EQ(castle.frameCountB, 13) << "80 ms is not more than a step";
  for (int i = 0; i < 8; ++i) {
    Advance(81);
    Table().AnimateAll();
  }
  EXPECT_EQ(castle.frameCountB, 21);
  EXPECT_EQ(castle.frameA, 8);
  EXPECT_EQ(castle.frameRectA, (TRect{1200, 0, 1350, 150}));
  Advance(81);
  Table().AnimateAll();
  EXPECT_EQ(Table().FindObject(77, TDru_ItemNpc::kSandcastle), -1);
  EXPECT_EQ(Table().highWater, 0);
}

TEST_F(WorldObjectDrawingTest, TheFinishedSandcastleItselfGoesWhenAnEarlierOneHasItsId) {
  TDru_ItemNpc& first = Add(77, TDru_ItemNpc::kSandcastle, 1000, 1000, 1, 40);
  TDru_ItemNpc& second = Add(77, TDru_ItemNpc::kSandcastle, 1200, 1000, 2, 100);
  second.finishing = 1;
  second.frameCountB = 21;
  AnimateWorldObject(second);
  ASSERT_EQ(Table().FindObject(77, TDru_ItemNpc::kSandcastle), 0);
  EXPECT_EQ(Table().ObjectAt(0), &first);
  EXPECT_EQ(Table().ObjectAt(1), nullptr);
  EXPECT_EQ(Table().highWater, 1);
}

TEST_F(WorldObjectDrawingTest, ASandcastleNumberRisesFortyStepsThenGoes) {
  TDru_ItemNpc& castle = Add(77, TDru_ItemNpc::kSandcastle, 1000, 1000, 1, 40);
  castle.shownNumber = 25;
  for (int i = 0; i < 40; ++i) {
    Advance(81);
    AnimateWorldObject(castle);
  }
  EXPECT_EQ(castle.numberRise, 40);
  DrawOverlay(castle);
  ASSERT_EQ(sink.Of("textLarge").size(), 1u);
  const TDrawCall n = sink.Of("textLarge")[0];
  EXPECT_EQ(n.Text, "+25");
  EXPECT_EQ(n.X, Sx(castle) + 57);
  EXPECT_EQ(n.Y, Sy(castle) - 40 + 70);
  EXPECT_EQ(n.Colour, 0x07FF);
  Advance(81);
  AnimateWorldObject(castle);
  EXPECT_EQ(castle.shownNumber, 0);
  EXPECT_EQ(castle.numberRise, 0);
  sink.Clear();
  DrawOverlay(castle);
  EXPECT_EQ(sink.Drawn(), 0u);
}

TEST_F(WorldObjectDrawingTest, SandcastleNumbersBySize) {
  struct TCase {
    int16_t number;
    std::string routine, text;
    uint16_t colour;
  };
  const std::vector<TCase> cases = {{20, "textLarge", "+20", 0x07FF}, {19, "text", "+19", 0x07E0},
                                    {1, "text", "+1", 0x07E0}, {-7, "text", "-7", 0xF800}};
  TDru_ItemNpc& castle = Add(77, TDru_ItemNpc::kSandcastle, 1000, 1000, 1, 40);
  for (const TCase& c : cases) {
    sink.Clear();
    castle.shownNumber = c.number;
    DrawOverlay(castle);
    ASSERT_EQ(sink.calls.size(), 1u) << c.number;
    EXPECT_EQ(sink.calls[0].Routine, c.routine);
    EXPECT_EQ(sink.calls[0].Text, c.text);
    EXPECT_EQ(sink.calls[0].Colour, c.colour);
    EXPECT_EQ(sink.calls[0].LineHeight, 20);
    EXPECT_EQ(sink.calls[0].Wrap, 200);
  }
}

TEST_F(WorldObjectDrawingTest, TheFireCursorGoesBackWhenNoWorldObjectIsHovered) {
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 255, 0);
  AnimateWorldObject(fire);
  // A frame's hover: the pass begins with nothing hovered, the fire's body
  // takes the mouse while it draws.
  auto frameWithMouseAt = [&](int32_t x, int32_t y) {
    MenuHandler->MouseMove(0, x, y);
    MenuHandler->BeginHoverPass();
    Draw(fire);
  };
  Cursor->Kind = 52;
  frameWithMouseAt(Sx(fire) + 10, Sy(fire) + 10);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&fire));
  Table().AnimateAll();
  EXPECT_EQ(Cursor->Kind, 52);
  // The own character under the mouse: this world draws no character
  // pictures, so its hover is set as their hit test would set it.
  frameWithMouseAt(799, 599);
  MenuHandler->HoverObject = &Own();
  Table().AnimateAll();
  EXPECT_EQ(Cursor->Kind, 51);
  Cursor->Kind = 22;
  frameWithMouseAt(799, 599);
  ASSERT_EQ(MenuHandler->HoverObject, nullptr);
  Table().AnimateAll();
  EXPECT_EQ(Cursor->Kind, 22) << "only the fire cursor goes back";
}

// --- The draw list --------------------------------------------------------------------

TEST_F(WorldObjectDrawingTest, TheDrawListTakesBasePointsNearTheViewInSceneModesZeroAndOne) {
  const int32_t vx = ViewLeft(), vy = ViewTop();
  struct TCase {
    int32_t x, y;
    bool entered;
  };
  const std::vector<TCase> cases = {{vx - 150, vy - 150, true}, {vx - 151, vy, false}, {vx, vy - 151, false},
                                    {vx + 949, vy + 689, true}, {vx + 950, vy, false}, {vx, vy + 690, false},
                                    {vx + 400, vy + 300, true}};
  std::vector<TDru_ItemNpc*> objects;
  int32_t id = 1;
  for (const TCase& c : cases) {
    TDru_ItemNpc& o = Add(id++, TDru_ItemNpc::kStall, 0, 0, 1, 0);
    o.baseX = c.x;
    o.baseY = c.y;
    objects.push_back(&o);
  }
  for (uint8_t mode : {0, 1, 2, 6}) {
    SceneCtrl->SceneMode = mode;
    MapCtrl->ClearDrawList();
    Table().AddToDrawList(*MapCtrl, vx, vy);
    std::vector<const TMapObject*> listed;
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i) listed.push_back(MapCtrl->Entry(i).Object);
    for (size_t i = 0; i < cases.size(); ++i) {
      const bool expected = cases[i].entered && mode <= 1;
      const bool found = std::find(listed.begin(), listed.end(), objects[i]) != listed.end();
      EXPECT_EQ(found, expected) << "mode " << int{mode} << " case " << i;
    }
  }
  SceneCtrl->SceneMode = 0;
  MapCtrl->ClearDrawList();
  Table().AddToDrawList(*MapCtrl, vx, vy);
  ASSERT_EQ(MapCtrl->DrawCount, 3);
  EXPECT_EQ(MapCtrl->Entry(0).KeyX, vx - 150);
  EXPECT_EQ(MapCtrl->Entry(0).KeyY, vy - 150);
}

TEST_F(WorldObjectDrawingTest, TheMapFrameDrawsTheWorldObjectsAmongTheCharacters) {
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 255, 0);
  AnimateWorldObject(fire);
  for (uint8_t mode : {0, 1}) {
    SceneCtrl->SceneMode = mode;
    sink.Clear();
    MapCtrl->DrawMap();
    const std::vector<TDrawCall> bodies = sink.Of("keyedHit");
    ASSERT_EQ(bodies.size(), 1u) << int{mode};
    EXPECT_EQ(bodies[0].Object, static_cast<const Tqo_HoverObject*>(&fire));
  }
}

// --- Bodies ---------------------------------------------------------------------------

TEST_F(WorldObjectDrawingTest, CampFireBodiesByFireAndGrill) {
  struct TCase {
    uint8_t fire, grill;
    std::vector<std::string> sheets;  // "fire<n>" or "grill<n>", in order
  };
  const std::vector<TCase> cases = {
      {0, 255, {"fire0"}},          {1, 255, {"fire1"}},
      {2, 1, {"fire2", "grill1"}},  {255, 3, {"grill3"}},
      {255, 255, {}},               {3, 6, {}},
      {0, 0, {"fire0"}},            {254, 5, {"grill5"}},
  };
  int32_t id = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.fire) + "/" + std::to_string(c.grill));
    TDru_ItemNpc& fire = Add(id++, TDru_ItemNpc::kCampFire, 1000, 1000, 255, c.fire);
    fire.variety = c.grill;
    AnimateWorldObject(fire);
    sink.Clear();
    Draw(fire);
    EXPECT_EQ(sink.calls.size(), c.sheets.size());
    const std::vector<TDrawCall> drawn = sink.Of("keyedHit");
    ASSERT_EQ(drawn.size(), c.sheets.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      const std::string& s = c.sheets[i];
      const int n = s.back() - '0';
      EXPECT_EQ(drawn[i].Object, static_cast<const Tqo_HoverObject*>(&fire));
      if (s.rfind("fire", 0) == 0) {
        EXPECT_EQ(drawn[i].Sheet, WorldObjectSheet(Table().firePictures[static_cast<size_t>(n)]));
        EXPECT_EQ(drawn[i].X, Sx(fire));
        EXPECT_EQ(drawn[i].Y, n == 0 ? Sy(fire) : Sy(fire) + 48);
        EXPECT_EQ(drawn[i].Source, fire.frameRectA);
      } else {
        EXPECT_EQ(drawn[i].Sheet, WorldObjectSheet(Table().grillPictures[static_cast<size_t>(n - 1)]));
        EXPECT_EQ(drawn[i].X, Sx(fire) - 20);
        EXPECT_EQ(drawn[i].Y, Sy(fire) - 30);
        EXPECT_EQ(drawn[i].Source, fire.frameRectB);
      }
    }
  }
}

TEST_F(WorldObjectDrawingTest, ACampFireGlowsAtNightByItsGlowType) {
  LoadMasks();
  struct TCase {
    uint8_t hour, glow;
    uint16_t frame;
    int mask;  // -1 none
  };
  const std::vector<TCase> cases = {{2, 2, 0, 2}, {3, 2, 0, -1}, {0, 1, 1, 1}, {10, 4, 2, 6},
                                    {11, 3, 3, 5}, {9, 2, 0, -1}, {1, 0, 0, -1}};
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 255, 255);
  for (const TCase& c : cases) {
    SCOPED_TRACE("hour " + std::to_string(c.hour) + " glow " + std::to_string(c.glow));
    SceneCtrl->Shichen = c.hour;
    fire.stage = c.glow;
    fire.frameA = c.frame;
    sink.Clear();
    Draw(fire);
    const std::vector<TDrawCall> glows = sink.Of("light");
    if (c.mask < 0) {
      EXPECT_TRUE(glows.empty());
      continue;
    }
    ASSERT_EQ(glows.size(), 1u);
    const Tqo_PlainPic& mask = *LightMaskPictures[c.mask];
    EXPECT_EQ(glows[0].Sheet, static_cast<const Tqo_MemSur*>(&mask));
    EXPECT_EQ(glows[0].X, Sx(fire) + 45 - mask.Width() / 2);
    EXPECT_EQ(glows[0].Y, Sy(fire) + 60 - mask.Height() / 2);
  }
  // Not on the own character's map: no glow.
  SceneCtrl->Shichen = 0;
  fire.stage = 2;
  Own().MapNo = 1002;
  sink.Clear();
  Draw(fire);
  EXPECT_TRUE(sink.Of("light").empty());
}

TEST_F(WorldObjectDrawingTest, AGlowIsClippedToTheScreen) {
  LoadMasks();
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 255, 255);
  fire.stage = 1;
  SceneCtrl->Shichen = 0;
  DrawWorldObjectGlow(fire, 1, 10, 590);
  const std::vector<TDrawCall> glows = sink.Of("light");
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(glows[0].X, 0);
  EXPECT_EQ(glows[0].Y, 542);
  EXPECT_EQ(glows[0].Source, (TRect{38, 0, 96, 58}));
  sink.Clear();
  DrawWorldObjectGlow(fire, 5, 10, 10);
  EXPECT_TRUE(sink.calls.empty()) << "no fifth mask";
}

TEST_F(WorldObjectDrawingTest, TheWishTreeBody) {
  LoadMasks();
  TDru_ItemNpc& tree = Add(1001, TDru_ItemNpc::kWishTree, 1000, 1000, 1, 0);
  Draw(tree);
  const std::vector<TDrawCall> bodies = sink.Of("keyedHit");
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(bodies[0].Sheet, WorldObjectSheet(Table().treePicture));
  EXPECT_EQ(bodies[0].X, Sx(tree));
  EXPECT_EQ(bodies[0].Y, Sy(tree));
  EXPECT_EQ(bodies[1].Sheet, WorldObjectSheet(Table().snowmanPictures[4]));
  EXPECT_EQ(bodies[1].X, Sx(tree) - 80);
  EXPECT_EQ(bodies[1].Y, Sy(tree) + 210);
  EXPECT_EQ(bodies[2].Sheet, WorldObjectSheet(Table().snowmanPictures[3]));
  EXPECT_EQ(bodies[2].X, Sx(tree) + 160);
  const std::vector<TDrawCall> glows = sink.Of("light");
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(glows[0].Sheet, static_cast<const Tqo_MemSur*>(LightMaskPictures[4]));
  EXPECT_EQ(glows[0].X, Sx(tree) + 105 - 48);
}

TEST_F(WorldObjectDrawingTest, TheWishTreeLights) {
  TDru_ItemNpc& tree = Add(1001, TDru_ItemNpc::kWishTree, 1000, 1000, 1, 0);
  TDru_ItemNpcManager& t = Table();
  t.lightX[0] = 89;
  t.lightY[0] = 1;
  t.lightX[37] = 173;
  t.lightY[37] = 264;
  t.lightX[38] = 141;
  t.lightY[38] = 274;
  t.lightList->assign({"38", "39", "40", "39", "1", "x"});
  tree.frameA = 1;
  DrawOverlay(tree);
  const std::vector<TDrawCall> first = sink.Of("additive");
  ASSERT_EQ(first.size(), 1u) << "light 1 shows on the odd frames";
  EXPECT_EQ(first[0].Sheet, WorldObjectSheet(t.lightPictures[0]));
  EXPECT_EQ(first[0].X, Sx(tree) + 89);
  EXPECT_EQ(first[0].Y, Sy(tree) + 1);
  EXPECT_EQ(first[0].Clip, (TRect{0, 0, 800, 490}));
  const std::vector<TDrawCall> lit = sink.Of("keyed");
  ASSERT_EQ(lit.size(), 2u) << "38 and 39 once each; 40 has no picture";
  EXPECT_EQ(lit[0].Sheet, WorldObjectSheet(t.lightPictures[37]));
  EXPECT_EQ(lit[0].X, Sx(tree) + 173);
  EXPECT_EQ(lit[0].Y, Sy(tree) + 264);
  EXPECT_EQ(lit[1].Sheet, WorldObjectSheet(t.lightPictures[38]));
  tree.frameA = 0;
  sink.Clear();
  DrawOverlay(tree);
  EXPECT_TRUE(sink.Of("additive").empty());
}

TEST_F(WorldObjectDrawingTest, SandcastleBodiesByStageAndDesign) {
  struct TCase {
    uint8_t design, stage;
    int picture;  // 1-based, 0 none
  };
  const std::vector<TCase> cases = {{1, 1, 1}, {1, 2, 1}, {2, 3, 2}, {3, 6, 5},
                                    {2, 0, 0}, {2, 7, 0}, {0, 3, 0}, {4, 3, 0}};
  TDru_ItemNpc& castle = Add(77, TDru_ItemNpc::kSandcastle, 1000, 1000, 1, 15);
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.design) + "/" + std::to_string(c.stage));
    castle.variety = c.design;
    castle.stage = c.stage;
    sink.Clear();
    Draw(castle);
    if (c.picture == 0) {
      EXPECT_TRUE(sink.calls.empty());
      continue;
    }
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].Routine, "keyedHit");
    EXPECT_EQ(sink.calls[0].Sheet,
              WorldObjectSheet(Table().sandcastlePictures[c.design - 1u][static_cast<size_t>(c.picture - 1)]));
    EXPECT_EQ(sink.calls[0].X, Sx(castle));
    EXPECT_EQ(sink.calls[0].Y, Sy(castle));
  }
}

TEST_F(WorldObjectDrawingTest, AFinishingSandcastleDrawsItsThreeEffects) {
  TDru_ItemNpc& castle = Add(77, TDru_ItemNpc::kSandcastle, 1000, 1000, 1, 100);
  castle.finishing = 1;
  castle.frameRectA = TRect{300, 0, 450, 150};
  DrawOverlay(castle);
  const std::vector<TDrawCall> effects = sink.Of("additive");
  ASSERT_EQ(effects.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(effects[i].Sheet, WorldObjectSheet(Table().sandcastleEffects[i]));
    EXPECT_EQ(effects[i].X, Sx(castle) + 80);
    EXPECT_EQ(effects[i].Y, Sy(castle) + 40);
    EXPECT_EQ(effects[i].Source, (TRect{300, 0, 450, 150}));
  }
}

TEST_F(WorldObjectDrawingTest, ResourceNodeBodies) {
  struct TCase {
    uint8_t work, variety;
    uint16_t frame;
    std::string group;  // "" none
    int picture;
    TRect source;
    int points;
  };
  const std::vector<TCase> cases = {
      {TDru_ItemNpc::kWood, 4, 0, "wood", 4, {0, 0, 192, 235}, 1},
      {TDru_ItemNpc::kWood, 7, 0, "", 0, {}, 0},
      {TDru_ItemNpc::kFish, 1, 1, "fish", 2, {0, 96, 48, 192}, 3},
      {TDru_ItemNpc::kFish, 1, 2, "fish", 3, {0, 192, 48, 288}, 3},
      {TDru_ItemNpc::kFish, 1, 3, "fish", 1, {0, 288, 48, 384}, 3},
      {TDru_ItemNpc::kFish, 1, 5, "", 0, {}, 0},
      {TDru_ItemNpc::kOre, 2, 4, "ore", 2, {0, 192, 96, 240}, 3},
      {TDru_ItemNpc::kOre, 0, 0, "", 0, {}, 0},
      {TDru_ItemNpc::kFarm, 3, 2, "farm", 3, {0, 0, 50, 32}, 3},
      {TDru_ItemNpc::kFarm, 4, 0, "", 0, {}, 0},
      {9, 1, 0, "", 0, {}, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.work) + "/" + std::to_string(c.variety) + "/" + std::to_string(c.frame));
    TDru_ItemNpc& node = Add(5, TDru_ItemNpc::kResourceNode, 1000, 1000, c.variety, c.work);
    node.offsetRow = 2;
    node.frameA = c.frame;
    sink.Clear();
    Draw(node);
    ASSERT_EQ(sink.calls.size(), static_cast<size_t>(c.points));
    const TDru_ItemNpcManager& t = Table();
    const TWorldObjectPicture* group = c.group == "wood"   ? t.woodPictures.data()
                                       : c.group == "fish" ? t.fishPictures.data()
                                       : c.group == "ore"  ? t.orePictures.data()
                                                           : t.farmPictures.data();
    const int32_t xs[3] = {Sx(node), Sx(node) - 40, Sx(node) + 40}, ys[3] = {Sy(node), Sy(node) + 25, Sy(node) + 30};
    for (size_t i = 0; i < sink.calls.size(); ++i) {
      EXPECT_EQ(sink.calls[i].Routine, "keyedHit");
      EXPECT_EQ(sink.calls[i].Sheet, WorldObjectSheet(group[c.picture - 1]));
      EXPECT_EQ(sink.calls[i].Source, c.source);
      EXPECT_EQ(sink.calls[i].X, xs[i]);
      EXPECT_EQ(sink.calls[i].Y, ys[i]);
    }
    Table().RemoveObject(5, TDru_ItemNpc::kResourceNode);
  }
}

TEST_F(WorldObjectDrawingTest, AStallIsNeverHovered) {
  TDru_ItemNpc& stall = Add(kOwnId, TDru_ItemNpc::kStall, 1000, 1060, 1, 0);
  MenuHandler->MouseX = Sx(stall) + 100;
  MenuHandler->MouseY = Sy(stall) + 60;
  Draw(stall);
  EXPECT_TRUE(sink.Of("keyedHit").empty());
  const std::vector<TDrawCall> drawn = sink.Of("keyed");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Sheet, WorldObjectSheet(Table().stallPictures[0]));
  EXPECT_EQ(drawn[0].X, Sx(stall));
  EXPECT_EQ(drawn[1].Sheet, WorldObjectSheet(Table().signPicture));
  EXPECT_EQ(drawn[1].X, stall.signX - ViewLeft());
  EXPECT_EQ(drawn[1].Y, stall.signY - ViewTop());
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
}

TEST_F(WorldObjectDrawingTest, StallLooksWithoutASignOrOutsideTheGroup) {
  struct TCase {
    uint8_t look;
    size_t drawn;
  };
  for (const TCase& c : std::vector<TCase>{{10, 2}, {11, 1}, {20, 1}, {21, 0}, {0, 0}}) {
    TDru_ItemNpc& stall = Add(9, TDru_ItemNpc::kStall, 1000, 1060, c.look, 0);
    sink.Clear();
    Draw(stall);
    EXPECT_EQ(sink.calls.size(), c.drawn) << int{c.look};
    Table().RemoveObject(9, TDru_ItemNpc::kStall);
  }
}

TEST_F(WorldObjectDrawingTest, AHoveredBodyBecomesTheHoveredObject) {
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 255, 0);
  AnimateWorldObject(fire);
  MenuHandler->MouseX = Sx(fire) + 10;
  MenuHandler->MouseY = Sy(fire) + 10;
  Draw(fire);
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&fire));
  Cursor->Kind = 52;
  Table().AnimateAll();
  EXPECT_EQ(Cursor->Kind, 52);
}

TEST_F(WorldObjectDrawingTest, AMissingPictureDrawsNothing) {
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 2, 0);
  TDru_ItemNpc& tree = Add(1001, TDru_ItemNpc::kWishTree, 1000, 1000, 1, 0);
  Table().firePictures[0].reset();
  Table().grillPictures[1] = std::make_unique<Tqo_Mem8bit>();  // an entry read as nothing
  Table().treePicture.reset();
  Draw(fire);
  Draw(tree);
  EXPECT_EQ(sink.Of("keyedHit").size(), 2u) << "the two snowmen only";
}

// --- Stall bubbles and titles ----------------------------------------------------------

TEST_F(WorldObjectDrawingTest, TheStallBubbleSideAndHeightByScreenPointAndSceneMode) {
  struct TCase {
    int32_t sx;
    uint8_t mode;
    int32_t picture, px, tx, dy;
  };
  const std::vector<TCase> cases = {
      {400, 0, 31, 390, 400, -140}, {399, 0, 32, 539, 561, -140}, {400, 1, 31, 390, 400, -155},
      {100, 1, 32, 240, 262, -155}, {500, 6, 31, 490, 500, 0},
  };
  TDru_ItemNpc& stall = Add(9, TDru_ItemNpc::kStall, 1000, 1060, 1, 0);
  stall.advertCount = 1;
  stall.adverts[0] = "cheap";
  const int32_t sy = 300;
  stall.top = ViewTop() + sy;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.sx) + " mode " + std::to_string(c.mode));
    SceneCtrl->SceneMode = c.mode;
    stall.left = ViewLeft() + c.sx;
    sink.Clear();
    DrawOverlay(stall);
    const std::vector<TDrawCall> pictures = sink.Of("picture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Picture, c.picture);
    EXPECT_EQ(pictures[0].X, c.px);
    EXPECT_EQ(pictures[0].Y, sy + c.dy);
    const std::vector<TDrawCall> texts = sink.Of("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "cheap");
    EXPECT_EQ(texts[0].X, c.tx);
    EXPECT_EQ(texts[0].Y, sy + c.dy + 15);
    EXPECT_EQ(texts[0].Colour, 0xF800);
    EXPECT_EQ(texts[0].LineHeight, 25);
    EXPECT_EQ(texts[0].Wrap, 100);
  }
}

TEST_F(WorldObjectDrawingTest, NoBubbleWithoutLinesOrFarOffTheScreen) {
  TDru_ItemNpc& stall = Add(9, TDru_ItemNpc::kStall, 1000, 1060, 1, 0);
  stall.adverts[0] = "cheap";
  struct TCase {
    uint8_t count;
    int32_t sx, sy;
    bool bubble;
  };
  for (const TCase& c : std::vector<TCase>{{0, 100, 100, false}, {1, -200, -120, true}, {1, 1000, 720, true},
                                           {1, -201, 100, false}, {1, 1001, 100, false}, {1, 100, -121, false},
                                           {1, 100, 721, false}}) {
    stall.advertCount = c.count;
    stall.left = ViewLeft() + c.sx;
    stall.top = ViewTop() + c.sy;
    sink.Clear();
    DrawOverlay(stall);
    EXPECT_EQ(sink.Of("picture").size(), c.bubble ? 1u : 0u) << c.sx << "," << c.sy;
  }
}

TEST_F(WorldObjectDrawingTest, AdvertLinesAlternateEveryThreeSeconds) {
  TDru_ItemNpc& stall = Add(9, TDru_ItemNpc::kStall, 1000, 1060, 1, 0);
  stall.left = ViewLeft() + 100;
  stall.top = ViewTop() + 300;
  stall.advertCount = 2;
  stall.adverts[0] = "line zero";
  stall.adverts[3] = "line three";
  stall.advertSwitchTime = Now();
  auto shown = [&] {
    sink.Clear();
    DrawOverlay(stall);
    return sink.Of("text").back().Text;
  };
  EXPECT_EQ(shown(), "line zero");
  Advance(3000);
  EXPECT_EQ(shown(), "line zero") << "3000 ms is not more than the switch time";
  Advance(1);
  EXPECT_EQ(shown(), "line three");
  Advance(3001);
  EXPECT_EQ(shown(), "line zero");
  // One line keeps showing.
  stall.adverts[3].clear();
  Advance(3001);
  EXPECT_EQ(shown(), "line zero");
  Advance(3001);
  EXPECT_EQ(shown(), "line zero");
}

TEST_F(WorldObjectDrawingTest, TheStallTitleShowsWithTheNamesOptionOrTheBarSwitch) {
  TDru_ItemNpc& stall = Add(9, TDru_ItemNpc::kStall, 1000, 1060, 1, 0);
  stall.stallTitle = "Lee";
  struct TCase {
    uint8_t option, bar;
    bool shown;
  };
  for (const TCase& c : std::vector<TCase>{{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}}) {
    GameSet->OptionSwitches[4] = c.option;
    ControlBarState->ItemNameSwitch = c.bar;
    sink.Clear();
    DrawOverlay(stall);
    const std::vector<TDrawCall> texts = sink.Of("text");
    ASSERT_EQ(texts.size(), c.shown ? 1u : 0u) << int{c.option} << int{c.bar};
    if (!c.shown) continue;
    EXPECT_EQ(texts[0].Text, "Lee 的摊位");
    EXPECT_EQ(texts[0].X, Sx(stall) + 110);
    EXPECT_EQ(texts[0].Y, Sy(stall) - 70);
    EXPECT_EQ(texts[0].Colour, 0xFFE0);
    EXPECT_EQ(texts[0].LineHeight, 15);
    EXPECT_EQ(texts[0].Wrap, 200);
  }
}

// --- Labels, effect frames, lights ----------------------------------------------------

TEST_F(WorldObjectDrawingTest, AHoveredCampFiresLabelArmsTheFireCursor) {
  TDru_ItemNpc& fire = Add(1, TDru_ItemNpc::kCampFire, 1000, 1000, 255, 0);
  AnimateWorldObject(fire);
  // The frame's body pass finds the fire under the mouse, then the overlays
  // label it.
  MenuHandler->MouseMove(0, Sx(fire) + 10, Sy(fire) + 10);
  Draw(fire);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&fire));
  sink.Clear();
  Cursor->Kind = 51;
  MapCtrl->DrawOverlays();
  EXPECT_EQ(Cursor->Kind, 52);
  const std::vector<TDrawCall> texts = sink.Of("text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "营火堆");
  EXPECT_EQ(texts[0].X, Sx(fire) + 25);
  EXPECT_EQ(texts[0].Y, Sy(fire) + 90);
  Cursor->Kind = 22;
  DrawWorldObjectLabel(fire);
  EXPECT_EQ(Cursor->Kind, 22) << "only the armed cursor changes";
}

TEST_F(WorldObjectDrawingTest, LabelsByKind) {
  TDru_ItemNpc& tree = Add(1001, TDru_ItemNpc::kWishTree, 1000, 1000, 1, 0);
  TDru_ItemNpc& castle = Add(77, TDru_ItemNpc::kSandcastle, 1000, 1000, 1, 55);
  castle.name = "Sand Guild";
  TDru_ItemNpc& node = Add(5, TDru_ItemNpc::kResourceNode, 1000, 1000, 1, TDru_ItemNpc::kOre);
  node.name = "Iron";
  TDru_ItemNpc& stall = Add(9, TDru_ItemNpc::kStall, 1000, 1060, 1, 0);
  struct TLine {
    std::string text;
    int32_t x, y;
    uint16_t colour;
  };
  struct TCase {
    TDru_ItemNpc* object;
    std::vector<TLine> lines;
  };
  const std::vector<TCase> cases = {
      {&tree, {{"圣诞许愿树", Sx(tree) + 70, Sy(tree) + 330, 0xFFE0}}},
      {&castle,
       {{"Sand Guild", Sx(castle) + 24, Sy(castle) + 85, 0xF81F},
        {"完成度:55%", Sx(castle) + 24, Sy(castle) + 105, 0xFFE0}}},
      {&node, {{"Iron", Sx(node) + 32, Sy(node) + 25, 0xFFE0}}},
      {&stall, {}},
  };
  for (const TCase& c : cases) {
    sink.Clear();
    DrawWorldObjectLabel(*c.object);
    ASSERT_EQ(sink.calls.size(), c.lines.size()) << int{c.object->kind};
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(sink.calls[i].Text, c.lines[i].text);
      EXPECT_EQ(sink.calls[i].X, c.lines[i].x);
      EXPECT_EQ(sink.calls[i].Y, c.lines[i].y);
      EXPECT_EQ(sink.calls[i].Colour, c.lines[i].colour);
      EXPECT_EQ(sink.calls[i].LineHeight, 20);
      EXPECT_EQ(sink.calls[i].Wrap, 200);
    }
  }
}

TEST_F(WorldObjectDrawingTest, EffectFramesAndLightsAreClippedToTheirScreenAreas) {
  const std::unique_ptr<Tqo_Mem8bit> strip = SolidSheet(1950, 150);
  struct TCase {
    int32_t x, y;
    TRect source;
    bool drawn;
    int32_t ex, ey;
    TRect expected;
  };
  const std::vector<TCase> cases = {
      {700, 100, {150, 0, 300, 150}, true, 700, 100, {150, 0, 250, 150}},
      {100, 400, {0, 0, 150, 150}, true, 100, 400, {0, 0, 150, 90}},
      {-50, -20, {150, 0, 300, 150}, true, 0, 0, {200, 20, 300, 150}},
      {100, 490, {0, 0, 150, 150}, false, 0, 0, {}},
      {100, 100, {1900, 0, 2050, 150}, true, 100, 100, {1900, 0, 1950, 150}},
  };
  for (const TCase& c : cases) {
    sink.Clear();
    DrawWorldObjectEffectFrame(*strip, c.x, c.source, c.y);
    const std::vector<TDrawCall> drawn = sink.Of("additive");
    ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
    if (!c.drawn) continue;
    EXPECT_EQ(drawn[0].X, c.ex);
    EXPECT_EQ(drawn[0].Y, c.ey);
    EXPECT_EQ(drawn[0].Source, c.expected);
  }
  const std::unique_ptr<Tqo_Mem8bit> light = SolidSheet(10, 10);
  sink.Clear();
  DrawWorldObjectLight(*light, -5, 595);
  ASSERT_EQ(sink.Of("keyed").size(), 1u);
  EXPECT_EQ(sink.Of("keyed")[0].X, 0);
  EXPECT_EQ(sink.Of("keyed")[0].Y, 595);
  EXPECT_EQ(sink.Of("keyed")[0].Source, (TRect{5, 0, 10, 5}));
  sink.Clear();
  DrawWorldObjectLight(*light, 800, 10);
  EXPECT_TRUE(sink.calls.empty());
}

}  // namespace
}  // namespace character_test
