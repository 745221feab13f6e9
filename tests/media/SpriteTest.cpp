// The sprite compositor on sheets written by the sheet writer: frames,
// directions, actions and foot points, layer order, colour effects, the
// hover test and the byte-limited caches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "core/Lifetime.h"
#include "media/Blit16.h"
#include "media/SpriteStrip.h"
#include "media/Tmainrole.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/MrgWriter.h"
#include "testkit/SpriteWriter.h"

namespace {

using media_test::DataFolderFixture;
using testkit::BlockSheet;
using testkit::EncodeSpriteSheet;
using testkit::SpriteFrame;
using testkit::SpriteSheet;

constexpr uint16_t kGround = 0x0841;

// A one-direction sheet of one frame from rows of characters: '.' is
// transparent, a digit d is palette index d (colour `base` + d).
SpriteSheet Picture(const std::vector<std::string>& rows, int originX, int originY, uint16_t base) {
  SpriteSheet sheet;
  sheet.directions = 1;
  sheet.framesPerDirection = 1;
  std::vector<uint16_t> palette(10);
  for (int i = 0; i < 10; ++i) palette[i] = static_cast<uint16_t>(base + i);
  sheet.palettes.push_back(palette);
  SpriteFrame f;
  f.width = static_cast<int>(rows[0].size());
  f.height = static_cast<int>(rows.size());
  f.originX = originX;
  f.originY = originY;
  for (const std::string& r : rows)
    for (char c : r) f.indexes.push_back(c == '.' ? 0 : static_cast<uint8_t>(c - '0'));
  sheet.frames.push_back(f);
  return sheet;
}

void* gSpriteHovered = nullptr;
int gHovers = 0;
void RecordHover(void* object) {
  gSpriteHovered = object;
  ++gHovers;
}

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_.SetSize(120, 100);
    target_.Fill(kGround);
    gSpriteHovered = nullptr;
    gHovers = 0;
    SetPictureHoverHandler(RecordHover);
  }
  void TearDown() override {
    SetPictureHoverHandler(nullptr);
    FreeGlobal(&Mainrole);
  }
  void Write(const std::string& archive, const std::vector<std::pair<std::string, SpriteSheet>>& sheets) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [name, sheet] : sheets) entries.emplace_back(name, EncodeSpriteSheet(sheet));
    media_test::WriteArchive(f_, archive, entries);
  }
  void Start() { CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole"); }

  DataFolderFixture f_;
  Tqo_PlainPic target_;
};

TEST_F(SpriteTest, FrameDirectionActionAndFootPoint) {
  // 4 frames a direction, 6 x 10 blocks with the foot point at (3, 9).
  Write("rol/figure.mrg", {{"f10001_1", BlockSheet(4, 6, 10, 0x1000)}, {"f10001_2", BlockSheet(4, 6, 10, 0x2000)}});
  Start();
  struct Case {
    int action, direction, frame;
    uint16_t colour;
  } cases[] = {
      {1, 2, 1, 0x1000 + 1 + 2 * 4 + 1},  // walk, right, second frame
      {1, 2, 5, 0x1000 + 1 + 2 * 4 + 1},  // counter 5 is frame 1 of 4
      {1, 0, -1, 0x1000 + 1 + 0 + 3},     // a negative counter wraps too
      {1, -1, 0, 0x1000 + 1 + 4 * 4},     // outside 0..7 counts as 4
      {1, 8, 0, 0x1000 + 1 + 4 * 4},
      {2, 7, 2, 0x2000 + 1 + 7 * 4 + 2},  // the standing sheet
  };
  for (const Case& c : cases) {
    target_.Fill(kGround);
    Mainrole->DrawFigure(target_, 50, 60, 10001, c.action, c.direction, c.frame);
    SCOPED_TRACE(testing::Message() << c.action << "/" << c.direction << "/" << c.frame);
    EXPECT_EQ(target_.Pixel(50, 60), c.colour);  // the foot point
    EXPECT_EQ(target_.Pixel(47, 51), c.colour);  // top-left corner
    EXPECT_EQ(target_.Pixel(52, 60), c.colour);  // bottom-right corner
    EXPECT_EQ(target_.Pixel(46, 55), kGround);
    EXPECT_EQ(target_.Pixel(53, 55), kGround);
    EXPECT_EQ(target_.Pixel(50, 50), kGround);
    EXPECT_EQ(target_.Pixel(50, 61), kGround);
  }
  // A missing action draws nothing, and so does a missing look.
  target_.Fill(kGround);
  Mainrole->DrawFigure(target_, 50, 60, 10001, 3, 2, 0);
  Mainrole->DrawFigure(target_, 50, 60, 10002, 1, 2, 0);
  EXPECT_EQ(target_.Pixel(50, 60), kGround);
}

TEST_F(SpriteTest, PlayerLayersInTheirOrderPerDirection) {
  // Body: a 3 x 3 block; clothes: its middle row; weapon: its middle column.
  // Each sheet has one frame in 8 directions.
  auto eight = [](const SpriteSheet& one) {
    SpriteSheet s = one;
    s.directions = 8;
    s.frames.assign(8, one.frames[0]);
    return s;
  };
  const SpriteSheet body = eight(Picture({"111", "111", "111"}, 1, 2, 0x1000));
  const SpriteSheet clothes = eight(Picture({"...", "222", "..."}, 1, 2, 0x2000));
  const SpriteSheet clothesFemale = eight(Picture({"...", "444", "..."}, 1, 2, 0x2000));
  const SpriteSheet weapon = eight(Picture({".3.", ".3.", ".3."}, 1, 2, 0x3000));
  Write("rol/body.mrg", {{"b1_7", body}, {"b129_7", body}});
  Write("rol/equip.mrg", {{"e500_0_7", clothes}, {"e500_1_7", clothesFemale}, {"e600_0_7", weapon}});
  Start();

  TPlayerLook look;
  look.BodyKind = 1;
  look.Pieces[0] = 500;
  look.Pieces[2] = 600;
  struct Case {
    int direction;
    uint16_t centre;  // where all three layers overlap
    uint16_t top;     // body and weapon only
  } cases[] = {
      {4, 0x3003, 0x3003}, {2, 0x3003, 0x3003},  // facing down or right: the weapon in front
      {0, 0x2002, 0x1001}, {6, 0x2002, 0x1001},  // facing up or left: behind the body
  };
  for (const Case& c : cases) {
    target_.Fill(kGround);
    Mainrole->DrawPlayer(target_, 20, 20, look, 7, c.direction, 0);
    SCOPED_TRACE(c.direction);
    EXPECT_EQ(target_.Pixel(20, 19), c.centre);
    EXPECT_EQ(target_.Pixel(20, 18), c.top);
    EXPECT_EQ(target_.Pixel(19, 19), 0x2002);  // clothes over the body
    EXPECT_EQ(target_.Pixel(19, 20), 0x1001);
  }
  // A female body (bit 7) takes the female clothes; pieces of 0 or -2 draw
  // nothing; without equipment only the body is drawn.
  look.BodyKind = 129;
  look.Pieces[2] = -2;
  target_.Fill(kGround);
  Mainrole->DrawPlayer(target_, 20, 20, look, 7, 4, 0);
  EXPECT_EQ(target_.Pixel(20, 19), 0x2004);
  EXPECT_EQ(target_.Pixel(20, 18), 0x1001);
  look.BodyKind = 1;
  look.Pieces[2] = 600;
  TSpriteStyle bare;
  bare.Equipment = false;
  target_.Fill(kGround);
  Mainrole->DrawPlayerLayers(target_, 20, 20, look, 7, 4, 0, bare);
  EXPECT_EQ(target_.Pixel(20, 19), 0x1001);
  // A look below 10000 drawn as a figure is that body kind.
  target_.Fill(kGround);
  Mainrole->DrawFigureOnScreen(target_, 20, 20, TRect{}, 1, 7, 4, 0);
  EXPECT_EQ(target_.Pixel(20, 19), 0x1001);
}

TEST_F(SpriteTest, ColourEffects) {
  Write("rol/figure.mrg", {{"f10001_1", Picture({"1111", "1111"}, 0, 1, 0x4208)}});
  Start();
  const uint16_t plain = 0x4209;

  Mainrole->DrawFigure(target_, 10, 10, 10001, 1, 4, 0, {});
  EXPECT_EQ(target_.Pixel(10, 9), plain);

  // Effect 10 draws every other pixel, where the target's x + y is even.
  target_.Fill(kGround);
  Mainrole->DrawFigure(target_, 10, 10, 10001, 1, 4, 0, TSpriteStyle{}.WithEffect(10));
  for (int y = 9; y <= 10; ++y)
    for (int x = 10; x <= 13; ++x) EXPECT_EQ(target_.Pixel(x, y), (x + y) % 2 == 0 ? plain : kGround) << x << "," << y;

  // Effect 1 is the first colour level: the red tint.
  target_.Fill(kGround);
  Mainrole->DrawFigure(target_, 10, 10, 10001, 1, 4, 0, TSpriteStyle{}.WithEffect(1));
  EXPECT_EQ(target_.Pixel(11, 10), AddSaturate565(plain, 0x5000));
  // Darker, brighter and an unused code (plain).
  const std::pair<int, uint16_t> levels[] = {{7, 0x2104}, {8, 0x630D}, {23, plain}, {-1, plain}};
  for (const auto& [effect, colour] : levels) {
    Mainrole->DrawFigure(target_, 10, 10, 10001, 1, 4, 0, TSpriteStyle{}.WithEffect(effect));
    EXPECT_EQ(target_.Pixel(11, 10), colour) << effect;
  }

  // The shadow halves what lies beneath; a fade blends; level 64 is gone.
  TSpriteStyle shadow = SpriteStyles::GroundCopy;
  target_.Fill(0xFFFF);
  Mainrole->DrawFigure(target_, 10, 10, 10001, 1, 4, 0, shadow);
  EXPECT_EQ(target_.Pixel(11, 10), 0x7BEF);
  TSpriteStyle fade;
  fade.Brightness = 32;  // half
  target_.Fill(0);
  Mainrole->DrawFigure(target_, 10, 10, 10001, 1, 4, 0, fade);
  EXPECT_EQ(target_.Pixel(11, 10), 0x2104);
  fade.Brightness = 64;
  target_.Fill(0);
  Mainrole->DrawFigure(target_, 10, 10, 10001, 1, 4, 0, fade);
  EXPECT_EQ(target_.Pixel(11, 10), 0);

  // Raised with raise mode 4: the figure 30 px up, its shadow at the foot.
  TSpriteStyle flying;
  flying.Raise = 30;
  flying.RaiseMode = 4;
  target_.Fill(0xFFFF);
  Mainrole->DrawFigure(target_, 10, 50, 10001, 1, 4, 0, flying);
  EXPECT_EQ(target_.Pixel(11, 20), plain);
  EXPECT_EQ(target_.Pixel(11, 50), 0x7BEF);
  flying.RaiseMode = 0;
  target_.Fill(0xFFFF);
  Mainrole->DrawFigure(target_, 10, 50, 10001, 1, 4, 0, flying);
  EXPECT_EQ(target_.Pixel(11, 50), 0xFFFF);
}

TEST_F(SpriteTest, HoverOnlyOverOpaquePixels) {
  // A ring: the centre is transparent.
  Write("rol/figure.mrg", {{"f10001_1", Picture({"111", "1.1", "111"}, 1, 2, 0x1000)}});
  Start();
  int owner = 0;
  struct Case {
    int mx, my;
    bool hit;
  } cases[] = {{30, 30, true}, {29, 28, true}, {30, 29, false}, {32, 30, false}, {30, 31, false}};
  for (const Case& c : cases) {
    gHovers = 0;
    gSpriteHovered = nullptr;
    Mainrole->SetMousePoint(c.mx, c.my);
    EXPECT_EQ(Mainrole->DrawFigure(target_, 30, 30, 10001, 1, 4, 0, {}, 0, &owner), c.hit) << c.mx << "," << c.my;
    EXPECT_EQ(gHovers, c.hit ? 1 : 0);
    EXPECT_EQ(gSpriteHovered, c.hit ? &owner : nullptr);
  }
  // The see-through look hovers on its skipped pixels as well; the lifted
  // copy and the window draws never hover; a clipped pixel does not.
  gHovers = 0;
  Mainrole->SetMousePoint(30, 30);  // x + y even: drawn
  EXPECT_TRUE(Mainrole->DrawFigure(target_, 30, 30, 10001, 1, 4, 0, TSpriteStyle{}.WithEffect(10), 0, &owner));
  Mainrole->SetMousePoint(29, 30);  // odd: skipped by the pattern
  EXPECT_TRUE(Mainrole->DrawFigure(target_, 30, 30, 10001, 1, 4, 0, TSpriteStyle{}.WithEffect(10), 0, &owner));
  EXPECT_EQ(gHovers, 2);
  EXPECT_FALSE(Mainrole->DrawFigure(target_, 30, 30, 10001, 1, 4, 0, SpriteStyles::LiftedCopy, 0, &owner));
  Mainrole->DrawFigureOnScreen(target_, 30, 30, TRect{}, 10001, 1, 4, 0);
  Mainrole->SetMousePoint(-1, 0);  // an opaque pixel, but off the picture
  EXPECT_FALSE(Mainrole->DrawFigure(target_, 0, 2, 10001, 1, 4, 0, {}, 0, &owner));
  EXPECT_EQ(gHovers, 2);
}

TEST_F(SpriteTest, MappedCartAndScreenDraws) {
  std::string map;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) map += static_cast<char>(v >> (8 * i));
  };
  put32(1);
  put32(10772);
  put32(10001);
  testkit::MrgWriter writer;
  writer.Add("lookmap", map);
  writer.Add("f10001_1", EncodeSpriteSheet(Picture({"11", "11"}, 0, 1, 0x1000)));
  writer.Add("f15000_1", EncodeSpriteSheet(Picture({"22", "22"}, 0, 1, 0x2000)));
  writer.Add("f65005_1", EncodeSpriteSheet(Picture({"33", "33"}, 0, 1, 0x3000)));
  ASSERT_TRUE(writer.Write(f_.File("rol/figure.mrg")));
  Start();

  EXPECT_EQ(Mainrole->MappedLook(10772), 10001);
  EXPECT_EQ(Mainrole->MappedLook(10773), 10773);
  Mainrole->DrawMappedFigure(target_, 10, 10, 10772, 1, 4, 0);
  EXPECT_EQ(target_.Pixel(10, 10), 0x1001);

  // The cart 20 px up, the base picture at the foot point; not beneath looks
  // outside 10000-19999.
  Mainrole->DrawCartFigure(target_, 40, 40, 15000, 1, 4, 0);
  EXPECT_EQ(target_.Pixel(40, 20), 0x2002);
  EXPECT_EQ(target_.Pixel(40, 40), 0x3003);
  target_.Fill(kGround);
  Mainrole->DrawCartFigure(target_, 40, 40, 10772 + 10000, 1, 4, 0);
  EXPECT_EQ(target_.Pixel(40, 40), kGround);

  // The clipping rectangle holds the screen draws; empty means none.
  target_.Fill(kGround);
  Mainrole->DrawFigureOnScreen(target_, 60, 60, TRect{61, 0, 120, 100}, 10001, 1, 4, 0);
  EXPECT_EQ(target_.Pixel(60, 60), kGround);
  EXPECT_EQ(target_.Pixel(61, 60), 0x1001);
  Mainrole->DrawFigureOnScreen(target_, 119, 99, TRect{}, 10001, 1, 4, 0);
  EXPECT_EQ(target_.Pixel(119, 99), 0x1001);

  // A mount beneath, the rider 20 px above it.
  Write("rol/body.mrg", {{"b1_8", Picture({"44", "44"}, 0, 1, 0x4000)}});
  Start();  // a new compositor: the old one and its caches go
  target_.Fill(kGround);
  TPlayerLook rider;
  rider.BodyKind = 1;
  Mainrole->DrawPlayerOnScreen(target_, 80, 80, TRect{}, rider, 8, 4, 0, 10001);
  EXPECT_EQ(target_.Pixel(80, 80), 0x1001);
  EXPECT_EQ(target_.Pixel(80, 60), 0x4004);
}

TEST_F(SpriteTest, EachCacheFreesPastItsLimit) {
  const SpriteSheet block = BlockSheet(8, 16, 16, 0x1000);
  Write("rol/body.mrg", {{"b1_1", block}, {"b2_1", block}, {"b3_1", block}});
  Write("rol/equip.mrg", {{"b1_1", block}, {"e1_0_1", block}, {"e2_0_1", block}, {"e3_0_1", block}});
  Write("rol/figure.mrg", {{"f10001_1", block}, {"f10002_1", block}, {"f10003_1", block}});
  Start();
  // Draws sheet n (1..3) of the cache under test.
  struct Kind {
    SpriteCacheKind kind;
    std::function<void(int)> draw;
  };
  const Kind kinds[] = {
      {SpriteCacheKind::Body, [&](int n) { Mainrole->DrawPlayer(target_, 50, 50, TPlayerLook{n, {0, 0, 0}}, 1, 4, 0); }},
      {SpriteCacheKind::Equipment,
       [&](int n) { Mainrole->DrawPlayer(target_, 50, 50, TPlayerLook{1, {n, 0, 0}}, 1, 4, 0); }},
      {SpriteCacheKind::Figure, [&](int n) { Mainrole->DrawFigure(target_, 50, 50, 10000 + n, 1, 4, 0); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    const size_t before = Mainrole->CacheMisses(k.kind);
    k.draw(1);
    const size_t one = Mainrole->CacheBytes(k.kind);
    ASSERT_GT(one, 16u * 16u * 8u);
    // Room for two strips: the third draw frees the one used longest ago.
    if (k.kind == SpriteCacheKind::Body) Mainrole->SetBodyCacheLimit(2 * one + one / 2);
    if (k.kind == SpriteCacheKind::Equipment) Mainrole->SetEquipmentCacheLimit(2 * one + one / 2);
    if (k.kind == SpriteCacheKind::Figure) Mainrole->SetFigureCacheLimit(2 * one + one / 2);
    k.draw(2);
    k.draw(1);  // 1 is now the newer
    EXPECT_EQ(Mainrole->CacheMisses(k.kind), before + 2);
    k.draw(3);  // frees 2
    EXPECT_LE(Mainrole->CacheBytes(k.kind), Mainrole->CacheLimit(k.kind));
    EXPECT_EQ(Mainrole->CachedStrips(k.kind), 2u);
    k.draw(1);
    k.draw(3);
    EXPECT_EQ(Mainrole->CacheMisses(k.kind), before + 3);
    k.draw(2);  // read again
    EXPECT_EQ(Mainrole->CacheMisses(k.kind), before + 4);
    EXPECT_EQ(target_.Pixel(50, 50), 0x1000 + 1 + 4 * 8);
  }
  // A lower limit frees at once.
  Mainrole->SetFigureCacheLimit(0);
  EXPECT_EQ(Mainrole->CacheBytes(SpriteCacheKind::Figure), 0u);
}

TEST_F(SpriteTest, DamagedSheetsDrawNothing) {
  std::string cut = EncodeSpriteSheet(BlockSheet(2, 8, 8, 0x1000));
  std::string badRun = cut;
  cut.resize(cut.size() - 5);
  badRun[badRun.size() - 9] = static_cast<char>(0x7F);  // the last row: 128 indexes in an 8-wide row
  testkit::MrgWriter writer;
  writer.Add("f10001_1", cut);
  writer.Add("f10002_1", badRun);
  writer.Add("f10003_1", "QSPR");
  ASSERT_TRUE(writer.Write(f_.File("rol/figure.mrg")));
  Start();
  for (int look : {10001, 10002, 10003}) {
    // The last direction holds the damage; the others are sound.
    Mainrole->DrawFigure(target_, 50, 50, look, 1, 7, 1);
    EXPECT_EQ(target_.Pixel(50, 50), kGround) << look;
  }
  EXPECT_NE(f_.ErrorLogText().find("cut short"), std::string::npos);
  EXPECT_NE(f_.ErrorLogText().find("bad run"), std::string::npos);
  EXPECT_NE(f_.ErrorLogText().find("bad header"), std::string::npos);
  Mainrole->DrawFigure(target_, 50, 50, 10001, 1, 0, 1);
  EXPECT_EQ(target_.Pixel(50, 50), 0x1000 + 1 + 1);
}

}  // namespace
