// The tile map's objects: the picture cache (slot rotation and the byte
// budget), animation per draw position, work overlays of farm plots and
// work spots, the work kinds and the mouse test of the work tools.
#include <gtest/gtest.h>

#include "media/Tqo_Mem8bit.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "support/CharacterWorld.h"
#include "support/RecordingSink.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

using character_test::RecordingSink;

std::string Solid(int w, int h, uint16_t colour = 0x1234) {
  return testkit::EncodeMem8bit(w, h, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w) * h, colour));
}

class TileObjectsTest : public character_test::CharacterWorld {
 protected:
  TileObjectsTest() {
    testkit::MrgWriter com, com12, work2;
    for (const char* n : {"DropStone", "farm1", "farm2", "farm3", "farm4", "farm5", "fruit", "Mayn", "My", "Rice",
                          "Vigitable", "Ma", "KTree", "KSTree"})
      com.Add(n, Solid(4, 4, 0x0F0F));
    // 60 small object pictures, "obj0".."obj59", the odd ones in the first archive searched.
    for (int i = 0; i < 60; ++i) (i % 2 ? com12 : com).Add("obj" + std::to_string(i), Solid(8, 8));
    // Left half transparent, right half lit.
    std::vector<uint16_t> half(16 * 16, 0);
    for (int y = 0; y < 16; ++y)
      for (int x = 8; x < 16; ++x) half[static_cast<size_t>(y * 16 + x)] = 0x1111;
    com.Add("half", testkit::EncodeMem8bit(16, 16, 0, 0, half));
    com.Add("big", Solid(1024, 1024));
    EXPECT_TRUE(com.Write(dir.File("pic\\Zil_Com.mrg")));
    EXPECT_TRUE(com12.Write(dir.File("pic\\Zil_Com12.mrg")));
    EXPECT_TRUE(work2.Write(dir.File("pic\\workpic2.mrg")));
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), Zil_Work, "Zil_Work");
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    Zil_Draw->SetPictureBudget(3145728);
  }
  ~TileObjectsTest() override { installed.reset(); }

  // A still holder of kind `id` with the picture `name`.
  TZil_Com Holder(int32_t id, const std::string& name, int w = 8, int h = 8) {
    TZil_Com c;
    c.Id = id;
    c.Name = name;
    c.Width = w;
    c.Height = h;
    c.FrameCount = 255;
    c.SourceRect = {0, 0, w, h};
    return c;
  }
  std::vector<character_test::TDrawCall> Keyed() const {
    std::vector<character_test::TDrawCall> out;
    for (const auto& c : sink.calls)
      if (c.Routine == "keyed") out.push_back(c);
    return out;
  }

  RecordingSink sink;
  std::unique_ptr<TScopedDrawSink> installed = std::make_unique<TScopedDrawSink>(sink);
};

TEST_F(TileObjectsTest, AFiftyFirstKindReusesTheSlotAfterTheLastFilled) {
  TZil_Draw& d = *Zil_Draw;
  for (int i = 0; i < 50; ++i) {
    TZil_Com h = Holder(100 + i, "obj" + std::to_string(i));
    d.DrawObject(h, 0, 0, i);
  }
  for (int s = 0; s < 50; ++s) EXPECT_EQ(d.CacheKinds[static_cast<size_t>(s)], 100 + s);
  EXPECT_EQ(d.NextCacheSlot(), 0);
  TZil_Com again = Holder(105, "obj5");
  sink.calls.clear();
  d.DrawObject(again, 3, 4, 0);
  EXPECT_EQ(d.NextCacheSlot(), 0);  // found: no slot taken
  ASSERT_EQ(Keyed().size(), 1u);
  EXPECT_EQ(Keyed()[0].Sheet, &d.CachePicture(5));
  TZil_Com fresh = Holder(999, "obj55");
  d.DrawObject(fresh, 0, 0, 0);
  EXPECT_EQ(d.CacheKinds[0], 999);
  EXPECT_EQ(d.CachePicture(0).Width(), 8);
  EXPECT_EQ(d.NextCacheSlot(), 1);
}

// Reading the catalogue again empties every slot filled since it was last
// read, also when the fills went round the slots.
TEST_F(TileObjectsTest, AReloadOfTheCatalogueEmptiesEverySlotFilled) {
  TZil_Draw& d = *Zil_Draw;
  for (int fills : {3, 52}) {
    for (int i = 0; i < fills; ++i) {
      TZil_Com h = Holder(100 + i, "obj" + std::to_string(i % 60));
      d.DrawObject(h, 0, 0, i);
    }
    ASSERT_GT(d.CacheBytes(), 0);
    d.ReloadMapFiles();
    EXPECT_EQ(d.NextCacheSlot(), 0);
    EXPECT_EQ(d.CacheBytes(), 0);
    for (int s = 0; s < 50; ++s) {
      EXPECT_EQ(d.CacheKinds[static_cast<size_t>(s)], -1) << fills << " " << s;
      EXPECT_TRUE(d.CachePicture(s).Empty()) << fills << " " << s;
    }
  }
}

TEST_F(TileObjectsTest, ThePictureBudgetEmptiesTheOldestSlotsButNeverTheOneJustFilled) {
  TZil_Draw& d = *Zil_Draw;
  for (int i = 0; i < 3; ++i) {
    TZil_Com h = Holder(200 + i, "obj" + std::to_string(i));
    d.DrawObject(h, 0, 0, i);
  }
  d.SetPictureBudget(8 * 8 * 2 * 3);
  TZil_Com big = Holder(300, "big", 1024, 1024);
  d.DrawObject(big, 0, 0, 0);
  EXPECT_EQ(d.CacheKinds[3], 300);
  EXPECT_EQ(d.CachePicture(3).Width(), 1024);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(d.CacheKinds[static_cast<size_t>(s)], -1) << s;
    EXPECT_TRUE(d.CachePicture(s).Empty()) << s;
  }
  EXPECT_GT(d.CacheBytes(), d.PictureBudget);
  // A picture missing from every archive keeps its kind and an empty picture.
  TZil_Com missing = Holder(301, "nowhere");
  d.DrawObject(missing, 0, 0, 0);
  EXPECT_EQ(d.CacheKinds[4], 301);
  EXPECT_TRUE(d.CachePicture(4).Empty());
  d.DrawObject(missing, 0, 0, 0);
  EXPECT_EQ(d.NextCacheSlot(), 5);
}

TEST_F(TileObjectsTest, AnimationStateBelongsToTheDrawPosition) {
  TZil_Draw& d = *Zil_Draw;
  d.Animation[0].fill(0);
  d.Animation[1].fill(0);
  TZil_Com h = Holder(400, "obj1", 8, 4);
  h.FrameCount = 2;
  h.FrameDelay = 1;  // period 1: a step every draw
  d.Animate(h, 0);
  EXPECT_EQ(h.SourceRect, (std::array<int32_t, 4>{0, 4, 8, 8}));
  d.Animate(h, 7);
  EXPECT_EQ(h.SourceRect, (std::array<int32_t, 4>{0, 4, 8, 8}));
  d.Animate(h, 0);
  EXPECT_EQ(h.SourceRect, (std::array<int32_t, 4>{0, 0, 8, 4}));
  // No frames: the rectangle stays.
  h.FrameCount = 0;
  h.SourceRect = {1, 2, 3, 4};
  d.Animate(h, 0);
  EXPECT_EQ(h.SourceRect, (std::array<int32_t, 4>{1, 2, 3, 4}));
}

TEST_F(TileObjectsTest, WorkKindsOfObjectKinds) {
  const struct {
    int32_t kind, work;
  } cases[] = {{3543, -1}, {3544, 4}, {3545, 1}, {3549, 1}, {3550, -1}, {3554, -1},
               {3555, 3},  {3557, 3}, {3558, 2}, {3571, 2}, {3572, -1}};
  for (const auto& c : cases) EXPECT_EQ(TZil_Draw::WorkKindOf(c.kind), c.work) << c.kind;
}

TEST_F(TileObjectsTest, AFarmPlotShowsItsStageAndCrop) {
  Own().MapNo = 9501;
  TZil_Draw& d = *Zil_Draw;
  Zil_Work->SetFarmPlot(1, 3, 44203);
  Zil_Work->SetFarmPlotUsed(3, 2);
  Zil_Work->Plot(3)->Seed = 44203;
  d.CurrentListEntry = 3;
  TZil_Com plot = Holder(3544, "obj0");
  d.DrawObject(plot, 100, 50, 0);
  const auto calls = Keyed();
  ASSERT_EQ(calls.size(), 2u);  // the object itself is covered
  EXPECT_EQ(calls[0].Sheet, d.WorkPicture(147));  // "farm2"
  EXPECT_EQ(calls[0].X, 100);
  EXPECT_EQ(calls[1].Sheet, d.WorkPicture(151));  // "fruit"
  EXPECT_EQ(calls[1].X, 124);
  // Past the 20 plots the object is drawn as usual.
  sink.calls.clear();
  d.CurrentListEntry = 25;
  d.DrawObject(plot, 0, 0, 0);
  ASSERT_EQ(Keyed().size(), 1u);
  EXPECT_EQ(Keyed()[0].Sheet, &d.CachePicture(0));
}

TEST_F(TileObjectsTest, AUsedUpTreeIsAStump) {
  Own().MapNo = 1000;
  SceneCtrl->SceneMode = 0;
  TZil_Draw& d = *Zil_Draw;
  TZil_Com tree = Holder(3545, "obj0");
  // No map viewport: the screen point is the map point. Tree spot 4 of map 1000.
  Zil_Work->SetSpotState(1, 4, 1);
  d.DrawObject(tree, 5000, 1500, 0);
  ASSERT_EQ(Keyed().size(), 1u);
  EXPECT_EQ(Keyed()[0].Sheet, &d.CachePicture(0));
  sink.calls.clear();
  Zil_Work->SetSpotState(1, 4, 0);
  d.DrawObject(tree, 5000, 1500, 0);
  ASSERT_EQ(Keyed().size(), 1u);
  EXPECT_EQ(Keyed()[0].Sheet, d.WorkPicture(157));  // "KTree"
  EXPECT_EQ(Keyed()[0].X, 5048);
  EXPECT_EQ(Keyed()[0].Y, 1644);
}

TEST_F(TileObjectsTest, TheFirstOpaqueObjectUnderTheMouseSetsTheWorkKind) {
  TZil_Draw& d = *Zil_Draw;
  d.WorkTargeting = true;
  d.HoveredWorkKind = -1;
  MenuHandler->MouseX = 12;
  MenuHandler->MouseY = 5;
  TZil_Com tree = Holder(3546, "half", 16, 16);
  TZil_Com stone = Holder(3556, "half", 16, 16);
  // Over the transparent half: no hit.
  EXPECT_FALSE(d.DrawObject(tree, 8, 0, 0));
  EXPECT_EQ(d.HoveredWorkKind, -1);
  EXPECT_TRUE(d.DrawObject(tree, 0, 0, 0));
  EXPECT_EQ(d.HoveredWorkKind, 1);
  // A later object of the frame is not tested.
  EXPECT_FALSE(d.DrawObject(stone, 0, 0, 1));
  EXPECT_EQ(d.HoveredWorkKind, 1);
}

}  // namespace
