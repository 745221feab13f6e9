#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "MediaTestSupport.h"
#include "core/Lifetime.h"
#include "media/DragIcon.h"
#include "media/SharedPictures.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"

using media_test::DataFolderFixture;
using media_test::WriteArchive;

namespace {

constexpr uint16_t kCachePaper = 0x1111;

// A w x h picture of one colour with the key colour 0 in its top-left pixel.
std::string PictureBytes(int w, int h, uint16_t colour) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, colour);
  px[0] = 0;
  return testkit::EncodePlainPic(w, h, px);
}

// A picture whose pixel (x, y) is 100 y + x + 1 (never 0).
std::string NumberedBytes(int w, int h) {
  std::vector<uint16_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(static_cast<uint16_t>(100 * y + x + 1));
  return testkit::EncodePlainPic(w, h, px);
}

Tqo_PlainPic Paper(int w, int h) {
  Tqo_PlainPic pic(w, h);
  pic.Fill(kCachePaper);
  return pic;
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteArchive(f, "pic/menu.mrg",
                 {{"yu036", PictureBytes(4, 3, 0x0841)},
                  {"both", PictureBytes(2, 2, 0x1234)},
                  {"grid", NumberedBytes(6, 5)},
                  {"hbd101", PictureBytes(2, 2, 0x2222)},
                  {"hgd316", PictureBytes(2, 2, 0x3333)},
                  {"broken", "\x05\x00"}});
    WriteArchive(f, "pic/menu2.mrg", {{"BOTH", PictureBytes(2, 2, 0x5678)}, {"later", PictureBytes(3, 3, 0x4444)}});
  }
  DataFolderFixture f;
};

}  // namespace

TEST_F(PictureCacheTest, NamesGiveStableIdsInArchiveOrder) {
  Tqo_CachePicDB cache("pic\\menu.mrg");
  const int32_t yu = cache.FindPicture("yu036");
  const int32_t both = cache.FindPicture("Both");
  const int32_t later = cache.FindPicture("LATER");
  EXPECT_GE(yu, 0);
  EXPECT_GE(later, 0);
  EXPECT_NE(yu, later);
  EXPECT_EQ(cache.FindPicture("YU036"), yu);
  EXPECT_EQ(cache.FindPicture("missing"), -1);
  EXPECT_EQ(cache.FindPicture(""), -1);
  // The first archive that holds a name wins.
  EXPECT_EQ(cache.FindPicture("both"), both);
  Tqo_PlainPic pic = Paper(3, 3);
  cache.DrawPicture(both, pic.View(), 0, 0, 0);
  EXPECT_EQ(pic.Pixel(1, 1), 0x1234);
  // Looking up loads nothing.
  EXPECT_EQ(cache.LoadCount(), 1);
  EXPECT_LT(cache.PictureCount(), kMaxUiPictures);
}

TEST_F(PictureCacheTest, NamesFoundNowhereAreRecordedOnceUntilCleared) {
  Tqo_CachePicDB cache("pic\\menu.mrg");
  // Creating the cache asks for the portrait table's pictures; this archive
  // has few of them.
  EXPECT_FALSE(cache.UnfoundNames().empty());
  EXPECT_EQ(cache.UnfoundNames().front(), "hbd001");
  cache.ClearUnfoundNames();
  EXPECT_EQ(cache.FindPicture("missing"), -1);
  EXPECT_GE(cache.FindPicture("yu036"), 0);
  EXPECT_EQ(cache.FindPicture("MISSING"), -1);
  EXPECT_EQ(cache.FindPicture("gone"), -1);
  EXPECT_EQ(cache.UnfoundNames(), (std::vector<std::string>{"missing", "gone"}));
  cache.ClearUnfoundNames();
  EXPECT_TRUE(cache.UnfoundNames().empty());
  EXPECT_EQ(cache.FindPicture("missing"), -1);
  EXPECT_EQ(cache.UnfoundNames(), std::vector<std::string>{"missing"});
  // The record is bounded however many names are asked.
  for (int i = 0; i < 1000; ++i) cache.FindPicture("absent" + std::to_string(i));
  EXPECT_EQ(cache.UnfoundNames().size(), 256u);
  EXPECT_EQ(cache.UnfoundNames().back(), "absent254");
}

TEST_F(PictureCacheTest, PicturesLoadOnFirstDrawAndNegativeIdsDrawNothing) {
  Tqo_CachePicDB cache("pic\\menu.mrg");
  const int32_t yu = cache.FindPicture("yu036");
  EXPECT_FALSE(cache.IsLoaded(yu));
  EXPECT_EQ(cache.LoadCount(), 0);

  Tqo_PlainPic pic = Paper(8, 8);
  for (int32_t bad : {-1, -5, cache.PictureCount(), 100000}) cache.DrawPicture(bad, pic.View(), 0, 0, 1);
  EXPECT_EQ(cache.LoadCount(), 0);
  EXPECT_EQ(pic.Pixel(0, 0), kCachePaper);

  cache.DrawPicture(yu, pic.View(), 2, 1, 1);
  cache.DrawPicture(yu, pic.View(), 2, 1, 1);
  EXPECT_EQ(cache.LoadCount(), 1);
  EXPECT_TRUE(cache.IsLoaded(yu));
  EXPECT_EQ(cache.LoadedPixels(), 12);
  EXPECT_EQ(pic.Pixel(2, 1), kCachePaper);  // key pixel left out with key flag 1
  EXPECT_EQ(pic.Pixel(3, 1), 0x0841);
  EXPECT_EQ(pic.Pixel(5, 3), 0x0841);
  EXPECT_EQ(pic.Pixel(6, 3), kCachePaper);
  cache.DrawPicture(yu, pic.View(), 2, 1, 0);
  EXPECT_EQ(pic.Pixel(2, 1), 0);  // copied opaque with key flag 0
}

TEST_F(PictureCacheTest, RectanglesScaledDrawsAndTheToPictureForms) {
  Tqo_CachePicDB cache("pic\\menu.mrg");
  const int32_t grid = cache.FindPicture("grid");

  Tqo_PlainPic pic = Paper(8, 8);
  cache.DrawPictureRect(grid, pic.View(), -1, 6, TRect{2, 1, 5, 4}, 1);  // clipped left and below
  EXPECT_EQ(pic.Pixel(0, 6), 104);
  EXPECT_EQ(pic.Pixel(1, 7), 205);
  EXPECT_EQ(pic.Pixel(2, 7), kCachePaper);

  Tqo_PlainPic target = Paper(8, 8);
  cache.DrawPictureRectToPic(grid, target, 1, 1, TRect{0, 0, 2, 2}, 1);
  cache.DrawPictureToPic(grid, target, 4, 4, 1);
  EXPECT_EQ(target.Pixel(1, 1), 1);
  EXPECT_EQ(target.Pixel(2, 2), 102);
  EXPECT_EQ(target.Pixel(3, 3), kCachePaper);
  EXPECT_EQ(target.Pixel(7, 7), 304);

  Tqo_PlainPic scaled = Paper(8, 8);
  cache.DrawPictureOnSurface(grid, scaled.View(), TRect{0, 0, 2, 2}, TRect{2, 2, 6, 6}, 1);
  EXPECT_EQ(scaled.Pixel(2, 2), 1);
  EXPECT_EQ(scaled.Pixel(3, 3), 1);
  EXPECT_EQ(scaled.Pixel(4, 3), 2);
  EXPECT_EQ(scaled.Pixel(5, 5), 102);
  EXPECT_EQ(scaled.Pixel(6, 6), kCachePaper);
}

TEST_F(PictureCacheTest, OpaqueTestsReadOnlyLoadedPictures) {
  Tqo_CachePicDB cache("pic\\menu.mrg");
  const int32_t yu = cache.FindPicture("yu036");
  EXPECT_FALSE(cache.IsOpaqueAt(yu, 1, 1));  // not loaded: not read for this
  EXPECT_EQ(cache.PixelAt(yu, 1, 1), 0);
  EXPECT_EQ(cache.LoadCount(), 0);

  Tqo_PlainPic pic = Paper(8, 8);
  cache.DrawPicture(yu, pic.View(), 0, 0, 1);
  EXPECT_TRUE(cache.IsOpaqueAt(yu, 1, 1));
  EXPECT_FALSE(cache.IsOpaqueAt(yu, 0, 0));  // the key pixel
  EXPECT_EQ(cache.PixelAt(yu, 3, 2), 0x0841);
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
    EXPECT_FALSE(cache.IsOpaqueAt(yu, x, y));
    EXPECT_EQ(cache.PixelAt(yu, x, y), 0);
  }
  EXPECT_FALSE(cache.IsOpaqueAt(-1, 0, 0));
}

TEST_F(PictureCacheTest, UpkeepEvictsPastTheBudgetAndDrawsReloadTransparently) {
  WriteArchive(
      f, "pic/budget.mrg",
      {{"a", PictureBytes(8, 8, 0xA000)}, {"b", PictureBytes(8, 8, 0xB000)}, {"c", PictureBytes(8, 8, 0xC000)}});
  SetCachePicPixelBudget(100);
  Tqo_CachePicDB cache("pic\\budget.mrg");
  SetCachePicPixelBudget(4'000'000);
  EXPECT_EQ(cache.PixelBudget(), 100);
  const int32_t a = cache.FindPicture("a"), b = cache.FindPicture("b"), c = cache.FindPicture("c");
  Tqo_PlainPic screen = Paper(20, 20);

  // Two pictures drawn in one frame stay, even past the budget.
  cache.DrawPicture(a, screen.View(), 0, 0, 1);
  cache.DrawPicture(b, screen.View(), 8, 0, 1);
  cache.Upkeep();
  EXPECT_EQ(cache.LoadedPixels(), 128);
  EXPECT_TRUE(cache.IsLoaded(a) && cache.IsLoaded(b));

  // Next frame only b and c: a, used longest ago, goes first and is enough.
  cache.DrawPicture(b, screen.View(), 8, 0, 1);
  cache.DrawPicture(c, screen.View(), 0, 8, 1);
  cache.Upkeep();
  EXPECT_FALSE(cache.IsLoaded(a));
  EXPECT_EQ(cache.LoadedPixels(), 128);  // b and c were both drawn this frame

  // A frame with c alone: b goes.
  cache.DrawPicture(c, screen.View(), 0, 8, 1);
  cache.Upkeep();
  EXPECT_FALSE(cache.IsLoaded(b));
  EXPECT_TRUE(cache.IsLoaded(c));
  EXPECT_EQ(cache.LoadedPixels(), 64);
  EXPECT_EQ(cache.LoadCount(), 3);

  // Drawing an evicted picture reads it again and draws it as before.
  screen.Fill(kCachePaper);
  cache.DrawPicture(a, screen.View(), 0, 0, 1);
  EXPECT_EQ(cache.LoadCount(), 4);
  EXPECT_EQ(screen.Pixel(1, 1), 0xA000);
  EXPECT_EQ(screen.Pixel(0, 0), kCachePaper);

  cache.Upkeep();
  EXPECT_FALSE(cache.IsLoaded(c));
  // Within the budget nothing goes, drawn or not.
  cache.Upkeep();
  cache.Upkeep();
  EXPECT_TRUE(cache.IsLoaded(a));
  EXPECT_EQ(cache.LoadedPixels(), 64);
}

TEST_F(PictureCacheTest, DamagedEntriesAreLoggedOnceAndDrawNothing) {
  Tqo_CachePicDB cache("pic\\menu.mrg");
  const int32_t broken = cache.FindPicture("broken");
  ASSERT_GE(broken, 0);
  Tqo_PlainPic pic = Paper(4, 4);
  cache.DrawPicture(broken, pic.View(), 0, 0, 1);
  cache.DrawPicture(broken, pic.View(), 0, 0, 1);
  EXPECT_EQ(cache.LoadCount(), 1);
  EXPECT_FALSE(cache.IsLoaded(broken));
  EXPECT_EQ(pic.Pixel(0, 0), kCachePaper);
  EXPECT_NE(f.ErrorLogText().find("broken"), std::string::npos);
}

TEST_F(PictureCacheTest, PortraitTable) {
  Tqo_CachePicDB cache("pic\\menu.mrg");
  EXPECT_EQ(cache.GaugePicture(0, 1, 1), cache.FindPicture("hbd101"));
  EXPECT_EQ(cache.GaugePicture(1, 3, 16), cache.FindPicture("hgd316"));
  EXPECT_EQ(cache.HeadPicture(1, 3, 16), cache.FindPicture("hgd316"));
  EXPECT_GE(cache.GaugePicture(0, 1, 1), 0);
  EXPECT_EQ(cache.GaugePicture(1, 1, 1), -1);
  for (auto [kind, style, part] : {std::tuple{2, 0, 1}, {-1, 0, 1}, {0, 5, 1}, {0, 0, 0}, {0, 0, 17}})
    EXPECT_EQ(cache.GaugePicture(kind, style, part), -1);
}

TEST_F(PictureCacheTest, IdsStopAtTheirLimit) {
  testkit::MrgWriter many;
  for (int i = 0; i <= kMaxUiPictures; ++i) many.Add("p" + std::to_string(i), "");
  ASSERT_TRUE(many.Write(f.File("pic/many.mrg")));
  Tqo_CachePicDB cache("pic\\many.mrg");
  for (int i = 0; i < kMaxUiPictures; ++i) ASSERT_EQ(cache.FindPicture("p" + std::to_string(i)), i);
  EXPECT_EQ(cache.FindPicture("p" + std::to_string(kMaxUiPictures)), -1);
  EXPECT_EQ(cache.FindPicture("p7"), 7);
  EXPECT_NE(f.ErrorLogText().find("UI picture cache full"), std::string::npos);
}

TEST_F(PictureCacheTest, FullScreenPicturesFromTwoArchives) {
  std::vector<uint8_t> red(800 * 600 * 3), blue(800 * 600 * 3);
  for (size_t i = 0; i < red.size(); i += 3) {
    red[i + 2] = 255;
    blue[i] = 255;
  }
  WriteArchive(f, "pic/newinfo.mrg", {{"n001_1", testkit::EncodeJpeg(800, 600, red)}, {"n002_1", "not a jpeg"}});
  WriteArchive(f, "pic/newinfo2.mrg", {{"n003_1s", testkit::EncodeJpeg(800, 600, blue)}});
  testing_support::ResetHeadlessHost();
  Tqo_CachePicDB cache("pic\\menu.mrg");
  EXPECT_EQ(cache.FindFullScreenPicture("N001_1"), 0);
  EXPECT_EQ(cache.FindFullScreenPicture("n003_1s"), 2);
  EXPECT_EQ(cache.FindFullScreenPicture("n009_1"), -1);

  Tqo_PlainPic screen = Paper(800, 600);
  cache.DrawFullScreenPicture(2, screen.View());
  cache.DrawFullScreenPicture(2, screen.View());
  EXPECT_EQ(cache.LoadCount(), 1);  // decoded once while the index stays
  EXPECT_NEAR(screen.Pixel(400, 300) & 31, 31, 1);
  EXPECT_LE(screen.Pixel(799, 599) >> 11, 1);
  cache.DrawFullScreenPicture(0, screen.View());
  EXPECT_EQ(cache.LoadCount(), 2);
  EXPECT_NEAR(screen.Pixel(0, 0) >> 11, 31, 1);

  // One that does not decode draws nothing and is not tried every frame.
  screen.Fill(kCachePaper);
  cache.DrawFullScreenPicture(1, screen.View());
  cache.DrawFullScreenPicture(1, screen.View());
  cache.DrawFullScreenPicture(-1, screen.View());
  cache.DrawFullScreenPicture(7, screen.View());
  EXPECT_EQ(cache.LoadCount(), 4);
  EXPECT_EQ(screen.Pixel(0, 0), kCachePaper);
}

TEST_F(PictureCacheTest, DraggedIconFromAPicture) {
  WriteArchive(f, "pic/menu3.mrg", {{"big", NumberedBytes(40, 40)}});
  Tqo_CachePicDB cache("pic\\menu.mrg");
  CreateDragIconPicture();
  DragIconPicture->Fill(0x7777);
  cache.DrawIcon36(cache.FindPicture("big"));
  EXPECT_EQ(DragIconPicture->Width(), 72);
  EXPECT_EQ(DragIconPicture->Pixel(0, 0), 1);
  EXPECT_EQ(DragIconPicture->Pixel(35, 35), 3536);
  EXPECT_EQ(DragIconPicture->Pixel(36, 0), 0);
  cache.DrawIcon36(-1);
  EXPECT_EQ(DragIconPicture->Pixel(0, 0), 0);
  SurfaceLifetime().End();
  cache.DrawIcon36(cache.FindPicture("big"));  // no picture: nothing to do
}

namespace {

int32_t TestItemNumber(int32_t itemId) {
  switch (itemId) {
    case 5: return 12;
    case 6: return 100000;  // beyond five digits
    case 7: return 13;      // no such icon
    case 8: return 40;      // only in the second icon archive
    case 9: return 41;
    default: return -1;
  }
}

class ItemPictureTest : public PictureCacheTest {
 protected:
  void SetUp() override {
    PictureCacheTest::SetUp();
    WriteArchive(f, "pic/items.mrg",
                 {{"jg00012", PictureBytes(36, 36, 0x0012)}, {"jg00041", PictureBytes(36, 36, 0x0041)}});
    WriteArchive(f, "pic/items2.mrg",
                 {{"jg00040", PictureBytes(36, 36, 0x0040)}, {"jg00041", PictureBytes(36, 36, 0x9999)}});
    WriteArchive(f, "pic/itempic.mrg", {{"jg00012", PictureBytes(120, 120, 0x1200)}});
    testing_support::ResetHeadlessHost();
    platform::host().FillBackBuffer(kCachePaper);
    SetItemPictureResolver(&TestItemNumber);
  }
  void TearDown() override { SetItemPictureResolver(nullptr); }
  static uint16_t Screen(int x, int y) {
    const platform::Surface16 s = platform::host().BackBuffer();
    return s.pixels[y * s.pitch + x];
  }
};

}  // namespace

TEST_F(ItemPictureTest, IconsByItemThroughTheResolver) {
  Tqo_DXSurItemDB items(40, 2, true);
  items.DrawIcon(10, 10, 1, 0, 5);  // before the archives are open: nothing
  EXPECT_EQ(Screen(11, 11), kCachePaper);
  items.OpenArchives();
  items.DrawIcon(10, 10, 1, 0, 5);
  EXPECT_EQ(Screen(10, 10), kCachePaper);  // key pixel
  EXPECT_EQ(Screen(11, 11), 0x0012);
  EXPECT_EQ(Screen(45, 45), 0x0012);
  EXPECT_EQ(Screen(46, 46), kCachePaper);
  items.DrawIcon(100, 10, 1, 0, 8);
  items.DrawIcon(200, 10, 1, 0, 9);
  EXPECT_EQ(Screen(101, 11), 0x0040);
  EXPECT_EQ(Screen(201, 11), 0x0041);  // the first icon archive wins
  EXPECT_EQ(items.LoadCount(), 3);

  // Unknown items, numbers beyond five digits and missing icons draw nothing;
  // a missing icon is looked for once.
  for (int32_t item : {1, 6, 7, 7}) items.DrawIcon(300, 10, 1, 0, item);
  EXPECT_EQ(Screen(301, 11), kCachePaper);
  EXPECT_EQ(items.LoadCount(), 4);
  EXPECT_NE(f.ErrorLogText().find("item icon jg00013 not found"), std::string::npos);
  SetItemPictureResolver(nullptr);
  items.DrawIcon(300, 10, 1, 0, 5);
  EXPECT_EQ(Screen(301, 11), kCachePaper);
}

TEST_F(ItemPictureTest, TheIconUsedLongestAgoGivesWay) {
  Tqo_DXSurItemDB items(40, 2, false);
  items.OpenArchives("pic\\items.mrg");
  EXPECT_EQ(items.IconSlots(), 2);
  EXPECT_EQ(items.SheetSlots(), 40);
  items.DrawIcon(0, 0, 1, 0, 5);
  items.DrawIcon(0, 0, 1, 0, 8);
  items.DrawIcon(0, 0, 1, 0, 5);
  EXPECT_EQ(items.LoadCount(), 2);
  items.DrawIcon(0, 0, 1, 0, 9);  // 8 goes
  items.DrawIcon(0, 0, 1, 0, 5);
  EXPECT_EQ(items.LoadCount(), 3);
  items.DrawIcon(0, 0, 1, 0, 8);  // read again
  EXPECT_EQ(items.LoadCount(), 4);
  EXPECT_EQ(Screen(1, 1), 0x0040);
}

TEST_F(ItemPictureTest, LargePicturesAndTheirParts) {
  Tqo_DXSurItemDB items(40, 100, false);
  items.OpenArchives();
  items.DrawItemPicture(50, 60, 5);
  items.DrawItemPicture(50, 60, 5);
  EXPECT_EQ(items.LoadCount(), 1);  // kept while it is the same item
  EXPECT_EQ(Screen(50, 60), kCachePaper);
  EXPECT_EQ(Screen(51, 60), 0x1200);
  EXPECT_EQ(Screen(169, 179), 0x1200);
  EXPECT_EQ(Screen(170, 179), kCachePaper);
  items.DrawItemPicture(300, 300, 8);  // no large picture
  EXPECT_EQ(Screen(301, 301), kCachePaper);

  Tqo_PlainPic loaded;
  EXPECT_FALSE(items.LoadItemPicture(8, loaded));
  EXPECT_TRUE(loaded.Empty());
  ASSERT_TRUE(items.LoadItemPicture(5, loaded));
  EXPECT_EQ(loaded.Width(), 120);
  items.DrawPicturePart(400, 400, TRect{0, 0, 3, 2}, loaded);
  EXPECT_EQ(Screen(400, 400), kCachePaper);  // keyed
  EXPECT_EQ(Screen(402, 401), 0x1200);
  EXPECT_EQ(Screen(403, 401), kCachePaper);
  EXPECT_EQ(Screen(402, 402), kCachePaper);
}

TEST_F(ItemPictureTest, GroundPicturesAnswerTheMouse) {
  CreateSharedPictures();
  WorkPicture->Fill(kCachePaper);
  Tqo_DXSurItemDB items(40, 100, false);
  items.OpenArchives();
  struct Case {
    int mouseX, mouseY;
    bool result;
  };
  const Case cases[] = {{105, 205, false}, {100, 200, true}, {99, 205, true}, {136, 205, true}, {135, 235, false}};
  for (const Case& c : cases)
    EXPECT_EQ(items.DrawGroundPictureTiles(100, 200, 1, 0, 5, c.mouseX, c.mouseY), c.result) << c.mouseX << " " << c.mouseY;
  EXPECT_EQ(WorkPicture->Pixel(100, 200), kCachePaper);
  EXPECT_EQ(WorkPicture->Pixel(101, 200), 0x0012);
  // Drawn opaque, its key pixel is under the mouse too.
  EXPECT_FALSE(items.DrawGroundPicture(100, 200, 0, 0, 5, 100, 200));
  EXPECT_TRUE(items.DrawGroundPicture(100, 200, 1, 0, 1, 105, 205));  // nothing drawn

  WorkPicture->Fill(kCachePaper);
  items.DrawGroundPictureAtMouse(418, 318, 0, 5);
  EXPECT_EQ(WorkPicture->Pixel(400, 300), kCachePaper);
  EXPECT_EQ(WorkPicture->Pixel(401, 300), 0x0012);
  EXPECT_EQ(WorkPicture->Pixel(435, 335), 0x0012);
  EXPECT_EQ(WorkPicture->Pixel(436, 335), kCachePaper);
  FreeGlobal(&WorkPicture);
  FreeGlobal(&LightMap);
}

TEST_F(ItemPictureTest, DraggedItemIcon) {
  CreateDragIconPicture();
  Tqo_DXSurItemDB items(40, 100, false);
  items.OpenArchives();
  items.SetDragIcon(8, 0);
  EXPECT_EQ(DragIconPicture->Pixel(0, 0), 0);
  EXPECT_EQ(DragIconPicture->Pixel(35, 35), 0x0040);
  EXPECT_EQ(DragIconPicture->Pixel(36, 35), 0);
  items.SetDragIcon(7, 0);
  EXPECT_EQ(DragIconPicture->Pixel(35, 35), 0);
  SurfaceLifetime().End();
}
