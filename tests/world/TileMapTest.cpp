// The tile map: loading the record with its aliases, sea mask and sheets;
// the ground painted through the tile cache with blended edges, cliffs and
// water frames; walk, ship, terrain and safe-spot queries; damaged input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "platform/headless/HeadlessHost.h"
#include "scene/TZil_Draw.h"
#include "support/TestSupport.h"
#include "testkit/LzssEncoder.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/TileMapWriter.h"
#include "world/map/TMapDrawSink.h"

namespace {

using testkit::MrgWriter;
using testkit::TileMapRecord;

struct Colour {
  int R, G, B;
};
constexpr Colour kDirt{200, 40, 40};      // "Dirt1" of the sheet archives (code 0)
constexpr Colour kFallback{250, 250, 0};  // "Dirt1" of "pic\Zil_J.mrg"
constexpr Colour kGrass{0, 200, 0};       // code 44
constexpr Colour kRoad{40, 40, 220};      // code 20
constexpr Colour kWater[6] = {{0, 0, 250}, {0, 250, 250}, {250, 0, 250}, {120, 120, 250}, {250, 120, 0}, {120, 250, 120}};
constexpr uint16_t kCliffColour = 0x8410;

std::string TileSheet(Colour c) {
  return testkit::SolidSheet(static_cast<uint8_t>(c.B), static_cast<uint8_t>(c.G), static_cast<uint8_t>(c.R));
}

bool Near(uint16_t p, Colour c) {
  const int r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
  return std::abs(r - c.R) < 16 && std::abs(g - c.G) < 16 && std::abs(b - c.B) < 16;
}

// A paletted picture of one colour in `rect` of a w x h picture, 0 elsewhere.
std::string Picture(int w, int h, TRect rect, uint16_t colour) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) px[static_cast<size_t>(y * w + x)] = colour;
  return testkit::EncodeMem8bit(w, h, 0, 0, px);
}

// The archives every test starts from. The JPEG sheets and the large
// paletted pictures are slow to encode, so they are made once per process;
// each test copies them and adds its own entries to the copies.
struct StartingArchives {
  MrgWriter sheets, j4, com, com4, com5, fallback;
};

const StartingArchives& TileMapStartingArchives() {
  static const StartingArchives start = [] {
    StartingArchives a;
    a.sheets.Add("Dirt1", TileSheet(kDirt));
    a.sheets.Add("Grass1", TileSheet(kGrass));
    a.sheets.Add("Road1", TileSheet(kRoad));
    for (int i = 0; i < 6; ++i) {
      a.sheets.Add("Water" + std::to_string(i + 1), TileSheet(kWater[i]));
      a.j4.Add("water" + std::to_string(i + 7), TileSheet(kWater[5 - i]));
    }
    // Mask3: only cell (column 2, row 3) has white, in its left half.
    a.com5.Add("Mask3", Picture(4 * 48, 8 * 48, TRect{96, 144, 96 + 24, 192}, 0xFFFF));
    a.com5.Add("MazRoad", Picture(144, 816, TRect{0, 0, 48, 48}, 0x1111));
    // Mt1: kind 1, variant 0 coloured over its full 240 rows.
    a.com.Add("Mt1", Picture(432, 2108, TRect{0, 0, 144, 240}, kCliffColour));
    a.com.Add("Coast", Picture(432, 2976, TRect{0, 0, 48, 48}, 0x07E0));
    a.com4.Add("Coast2", Picture(432, 2976, TRect{0, 0, 48, 48}, 0xF800));
    a.fallback.Add("Dirt1", TileSheet(kFallback));
    return a;
  }();
  return start;
}

class TileMapTest : public ::testing::Test {
 protected:
  TileMapTest() {
    testing_support::ResetHeadlessHost();
    SetDataFolders(dir.Path());
    const StartingArchives& start = TileMapStartingArchives();
    sheets = start.sheets;
    j4 = start.j4;
    com = start.com;
    com4 = start.com4;
    com5 = start.com5;
    EXPECT_TRUE(start.fallback.Write(dir.File("pic\\Zil_J.mrg")));
  }
  ~TileMapTest() override {
    ProductionDrawSink().SetTarget(nullptr);
    EndAllLifetimes();
  }

  // Writes the archives and creates the renderer.
  TZil_Draw& Create() {
    EXPECT_TRUE(sheets.Write(dir.File("pic\\Zil_J5.mrg")));
    EXPECT_TRUE(j4.Write(dir.File("pic\\Zil_J4.mrg")));
    EXPECT_TRUE(com.Write(dir.File("pic\\Zil_Com.mrg")));
    EXPECT_TRUE(com4.Write(dir.File("pic\\Zil_Com4.mrg")));
    EXPECT_TRUE(com5.Write(dir.File("pic\\Zil_Com5.mrg")));
    EXPECT_TRUE(maps15.Write(dir.File("pic\\MapMrg15.mrg")));
    EXPECT_TRUE(maps5.Write(dir.File("pic\\MapMrg5.mrg")));
    EXPECT_TRUE(sea.Write(dir.File("dat\\SeaBK.mrg")));
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    return *Zil_Draw;
  }
  // A map of one ground code.
  static TileMapRecord Plain(int w, int h, uint8_t code) {
    TileMapRecord m(w, h);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) m.Cell(x, y, 0) = code;
    return m;
  }
  const Tqo_PlainPic& Draw(int32_t x, int32_t y) {
    ProductionDrawSink().SetTarget(&screen);
    Zil_Draw->DrawGround(x, y);
    return screen;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& b : platform::headless().MessageBoxes()) out.push_back(b.text);
    return out;
  }

  testing_support::TempDir dir;
  MrgWriter sheets, j4, com, com4, com5, maps15, maps5, sea;
  Tqo_PlainPic screen{800, 600};
};

}  // namespace

// --- Loading ---------------------------------------------------------------------------

TEST_F(TileMapTest, AliasesPickTheRecordSeaMaskAndSheets) {
  TileMapRecord m9114 = Plain(5, 4, 44);
  maps15.Add("9114", m9114.Pack());
  maps5.Add("9501", Plain(7, 3, 20).Pack());
  std::string mask(38400, '\0');
  mask[480] = 2;  // tile (9, 0)
  sea.Add("9114", mask);
  TileMapRecord seaMap = Plain(4, 4, 80);
  seaMap.Cell(1, 1, 0) = 90;
  maps15.Add("9805", seaMap.Pack());
  TZil_Draw& d = Create();

  d.LoadTileMap(9115);
  EXPECT_EQ(d.MapName, "9114");
  EXPECT_EQ(d.Width, 5);
  EXPECT_EQ(d.IsShipBlockedAt(9 * 48, 0), 1);
  EXPECT_EQ(d.IsShipBlockedAt(8 * 48, 0), 0);
  EXPECT_EQ(d.SheetsDecoded, 1);  // Grass1; the fallback the renderer decoded when made is taken as it is
  EXPECT_TRUE(Near(d.GroundSheetOf(44, 0)->Pixel(5, 5), kGrass));
  EXPECT_FALSE(d.SeaMap);

  d.LoadTileMap(9512);  // found in the last map archive
  EXPECT_EQ(d.MapName, "9501");
  EXPECT_EQ(d.Width, 7);
  EXPECT_EQ(d.IsShipBlockedAt(9 * 48, 0), 0);  // the sea mask of 9512: none
  EXPECT_TRUE(Near(d.GroundSheetOf(20, 0)->Pixel(0, 0), kRoad));

  // A sea map: "water7" to "water12" in place of "Water1" to "Water6".
  d.LoadTileMap(9805);
  EXPECT_TRUE(d.SeaMap);
  EXPECT_FALSE(d.MazeMap);
  EXPECT_EQ(d.SheetsDecoded, 6);  // the fallback of the load before is taken as it is
  for (int f = 0; f < 3; ++f) {
    EXPECT_TRUE(Near(d.GroundSheetOf(80, f)->Pixel(1, 1), kWater[5 - f])) << f;
    EXPECT_TRUE(Near(d.GroundSheetOf(90, f)->Pixel(1, 1), kWater[2 - f])) << f;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TileMapTest, OnlyTheUsedTexturesAreDecoded) {
  maps15.Add("1000", Plain(3, 3, 0).Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_EQ(d.SheetsDecoded, 1);  // "Dirt1" of the sheets; the fallback was decoded when the renderer was made
  EXPECT_EQ(d.SheetCount, 1);
  EXPECT_TRUE(Near(d.GroundSheetOf(0, 0)->Pixel(3, 3), kDirt));
  // A texture the map does not use takes the fallback.
  EXPECT_TRUE(Near(d.GroundSheetOf(44, 0)->Pixel(3, 3), kFallback));
}

TEST_F(TileMapTest, ObjectSlotsAndViewReset) {
  const struct {
    int32_t kind, slot;
  } slots[] = {{0, 0},       {999, 999},   {1000, 500},  {2000, 700},   {2200, 750},  {2400, 800},
               {2600, 850},  {3000, 900},  {3200, 950},  {5839, 3589},  {9990, 3590}, {9999, 3599},
               {6000, -1},   {-1, -1},     {5840, -1},   {9989, -1}};
  for (const auto& s : slots) EXPECT_EQ(TZil_Draw::MapObjectSlot(s.kind), s.slot) << s.kind;

  TZil_Draw& d = Create();
  EXPECT_EQ(d.VisibleColumns, 18);  // offsets 0 at creation
  EXPECT_EQ(d.VisibleRows, 12);
  d.LoadTileMap("7");  // offsets -16 since the last reset
  EXPECT_EQ(d.VisibleColumns, 19);
  EXPECT_EQ(d.VisibleRows, 13);
}

TEST_F(TileMapTest, TheObjectCatalogueFillsTheHoldersAndSkipsBadRecords) {
  std::string positions, pak;
  testkit::EncodeCatalogue({{3300, "TreeOfTheOldTempleGate.bmp", 96, 144, 10, 20, 4, -2},
                            {6000, "NoSlot.bmp"},
                            {9990, "Well.x.bmp", 48, 48, 0, 0}},
                           positions, pak);
  // A record whose offset lies past the pack, and one with a name longer
  // than its field.
  positions += std::string("\x05\x00\x00\x00\xFF\xFF\x00\x00", 8);
  std::string longName = std::string(1, '\xC8') + std::string(130, 'a');
  positions += std::string("\x06\x00\x00\x00", 4) + std::string{static_cast<char>(pak.size() & 0xFF),
                                                                 static_cast<char>(pak.size() >> 8), 0, 0};
  pak += longName;
  dir.Write("pic\\Comt2.Pos", positions);
  dir.Write("pic\\S02.pak", pak);
  TZil_Draw& d = Create();
  const TZil_Com& tree = d.Holders[3300 - 2250];
  EXPECT_EQ(tree.Id, 3300);
  EXPECT_EQ(tree.Name, "TreeOfTheOldTempleGa");  // before the dot, cut to 20
  EXPECT_EQ(tree.Width, 96);
  EXPECT_EQ(tree.Height, 144);
  EXPECT_EQ(tree.AnchorY, 20);
  EXPECT_EQ(tree.FrameCount, 4);
  EXPECT_EQ(tree.FrameDelay, -2);
  EXPECT_EQ(tree.SourceRect, (std::array<int32_t, 4>{0, 0, 96, 144}));
  EXPECT_EQ(d.Holders[3590].Name, "Well");
  EXPECT_EQ(d.Holders[5].Id, -1);
  EXPECT_EQ(d.Holders[6].Id, -1);
}

TEST_F(TileMapTest, ReloadingTheMapFilesReadsThemAsANewRendererWould) {
  std::string positions, pak;
  testkit::EncodeCatalogue({{3300, "Tree.bmp", 96, 144, 10, 20, 4, -2}, {9990, "Well.bmp", 48, 48, 0, 0}}, positions, pak);
  dir.Write("pic\\Comt2.Pos", positions);
  dir.Write("pic\\S02.pak", pak);
  maps15.Add("1000", Plain(3, 3, 0).Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  ASSERT_EQ(d.Width, 3);
  ASSERT_EQ(d.Holders[3300 - 2250].Id, 3300);
  // New files: another map under the same name, another sea mask and a
  // catalogue without the tree.
  maps15 = MrgWriter();
  maps15.Add("1000", Plain(5, 4, 44).Pack());
  EXPECT_TRUE(maps15.Write(dir.File("pic\\MapMrg15.mrg")));
  sea = MrgWriter();
  sea.Add("1000", std::string(1, '\x01'));
  EXPECT_TRUE(sea.Write(dir.File("dat\\SeaBK.mrg")));
  positions.clear();
  pak.clear();
  testkit::EncodeCatalogue({{1000, "Rock.bmp", 32, 32, 1, 2}}, positions, pak);
  dir.Write("pic\\Comt2.Pos", positions);
  dir.Write("pic\\S02.pak", pak);

  d.ReloadMapFiles();
  d.LoadTileMap("1000");
  EXPECT_EQ(d.Width, 5);
  EXPECT_EQ(d.Height, 4);
  EXPECT_EQ(d.IsShipBlockedAt(0, 0), 1);
  TZil_Draw fresh;
  fresh.LoadTileMap("1000");
  for (size_t i = 0; i < d.Holders.size(); ++i) ASSERT_EQ(d.Holders[i], fresh.Holders[i]) << i;
  EXPECT_EQ(d.Holders[500].Name, "Rock");
  EXPECT_EQ(d.CacheKinds, fresh.CacheKinds);
  EXPECT_EQ(d.NextCacheSlot(), fresh.NextCacheSlot());
  EXPECT_EQ(d.WalkBitmap(), fresh.WalkBitmap());
  EXPECT_EQ(d.SeaMask(), fresh.SeaMask());
  // The sheets of the new map, each as the new renderer decoded it.
  EXPECT_EQ(d.SheetsDecoded, fresh.SheetsDecoded);
  EXPECT_EQ(d.SheetCount, fresh.SheetCount);
  EXPECT_EQ(d.TextureSheet, fresh.TextureSheet);
  for (int32_t code : {0, 44}) {
    const Tqo_PlainPic &a = *d.GroundSheetOf(code, 0), &b = *fresh.GroundSheetOf(code, 0);
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); y += 7)
      for (int x = 0; x < a.Width(); x += 5) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << code << " " << x << " " << y;
  }
  EXPECT_TRUE(Near(d.GroundSheetOf(44, 0)->Pixel(3, 3), kGrass));
}

TEST_F(TileMapTest, ASheetPictureOfAnEarlierLoadIsDecodedAgainWhole) {
  // The first map uses two sheets, the second one: the second load's sheet
  // is decoded into a picture of the first load and reads as a new one; the
  // fallback is kept.
  TileMapRecord two = Plain(2, 1, 0);
  two.Cell(1, 0, 0) = 44;
  maps15.Add("1000", two.Pack());
  maps15.Add("2000", Plain(2, 2, 20).Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  d.LoadTileMap("2000");
  EXPECT_EQ(d.SheetCount, 1);
  EXPECT_EQ(d.SheetsDecoded, 1);  // "Road1"; the fallback is taken as the first load left it
  EXPECT_TRUE(Near(d.GroundSheetOf(20, 0)->Pixel(3, 3), kRoad));
  EXPECT_TRUE(Near(d.GroundSheetOf(44, 0)->Pixel(3, 3), kFallback));
  d.FreeGroundSheets();
  EXPECT_EQ(d.GroundSheetOf(20, 0), nullptr);
}

TEST_F(TileMapTest, ASheetTheLoadBeforeHeldIsTakenAsItIsAndAMissingOneStaysBlack) {
  // "Grass2" (code 48) is in no sheet archive: a black sheet.
  TileMapRecord m = Plain(3, 1, 44);
  m.Cell(1, 0, 0) = 48;
  maps15.Add("1000", m.Pack());
  maps15.Add("2000", Plain(2, 2, 48).Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_EQ(d.SheetsDecoded, 1);  // Grass1; the fallback was decoded when the renderer was made
  d.LoadTileMap("1000");
  EXPECT_EQ(d.SheetsDecoded, 0);
  EXPECT_EQ(d.SheetCount, 2);
  EXPECT_TRUE(Near(d.GroundSheetOf(44, 0)->Pixel(3, 3), kGrass));
  EXPECT_TRUE(Near(d.GroundSheetOf(1, 0)->Pixel(3, 3), kFallback));
  // A texture with no sheet reads black at the sheet's size, whatever the
  // load before held.
  d.LoadTileMap("2000");
  EXPECT_EQ(d.SheetsDecoded, 0);
  const Tqo_PlainPic& black = *d.GroundSheetOf(48, 0);
  ASSERT_EQ(black.Width(), TZil_Draw::kSheetWidth);
  ASSERT_EQ(black.Height(), TZil_Draw::kSheetHeight);
  for (int y = 0; y < black.Height(); y += 3)
    for (int x = 0; x < black.Width(); x += 3) ASSERT_EQ(black.Pixel(x, y), 0) << x << " " << y;
  // Freed: the next load decodes again, the fallback too.
  d.FreeGroundSheets();
  d.LoadTileMap("1000");
  EXPECT_EQ(d.SheetsDecoded, 2);
  EXPECT_TRUE(Near(d.GroundSheetOf(44, 0)->Pixel(3, 3), kGrass));
}

// --- Ground ----------------------------------------------------------------------------

TEST_F(TileMapTest, AHigherKindSpillsThroughItsMaskCellOntoTheLowerOne) {
  TileMapRecord m = Plain(3, 2, 0);
  m.Cell(1, 0, 0) = 44;
  m.Cell(1, 0, 1) = 2;  // its blend column
  maps15.Add("1000", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  const Tqo_PlainPic& s = Draw(0, 0);
  // Tile (0, 0): the neighbour on its right (n = 4) uses mask row 3 of
  // column 2, white in its left half.
  EXPECT_TRUE(Near(s.Pixel(5, 5), kGrass));
  EXPECT_TRUE(Near(s.Pixel(23, 40), kGrass));
  EXPECT_TRUE(Near(s.Pixel(30, 5), kDirt));
  // The grass tile itself stays unblended; (2, 0) sees the grass on its
  // left (n = 3, row 4: black), so keeps its own ground.
  for (int x = 48; x < 96; x += 7) EXPECT_TRUE(Near(s.Pixel(x, 20), kGrass)) << x;
  EXPECT_TRUE(Near(s.Pixel(100, 20), kDirt));
  // Outside the map the ground is code 0 too.
  EXPECT_TRUE(Near(s.Pixel(200, 200), kDirt));
}

TEST_F(TileMapTest, WaterOnlySpillsOntoWater) {
  TileMapRecord m = Plain(2, 1, 0);
  m.Cell(1, 0, 0) = 80;
  m.Cell(1, 0, 1) = 2;
  maps15.Add("1000", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_TRUE(Near(Draw(0, 0).Pixel(5, 5), kDirt));
}

TEST_F(TileMapTest, ACodeOutsideTheTablePaintsWithTheFallbackSheet) {
  maps15.Add("1000", Plain(2, 2, 200).Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_EQ(TZil_Draw::GroundKindIndex(200), -1);
  EXPECT_TRUE(Near(Draw(0, 0).Pixel(10, 10), kFallback));
}

TEST_F(TileMapTest, CliffKindOneIsTallWhenNothingOrKindFiveLiesTwoRowsBelow) {
  const struct {
    const char* what;
    uint8_t below;
    bool tall;
  } cases[] = {{"nothing", 0, true}, {"kind 5", 16, true}, {"kind 2", 7, false}, {"kind 3", 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    maps15 = MrgWriter();
    TileMapRecord m = Plain(8, 8, 44);
    m.Cell(3, 1, 3) = 4;  // kind 1, variant 0
    m.Cell(3, 3, 3) = c.below;
    maps15.Add("1000", m.Pack());
    TZil_Draw& d = Create();
    d.LoadTileMap("1000");
    const Tqo_PlainPic& s = Draw(0, 0);
    // Drawn at (sx - 48, sy) = (96, 48).
    EXPECT_EQ(s.Pixel(100, 50), kCliffColour);
    EXPECT_EQ(s.Pixel(100, 48 + 143), kCliffColour);
    EXPECT_EQ(s.Pixel(100, 48 + 200) == kCliffColour, c.tall);
    EXPECT_TRUE(Near(s.Pixel(90, 50), kGrass));
    FreeGlobal(&Zil_Draw);
  }
}

TEST_F(TileMapTest, CoastPiecesComeFromTheSheetOfTheMapKind) {
  TileMapRecord m = Plain(4, 4, 44);
  m.Cell(1, 1, 4) = 4;  // kind 1, variant 0: (0, 0, 144, 144) at (sx, sy)
  maps15.Add("1000", m.Pack());
  maps15.Add("9805", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_EQ(Draw(0, 0).Pixel(50, 50), 0x07E0);
  d.LoadTileMap("9805");
  EXPECT_EQ(Draw(0, 0).Pixel(50, 50), 0xF800);
  EXPECT_TRUE(Near(Draw(0, 0).Pixel(100, 100), kGrass));
}

TEST_F(TileMapTest, WaterFramesFollowTheCounterOrTheClockOnTheSea) {
  testing_support::ScopedFakeClock clock;
  maps15.Add("1000", Plain(20, 20, 80).Pack());
  maps15.Add("9805", Plain(20, 20, 80).Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  for (int i = 0; i < 45; ++i) {
    Draw(0, 0);
    EXPECT_EQ(d.WaterFrame, (i % 20) / 7) << i;
    EXPECT_TRUE(Near(screen.Pixel(20, 20), kWater[d.WaterFrame])) << i;
  }
  d.LoadTileMap("9805");
  Draw(0, 0);
  const int32_t first = d.WaterFrame;
  clock->Advance(1200);
  Draw(0, 0);
  EXPECT_EQ(d.WaterFrame, first);
  clock->Advance(1);
  Draw(0, 0);
  EXPECT_EQ(d.WaterFrame, (first + 1) % 3);
  clock->Advance(1201);
  Draw(0, 0);
  EXPECT_EQ(d.WaterFrame, (first + 2) % 3);
}

TEST_F(TileMapTest, TheCachePaintsATileOnceAndAScrollPaintsOnlyTheNewRowOrColumn) {
  TileMapRecord m = Plain(100, 100, 44);
  m.Cell(29, 15, 2) = 1;  // no ground: never painted
  maps15.Add("1000", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  const struct {
    const char* what;
    int32_t x, y;
    int64_t paints;
  } steps[] = {
      {"first frame", 480, 480, 18 * 13},  // the no-ground tile lies outside
      {"steady", 480, 480, 0},
      {"a few pixels", 490, 500, 0},
      {"one column right", 528, 500, 13},
      {"one row down", 528, 548, 18},
      {"onto the no-ground tile's column", 576, 548, 12},
      {"left again: the column the cache's margin kept", 528, 548, 0},
      {"one more left", 480, 548, 13},
  };
  for (const auto& s : steps) {
    const int64_t before = d.TilesPainted;
    Draw(s.x, s.y);
    EXPECT_EQ(d.TilesPainted - before, s.paints) << s.what;
  }
  // After a load the whole view is painted again.
  d.LoadTileMap("1000");
  const int64_t before = d.TilesPainted;
  Draw(576, 548);
  EXPECT_EQ(d.TilesPainted - before, 18 * 13 - 1);
}

TEST_F(TileMapTest, MazeMapsRepaintEveryFrameAndScrollTheirGround) {
  TileMapRecord m = Plain(30, 30, 2);
  m.StepX = 1;
  m.StepY = 1;
  maps15.Add("9130", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("9130");
  EXPECT_TRUE(d.MazeMap);
  for (int i = 1; i <= 12; ++i) {
    const int64_t before = d.TilesPainted;
    Draw(0, 0);
    EXPECT_EQ(d.TilesPainted - before, 18 * 13);
  }
  // Two steps of 6 frames: the offsets fell by one twice, from 0 wrapping.
  EXPECT_EQ(d.ScrollOffsetX, 430);
  EXPECT_EQ(d.ScrollOffsetY, 334);
  int32_t x = 0, y = 0;
  d.GroundSourceOrigin(10, 8, 2, x, y);
  EXPECT_EQ(x, (1 * 48 + 430) % 432);
  EXPECT_EQ(y, (1 * 48 + 334) % 336);
  d.GroundSourceOrigin(10, 8, 44, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(TileMapTest, NoMapDrawsTheFlatFieldAndReturnsNoObjects) {
  TZil_Draw& d = Create();
  d.LoadTileMap("4321");  // in no archive
  EXPECT_EQ(d.Width, 0);
  screen.Fill(0x1234);
  const Tqo_PlainPic& s = Draw(10, 10);
  EXPECT_EQ(s.Pixel(400, 300), 0x4A67);
  EXPECT_EQ(s.Pixel(38, 300), 0x5AE9);  // the grid line of map x 48
  EXPECT_TRUE(d.DrawGround(0, 0).empty());
  EXPECT_TRUE(d.IsCellBlocked(0, 0));
}

TEST_F(TileMapTest, BeforeAnyMapEveryWalkCellIsBlockedAndEveryGridCellReadsZero) {
  TZil_Draw& d = Create();
  EXPECT_EQ(d.WalkBitmap(), std::vector<uint8_t>(TZil_Draw::kWalkBytes, 0xFF));
  d.Width = 4;  // a grid set up by hand, as tests and tools do
  d.Height = 3;
  EXPECT_EQ(d.CellByte(3, 2, 4), 0);
  d.ResetView();
  d.SetCellByte(3, 2, 4, 7);
  EXPECT_EQ(d.CellByte(3, 2, 4), 7);
  EXPECT_EQ(d.CellByte(2, 2, 4), 0);
  d.ResetView();  // clears the map's cells
  EXPECT_EQ(d.CellByte(3, 2, 4), 0);
}

// The walk bitmap is made when first written; before that, and after an
// empty map, every cell reads blocked, and a cell written opens only itself.
// Without a catalogue no holder is made; a catalogue read makes them, and a
// reload without one leaves them made but every one fresh again.
TEST_F(TileMapTest, TheHoldersAreMadeWhenTheCatalogueFirstFillsOne) {
  TZil_Draw& d = Create();
  EXPECT_FALSE(d.Holders.Owned());
  EXPECT_EQ(d.Holders[3300 - 2250], TZil_Com{});
  std::string positions, pak;
  testkit::EncodeCatalogue({{3300, "Tree.bmp", 96, 144, 10, 20}}, positions, pak);
  dir.Write("pic\\Comt2.Pos", positions);
  dir.Write("pic\\S02.pak", pak);
  d.ReloadMapFiles();
  EXPECT_TRUE(d.Holders.Owned());
  EXPECT_EQ(d.Holders[3300 - 2250].Id, 3300);
  dir.Write("pic\\Comt2.Pos", "");
  d.ReloadMapFiles();
  TZil_Draw other;
  EXPECT_FALSE(other.Holders.Owned());
  EXPECT_TRUE(d.Holders == other.Holders);
}

TEST_F(TileMapTest, TheWalkBitmapIsMadeWhenFirstWritten) {
  TZil_Draw& d = Create();
  d.LoadTileMap("4321");  // in no archive: an empty map pads nothing
  EXPECT_EQ(d.WalkBitmap(), std::vector<uint8_t>(TZil_Draw::kWalkBytes, 0xFF));
  EXPECT_TRUE(d.IsCellBlocked(0, 0));
  d.Width = 2;
  d.Height = 2;
  d.SetWalkCell(16, 32, false);  // cell (1, 2)
  EXPECT_FALSE(d.IsCellBlocked(1, 2));
  EXPECT_TRUE(d.IsCellBlocked(0, 2));
  std::vector<uint8_t> expected(TZil_Draw::kWalkBytes, 0xFF);
  expected[2] = 0xBF;
  EXPECT_EQ(d.WalkBitmap(), expected);
  d.LoadTileMap("4321");  // a made bitmap is padded whole again
  EXPECT_EQ(d.WalkBitmap(), std::vector<uint8_t>(TZil_Draw::kWalkBytes, 0xFF));
  TZil_Draw other;  // another world still reads every cell blocked
  EXPECT_EQ(other.WalkBitmap(), std::vector<uint8_t>(TZil_Draw::kWalkBytes, 0xFF));
  EXPECT_TRUE(other.IsCellBlocked(1, 2));
}

// --- Walk, ships, terrain, safe spots --------------------------------------------------

TEST_F(TileMapTest, WalkCellsAndShipTilesReadTheirBits) {
  TileMapRecord m = Plain(10, 6, 44);
  m.Walk[1441] = 0x40;  // bit 6 of byte 1441: walk cell (9, 0)
  m.SetWalk(29, 17);    // the last cell of the map
  maps15.Add("1000", m.Pack());
  std::string mask(38400, '\0');
  mask[480] = 0x02;  // tile (9, 0)
  sea.Add("1000", mask);
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_TRUE(d.IsCellBlocked(9, 0));
  EXPECT_FALSE(d.IsCellBlocked(8, 0));
  EXPECT_FALSE(d.IsCellBlocked(10, 0));
  EXPECT_TRUE(d.IsCellBlocked(29, 17));
  EXPECT_FALSE(d.IsCellBlocked(28, 17));
  for (auto [x, y] : {std::pair{-1, 0}, {30, 0}, {31, 5}, {0, 18}, {0, -1}, {1927, 0}, {1928, 0}, {0, 1440}, {0, 1441},
                      {INT32_MAX, 0}, {0, INT32_MIN}})
    EXPECT_TRUE(d.IsCellBlocked(x, y)) << x << "," << y;
  d.SetWalkCell(8 * 16 + 5, 15, true);
  EXPECT_TRUE(d.IsCellBlocked(8, 0));
  d.SetWalkCell(9 * 16, 0, false);
  EXPECT_FALSE(d.IsCellBlocked(9, 0));
  const std::vector<uint8_t> before = d.WalkBitmap();
  d.SetWalkCell(30 * 16, 0, true);  // outside: left alone
  d.SetWalkCell(31 * 16, 0, false);
  d.SetWalkCell(0, 18 * 16, false);
  EXPECT_EQ(d.WalkBitmap(), before);
  EXPECT_TRUE(d.IsCellBlocked(31, 0));
  EXPECT_TRUE(d.IsCellBlocked(0, 18));

  EXPECT_EQ(d.IsShipBlockedAt(9 * 48 + 47, 47), 1);
  EXPECT_EQ(d.IsShipBlockedAt(9 * 48 - 1, 0), 0);
  EXPECT_EQ(d.IsShipBlockedAt(-1, 100), 1);
  EXPECT_EQ(d.IsShipBlockedAt(47, 47), 0);
  EXPECT_EQ(d.IsShipBlockedAt(640 * 48, 0), 1);  // beyond the mask
  EXPECT_EQ(d.IsShipBlockedAt(0, 480 * 48), 1);
}

TEST_F(TileMapTest, TheFixedPatchesOpenCellsOfMap1000) {
  TileMapRecord m(220, 60);
  for (auto [x, y] : {std::pair{9624, 2011}, {9305, 2200}}) m.SetWalk(x / 16, y / 16);
  m.SetWalk(10, 10);
  maps15.Add("1000", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("6457");  // reaches the record of 1000
  EXPECT_EQ(d.MapName, "1000");
  EXPECT_FALSE(d.IsCellBlocked(9624 / 16, 2011 / 16));
  EXPECT_FALSE(d.IsCellBlocked(9305 / 16, 2200 / 16));
  EXPECT_TRUE(d.IsCellBlocked(10, 10));
}

TEST_F(TileMapTest, BattleTerrainByLandmarksWaterCliffsAndGround) {
  TileMapRecord grass = Plain(120, 40, 44);
  grass.Lists[0].push_back({3300, 102, 11});
  TileMapRecord mixed = Plain(40, 40, 44);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 40; ++y)
      if ((x + y) % 2) mixed.Cell(x, y, 0) = 0;
  TileMapRecord wet = Plain(40, 40, 0);
  for (int x = 18; x <= 21; ++x)
    for (int y = 18; y <= 21; ++y) wet.Cell(x, y, 0) = (x + y) % 2 ? 80 : 90;
  wet.Cell(22, 22, 3) = 4;
  wet.Cell(30, 30, 3) = 4;
  wet.Cell(30, 31, 3) = 4;
  maps15.Add("1", grass.Pack());
  maps15.Add("2", mixed.Pack());
  maps15.Add("3", wet.Pack());
  TZil_Draw& d = Create();
  EXPECT_EQ(d.BattleTerrain, 10000);
  d.LoadTileMap("1");
  d.BattleTerrainAt(20 * 48, 20 * 48, 5);
  EXPECT_EQ(d.BattleTerrain, 11002);
  // The landmark one tile away from tile 101 counts; from tile 100 not.
  d.BattleTerrainAt(4800, 10 * 48, 1);
  EXPECT_EQ(d.BattleTerrain, 10002);
  d.BattleTerrainAt(4801, 10 * 48, 1);
  EXPECT_EQ(d.BattleTerrain, 10314);
  d.BattleTerrainAt(4801, 10 * 48, 0);
  EXPECT_EQ(d.BattleTerrain, 11314);
  d.LoadTileMap("2");
  d.BattleTerrainAt(20 * 48, 20 * 48, 1);
  EXPECT_EQ(d.BattleTerrain, 10001);
  d.LoadTileMap("3");
  d.BattleTerrainAt(20 * 48, 20 * 48, 2);
  EXPECT_EQ(d.BattleTerrain, 10200);  // 16 water tiles, one cliff: water
  d.BattleTerrainAt(30 * 48 + 1, 30 * 48, 2);  // tile (31, 30): cliffs only
  EXPECT_EQ(d.BattleTerrain, 10100);
  d.BattleTerrainAt(24 * 48, 24 * 48, 2);  // tile (24, 24): one water tile, one cliff (not more): water
  EXPECT_EQ(d.BattleTerrain, 10200);
}

TEST(TileMapSafeSpots, RegionsMoveArrivalsOnTheBigCities) {
  const struct {
    int32_t map, x, y, ex, ey;
  } cases[] = {
      {1000, 5000, 3000, 5184, 2592}, {1000, 2111, 0, 25 * 48, 21 * 48}, {1000, 2112, 0, 55 * 48, 15 * 48},
      {1000, 12815, 9599, 230 * 48, 178 * 48}, {1000, 12816, 100, 12816, 100}, {6000, 100, 1920, 21 * 48, 64 * 48},
      {3000, 8000, 6000, 91 * 48, 140 * 48},   {7000, 5000, 3000, 5000, 3000}, {1001, 5000, 3000, 5000, 3000},
  };
  for (const auto& c : cases) {
    int32_t x = c.x, y = c.y;
    TZil_Draw::SafeSpotFor(c.map, x, y);
    EXPECT_EQ(x, c.ex) << c.map << " " << c.x << "," << c.y;
    EXPECT_EQ(y, c.ey) << c.map << " " << c.x << "," << c.y;
  }
}

// --- Damaged input ----------------------------------------------------------------------

TEST_F(TileMapTest, ALargerMapThanTheGridIsRefused) {
  std::string big = TileMapRecord(1, 1).Encode();
  big[0] = static_cast<char>(641 & 0xFF);
  big[1] = static_cast<char>(641 >> 8);
  maps15.Add("1000", testkit::LzssPack(big));
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_EQ(d.Width, 0);
  EXPECT_EQ(d.Height, 0);
  EXPECT_TRUE(d.IsCellBlocked(0, 0));
  Draw(0, 0);
}

// The landmarks are gathered from list 0 as the record is read: the first
// one near the position in list order counts, however far down the list it
// lies, and a later load keeps none of the earlier map's.
TEST_F(TileMapTest, TheFirstLandmarkNearInListOrderCountsAndALoadReplacesThem) {
  TileMapRecord many = Plain(60, 40, 44);
  for (int i = 0; i < 3000; ++i) many.Lists[0].push_back({3249 - i % 2 * 3000, 20, 20});  // no landmarks
  many.Lists[0].push_back({3334, 20, 20});  // just past the landmarks' kinds
  many.Lists[0].push_back({3290, 21, 19});
  many.Lists[0].push_back({3250, 20, 20});
  many.Lists[1].push_back({3250, 40, 30});  // only list 0 holds landmarks
  maps15.Add("1", many.Pack());
  maps15.Add("2", Plain(60, 40, 44).Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1");
  d.BattleTerrainAt(20 * 48, 20 * 48, 1);
  EXPECT_EQ(d.BattleTerrain, 10314);  // kind 3290, before 3250 in the list
  d.BattleTerrainAt(19 * 48, 20 * 48, 1);
  EXPECT_EQ(d.BattleTerrain, 10311);  // 3290 lies two columns away
  d.BattleTerrainAt(40 * 48, 30 * 48, 1);
  EXPECT_EQ(d.BattleTerrain, 10002);
  d.LoadTileMap("2");
  d.BattleTerrainAt(20 * 48, 20 * 48, 1);
  EXPECT_EQ(d.BattleTerrain, 10002);
}

TEST_F(TileMapTest, ListCountsAboveTheCapacityKeepTheRestAligned) {
  TileMapRecord m = Plain(4, 4, 44);
  for (int i = 0; i < 3700; ++i) m.Lists[0].push_back({i, 1, 2});
  m.Lists[1] = {{77, 3, 3}, {78, 0, 1}};
  m.SetWalk(5, 5);
  maps15.Add("1000", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  ASSERT_EQ(d.Lists()[0].size(), 3600u);
  EXPECT_EQ(d.Lists()[0].back().Kind, 3599);
  ASSERT_EQ(d.Lists()[1].size(), 2u);
  EXPECT_EQ(d.Lists()[1][1].Kind, 78);
  EXPECT_TRUE(d.IsCellBlocked(5, 5));
  EXPECT_FALSE(d.IsCellBlocked(5, 4));
}

TEST_F(TileMapTest, AShortRecordLoadsWhatItHoldsAndShowsItsMessage) {
  TileMapRecord m = Plain(6, 6, 44);
  m.Cell(5, 5, 0) = 20;
  const std::string packed = m.Pack();
  maps15.Add("1000", packed.substr(0, packed.size() / 3));
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_EQ(d.Width, 6);
  EXPECT_EQ(d.CellByte(0, 0, 0), 44);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0], "express error");
  EXPECT_FALSE(d.IsCellBlocked(0, 0));  // the walk bitmap was not reached: open
  Draw(0, 0);
}

TEST_F(TileMapTest, AMissingSheetIsNamedAndStaysBlack) {
  maps15.Add("1000", Plain(3, 3, 52).Pack());  // "Grass3": in neither archive
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Grass3缺图");
  EXPECT_EQ(Draw(0, 0).Pixel(10, 10), 0);
}

TEST_F(TileMapTest, TheHarbourSeaMaskIsReadFromItsFile) {
  std::string mask(38400 + 500, '\x01');
  dir.Write("dat\\9857.sbk", mask);
  TZil_Draw& d = Create();
  d.LoadTileMap("9857");
  EXPECT_EQ(d.SeaMask()[38399], 1);
  EXPECT_EQ(d.SeaMask()[8736], 0);
  EXPECT_EQ(d.SeaMask()[9219], 0);
  EXPECT_EQ(d.IsShipBlockedAt(0, 0), 1);
}

TEST_F(TileMapTest, CellsOutsideTheMapReadZeroAtTheFarEdgeOfAFullMap) {
  TileMapRecord m = Plain(640, 480, 44);
  for (int x = 620; x < 640; ++x)
    for (int y = 460; y < 480; ++y) {
      m.Cell(x, y, 3) = static_cast<uint8_t>(1 + (x + y) % 45);
      m.Cell(x, y, 4) = static_cast<uint8_t>(1 + (x * y) % 90);
      m.Cell(x, y, 1) = 255;
    }
  maps15.Add("1000", m.Pack());
  TZil_Draw& d = Create();
  d.LoadTileMap("1000");
  EXPECT_EQ(d.CellByte(640, 0, 0), 0);
  EXPECT_EQ(d.CellByte(0, 480, 0), 0);
  Draw(640 * 48 - 800, 480 * 48 - 600);
  Draw(640 * 48 - 700, 480 * 48 - 500);
  EXPECT_TRUE(d.IsCellBlocked(1920, 0));
  EXPECT_FALSE(d.IsCellBlocked(1919, 1439));
}
