// The scene background: tile counts of a picture, the tile window that
// follows the view and decodes only what it uncovers, the archive order,
// tiles outside the picture, and pictures that are missing or damaged.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "scene/TGroundHandle.h"

using scene_test::Near;
using scene_test::SolidJpeg;

namespace {

struct SceneBackground : scene_test::SceneWorld {
  void Backgrounds(const std::string& archive, const std::string& name, const std::string& jpeg) {
    testkit::MrgWriter w;
    w.Add(name, jpeg);
    Archive(archive, w);
  }
};

// A JPEG whose 64 x 64 tiles have colours from their column and row.
std::string TiledJpeg(int w, int h) {
  std::vector<uint8_t> bgr;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      bgr.insert(bgr.end(), {static_cast<uint8_t>(40 + 8 * (y / 64)), 60, static_cast<uint8_t>(40 + 8 * (x / 64))});
  return testkit::EncodeJpeg(w, h, bgr, 95, true);
}

}  // namespace

TEST_F(SceneBackground, APictureSizeGivesItsTileCountsAndLimits) {
  TGroundHandle g;
  const struct {
    int w, h, cols, rows, limitCols, limitRows;
  } cases[] = {{1000, 700, 16, 11, 14, 10}, {640, 640, 10, 10, 10, 10}, {65, 1, 2, 1, 2, 1}, {0, 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    g.SetPictureSize(c.w, c.h);
    EXPECT_EQ(g.TileCols, c.cols) << c.w;
    EXPECT_EQ(g.TileRows, c.rows) << c.h;
    EXPECT_EQ(g.LimitCols, c.limitCols);
    EXPECT_EQ(g.LimitRows, c.limitRows);
    EXPECT_EQ(g.DrawCols, 14);
    EXPECT_EQ(g.DrawRows, 10);
  }
}

TEST_F(SceneBackground, ScrollingDecodesOnlyTheUncoveredTiles) {
  Backgrounds("Pic/SceneBG.mrg", "wide", TiledJpeg(1600, 1200));
  TGroundHandle g;
  ASSERT_TRUE(g.LoadScene("WIDE"));  // names compare without case
  Tqo_PlainPic frame(800, 600);
  g.Draw(frame, 0, 0);
  EXPECT_EQ(g.TilesDecoded, 140);
  EXPECT_TRUE(Near(frame.Pixel(70, 10), 48, 60, 40));  // tile (1, 0)
  g.Draw(frame, 63, 0);
  EXPECT_EQ(g.TilesDecoded, 140);
  EXPECT_TRUE(Near(frame.Pixel(0, 10), 40, 60, 40));  // tile (0, 0) at x -63
  g.Draw(frame, 64, 0);
  EXPECT_EQ(g.TilesDecoded, 150);  // the new column only
  EXPECT_EQ(g.OriginCol, 1);
  EXPECT_TRUE(Near(frame.Pixel(10, 70), 48, 60, 48));  // tile (1, 1) at the corner
  g.Draw(frame, 64, 64);
  EXPECT_EQ(g.TilesDecoded, 164);  // and the new row
  g.Draw(frame, 0, 64);
  EXPECT_EQ(g.TilesDecoded, 174);  // column 0 again, its old tiles gone by
  // A new picture invalidates every tile.
  ASSERT_TRUE(g.LoadScene("wide"));
  g.Draw(frame, 0, 64);
  EXPECT_EQ(g.TilesDecoded, 314);
}

TEST_F(SceneBackground, TilesLeftOfThePictureAreNotDrawn) {
  Backgrounds("Pic/SceneBG.mrg", "p", SolidJpeg(640, 640, 200, 40, 40));
  TGroundHandle g;
  ASSERT_TRUE(g.LoadScene("p"));
  Tqo_PlainPic frame(800, 600);
  frame.Fill(0x001F);
  g.Draw(frame, -100, 0);
  EXPECT_EQ(g.OriginCol, -1);
  EXPECT_EQ(frame.Pixel(99, 5), 0x001F);
  EXPECT_TRUE(Near(frame.Pixel(100, 5), 200, 40, 40));
}

TEST_F(SceneBackground, ASmallPictureIsBlackUpToTenTilesAndUndrawnBeyond) {
  Backgrounds("Pic/SceneBG.mrg", "small", SolidJpeg(300, 200, 200, 200, 40));
  TGroundHandle g;
  ASSERT_TRUE(g.LoadScene("small"));
  Tqo_PlainPic frame(800, 700);
  frame.Fill(0x001F);
  g.Draw(frame, 0, 0);
  EXPECT_TRUE(Near(frame.Pixel(250, 150), 200, 200, 40));
  EXPECT_EQ(frame.Pixel(400, 100), 0);       // column 6: black
  EXPECT_EQ(frame.Pixel(100, 500), 0);       // row 7: black
  EXPECT_EQ(frame.Pixel(700, 100), 0x001F);  // column 10: no tile
  EXPECT_EQ(frame.Pixel(100, 650), 0x001F);  // row 10: not drawn
}

TEST_F(SceneBackground, TheHighestArchiveWinsAndAMissingNameKeepsThePicture) {
  Backgrounds("Pic/SceneBG.mrg", "both", SolidJpeg(64, 64, 200, 40, 40));
  Backgrounds("Pic/SceneBG14.mrg", "both", SolidJpeg(128, 64, 40, 200, 40));
  Backgrounds("Pic/SceneBG7.mrg", "seven", SolidJpeg(64, 128, 40, 40, 200));
  TGroundHandle g;
  ASSERT_TRUE(g.LoadScene("both"));
  EXPECT_EQ(g.PicWidth, 128);
  ASSERT_TRUE(g.LoadScene("seven"));
  EXPECT_EQ(g.PicHeight, 128);
  EXPECT_FALSE(g.LoadScene("nowhere"));
  EXPECT_EQ(g.PicHeight, 128);
  Tqo_PlainPic frame(800, 600);
  g.Draw(frame, 0, 0);
  EXPECT_TRUE(Near(frame.Pixel(5, 70), 40, 40, 200));
}

TEST_F(SceneBackground, ADamagedPictureShowsBlackAndIsLoggedOnce) {
  testing_support::ScopedProgramLogs logs;
  Backgrounds("Pic/SceneBG.mrg", "bad", "not a picture at all");
  TGroundHandle g;
  ASSERT_TRUE(g.LoadScene("bad"));
  EXPECT_EQ(g.PicWidth, 0);
  Tqo_PlainPic frame(800, 600);
  frame.Fill(0x001F);
  g.Draw(frame, 0, 0);
  EXPECT_EQ(frame.Pixel(300, 300), 0);
  EXPECT_EQ(frame.Pixel(700, 300), 0x001F);
  EXPECT_NE(logs.ErrorText().find("\"bad\""), std::string::npos);
  // A picture cut in its data: the tiles the decoder fails on are black.
  const std::string whole = SolidJpeg(640, 640, 200, 40, 40);
  Backgrounds("Pic/SceneBG2.mrg", "cut", whole.substr(0, whole.size() / 3));
  TGroundHandle cut;
  ASSERT_TRUE(cut.LoadScene("cut"));
  cut.Draw(frame, 0, 0);
  cut.Draw(frame, 0, 0);
  EXPECT_EQ(cut.TilesDecoded, 100);  // each tile once, failing or not
}
