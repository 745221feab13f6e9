#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "media/CharacterSet.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/FontWriter.h"
#include "text/GbBig5Order.h"
#include "support/TextAreas.h"

using media_test::DataFolderFixture;
using testkit::BitmapFontWriter;
using testkit::GlyphKind;

namespace {

// "国" in GB; its BIG5 code B0EA is glyph 2020: lead B0 is row 12 of the
// first block, trail EA column 63 + 73.
const std::string kGuo = "\xB9\xFA";
constexpr int kGuoGlyph = 2020;

using Dots = std::set<std::pair<int, int>>;

constexpr uint16_t kPaper = 0x1111;
constexpr uint16_t kInk = 0xFFFF;
constexpr uint16_t kEdge = 0x07E0;
constexpr uint16_t kBack = 0xF800;

// Small test fonts: glyphs with one dot in distinctive places, so a draw
// shows where each character landed and which glyph it used.
BitmapFontWriter SampleFonts() {
  BitmapFontWriter w;
  for (GlyphKind single : {GlyphKind::SmallSingle, GlyphKind::LargeSingle}) {
    w.SetDot(single, 'B', 0, 0);
    w.SetDot(single, 0xB9, 0, 1);
    w.SetDot(single, 0xA1, 0, 2);
    w.SetDot(single, '0', 0, 3);
    w.SetGlyph(single, 'I', {"", ".#", ".#"});
  }
  for (GlyphKind wide : {GlyphKind::SmallDouble, GlyphKind::LargeDouble}) {
    w.SetDot(wide, kGuoGlyph, 0, 0);
    w.SetDot(wide, kGuoGlyph, testkit::GlyphWidth(wide) - 1, testkit::GlyphHeight(wide) - 1);
  }
  return w;
}

class ChineseTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Load(SampleFonts())); }
  bool Load(const BitmapFontWriter& w) {
    EXPECT_TRUE(w.Write(f.File("font/s.fnt"), f.File("font/l.fnt")));
    return LoadChineseFonts(f.File("font/s.fnt"), f.File("font/l.fnt"));
  }
  int Draw(bool large, Tqo_PlainPic& pic, int x, int y, const std::string& text, int style, int wrap = 800,
           uint8_t keyFlag = 1, uint16_t second = 0, int lineHeight = 20) {
    return large ? text_.DrawTextLargeToPic(x, y, keyFlag, pic, text, lineHeight, wrap, second, kInk, style)
                 : text_.DrawTextToPic(x, y, keyFlag, pic, text, lineHeight, wrap, second, kInk, style);
  }
  // Where the ink landed, as (x, y) points.
  static Dots Ink(const Tqo_PlainPic& pic) {
    Dots out;
    for (int y = 0; y < pic.Height(); ++y)
      for (int x = 0; x < pic.Width(); ++x)
        if (pic.Pixel(x, y) == kInk) out.insert({x, y});
    return out;
  }
  // The picture as rows: '#' ink, 'o' edge, 'b' background, '.' untouched.
  static std::vector<std::string> Art(const Tqo_PlainPic& pic, uint16_t edge = kEdge) {
    std::vector<std::string> rows;
    for (int y = 0; y < pic.Height(); ++y) {
      std::string row;
      for (int x = 0; x < pic.Width(); ++x) {
        const uint16_t p = pic.Pixel(x, y);
        row += p == kInk ? '#' : p == edge ? 'o' : p == kBack ? 'b' : p == kPaper ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }
  static Tqo_PlainPic Paper(int w, int h) {
    Tqo_PlainPic pic(w, h);
    pic.Fill(kPaper);
    return pic;
  }

  DataFolderFixture f;
  Tqo_Chinese text_{1, 1, 1, 1};
};

}  // namespace

TEST(ChineseGlyphIndex, BlocksAndTheirEdges) {
  struct Case {
    uint8_t lead, trail;
    uint16_t glyph;
  };
  const Case cases[] = {
      {0x41, 0x42, kSingleByteLead}, {0x7F, 0xA1, kSingleByteLead}, {0xA4, 0x40, 0},
      {0xA4, 0x7E, 62},              {0xA4, 0xA1, 63},              {0xA4, 0xFE, 156},
      {0xB0, 0xEA, kGuoGlyph},       {0xC6, 0x7E, 5400},            {0xC9, 0x40, 5401},
      {0xF9, 0xFE, 13093},           {0xA1, 0x40, 13094},           {0xA3, 0xFE, 13564},
      {0xC6, 0xA1, 13565},           {0xC7, 0x40, 13659},           {0xC7, 0xFE, 13815},
      {0xC8, 0xA1, 13816},           {0xC8, 0xFE, kHighestGlyph},   {0xC8, 0x7D, 13816},
      {0x8B, 0xC7, 13817},           {0x96, 0x5B, 13839},           {0xC8, 0x40, kNoGlyph},
      {0xA1, 0x30, kNoGlyph},        {0xA4, 0x7F, kNoGlyph},        {0xA4, 0xFF, kNoGlyph},
      {0xFA, 0x40, kNoGlyph},        {0x80, 0x40, kNoGlyph},        {0xFE, 0xFE, kNoGlyph},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tqo_Chinese::BIG5ToGlyphIndex(c.lead, c.trail), c.glyph) << std::hex << int{c.lead} << " " << int{c.trail};
}

TEST(ChineseGlyphIndex, EveryGlyphIsReachedAndNoneLiesBeyondTheLast) {
  std::vector<int> hits(kDoubleGlyphCount);
  for (int lead = 0x80; lead <= 0xFF; ++lead)
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const uint16_t g = Tqo_Chinese::BIG5ToGlyphIndex(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
      if (g == kNoGlyph) continue;
      ASSERT_LE(g, kHighestGlyph);
      ++hits[g];
    }
  // BIG5 positions reach each glyph once; the 24 slots from C8A1 are shared
  // with the codes the GB table gives outside BIG5.
  for (int g = 0; g < kDoubleGlyphCount; ++g) EXPECT_EQ(hits[g], g >= 13816 && g < 13840 ? 2 : 1) << g;
}

TEST(ChineseGlyphIndex, GbPairsGoThroughTheOrderTable) {
  EXPECT_EQ(GbPairToBig5(0xB9, 0xFA), 0xB0EA);  // 国 -> 國
  EXPECT_EQ(GbPairToBig5(0xD8, 0xD6), 0xC87D);  // 刂, kept outside BIG5 by the fonts
  EXPECT_EQ(Tqo_Chinese::BIG5ToGlyphIndex(0xC8, 0x7D), 13816);
}

TEST_F(ChineseTextTest, AdvancesBySizeStyleAndWidth) {
  struct Case {
    bool large;
    int style;
    std::string text;
    int advance;
  };
  const Case cases[] = {
      {false, 0, "BB", 8},  {false, 1, "BB", 9},  {false, 2, "BB", 8},  {false, 0, kGuo + "B", 16},
      {false, 1, kGuo + "B", 18}, {true, 0, "BB", 12}, {true, 1, "BB", 13}, {true, 0, kGuo + "B", 24},
      {true, 1, kGuo + "B", 26},  {true, 2, kGuo + "B", 24},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic pic = Paper(80, 30);
    EXPECT_EQ(Draw(c.large, pic, 3, 2, c.text, c.style), 22);
    int second = -1;
    for (int x = 4; x < pic.Width() && second < 0; ++x)
      if (pic.Pixel(x, 2) == kInk) second = x;
    EXPECT_EQ(second - 3, c.advance) << c.large << " " << c.style << " " << c.text;
  }
}

TEST_F(ChineseTextTest, GlyphsArePixelExactInEachStyle) {
  struct Case {
    int style;
    uint8_t keyFlag;
    uint16_t second;
    std::vector<std::string> art;
  };
  const Case cases[] = {
      {0, 1, kBack, {"......", "......", "......", "...#..", "...#..", "......"}},
      {1, 1, 0, {"......", "......", "..ooo.", "..o#o.", "..o#o.", "..ooo."}},
      {1, 1, kEdge, {"......", "......", "..ooo.", "..o#o.", "..o#o.", "..ooo."}},
      {2, 1, 0, {"......", "......", "......", "...#..", "...#o.", "....o."}},
      {0, 0, kBack, {"......", "......", "..bbbb", "..b#bb", "..b#bb", "..bbbb"}},
      {0, 0, 0, {"......", "......", "......", "...#..", "...#..", "......"}},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic pic = Paper(6, 6);
    Draw(false, pic, 2, 2, "I", c.style, 800, c.keyFlag, c.second);
    // Without a second colour the edge is the text colour at a quarter.
    EXPECT_EQ(Art(pic, c.second ? kEdge : 0x39E7), c.art) << c.style << " " << int{c.keyFlag} << " " << c.second;
  }
}

TEST_F(ChineseTextTest, BackgroundFillsTheCellOfEachCharacter) {
  Tqo_PlainPic pic = Paper(30, 30);
  Draw(true, pic, 1, 1, "I" + kGuo, 0, 800, 0, kBack);
  int cells = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) cells += pic.Pixel(x, y) != kPaper;
  EXPECT_EQ(cells, (30 - 1) * 24);  // 12 + 24 wide from x 1: the wide cell is cut at the edge
  EXPECT_EQ(pic.Pixel(0, 1), kPaper);
  EXPECT_EQ(pic.Pixel(1, 0), kPaper);
  EXPECT_EQ(pic.Pixel(1, 25), kPaper);
}

TEST_F(ChineseTextTest, WrapsBeforeTheWidthIsPassed) {
  struct Case {
    std::string text;
    int wrap;
    Dots dots;  // where each character's dots land
    int result;
  };
  const Case cases[] = {
      {"BBB", 24, {{0, 0}, {8, 0}, {16, 0}}, 20},
      {"BBB", 23, {{0, 0}, {8, 0}, {0, 20}}, 40},
      {kGuo + "B", 24, {{0, 0}, {15, 14}, {16, 0}}, 20},
      {kGuo + "B", 20, {{0, 0}, {15, 14}, {0, 20}}, 40},
      // A wrap narrower than any character: one character per line.
      {kGuo + "BB", 3, {{0, 0}, {15, 14}, {0, 20}, {0, 40}}, 60},
      {"BB", 0, {{0, 0}, {0, 20}}, 40},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic pic = Paper(40, 70);
    EXPECT_EQ(Draw(false, pic, 0, 0, c.text, 0, c.wrap), c.result) << c.text << " " << c.wrap;
    EXPECT_EQ(Ink(pic), c.dots) << c.text << " " << c.wrap;
  }
  Tqo_PlainPic pic = Paper(4, 4);
  EXPECT_EQ(Draw(false, pic, 5, 7, "", 0), 7);  // nothing to draw: y itself
}

TEST_F(ChineseTextTest, PairsWithoutAGlyphAndALastLeadByteDrawHalfWidth) {
  struct Case {
    std::string text;
    Dots dots;
  };
  const Case cases[] = {
      {"B\xB9", {{0, 0}, {8, 1}}},                 // lead byte last: a single-byte character
      {"\xA1\x30" "B", {{0, 2}, {8, 3}, {16, 0}}},  // A1 30 has no glyph: two half-width characters
      {kGuo, {{0, 0}, {15, 14}}},
      {"\xB9", {{0, 1}}},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic pic = Paper(40, 20);
    Draw(false, pic, 0, 0, c.text, 0);
    EXPECT_EQ(Ink(pic), c.dots) << testing_support::ToHex(c.text);
  }
}

TEST_F(ChineseTextTest, ClippedOnEverySide) {
  BitmapFontWriter w;
  std::vector<std::string> solid(24, std::string(24, '#'));
  w.SetGlyph(GlyphKind::LargeDouble, kGuoGlyph, solid);
  ASSERT_TRUE(Load(w));
  struct Case {
    int x, y, style, inked;
  };
  const Case cases[] = {
      {-3, -4, 0, 100}, {5, 3, 0, 5 * 7}, {-30, 0, 0, 0}, {0, -30, 1, 0}, {10, 0, 1, 0}, {0, 10, 2, 0}, {9, 9, 0, 1},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic pic = Paper(10, 10);
    Draw(true, pic, c.x, c.y, kGuo, c.style);
    EXPECT_EQ(static_cast<int>(Ink(pic).size()), c.inked) << c.x << " " << c.y;
  }
  // A draw onto nothing does nothing but still lays the text out.
  Tqo_PlainPic none;
  EXPECT_EQ(Draw(true, none, 0, 0, kGuo + kGuo, 0, 30), 40);
}

TEST_F(ChineseTextTest, TheTextAreaIsWhereADrawPaintsForEveryFontStyleAndWrap) {
  // Solid glyphs: every pixel of a character's cell is painted, so the
  // painted pixels reach exactly to the area's edges.
  BitmapFontWriter w;
  for (GlyphKind single : {GlyphKind::SmallSingle, GlyphKind::LargeSingle})
    for (int c : {int{'B'}, 0xB9, 0xA1, int{'0'}})
      w.SetGlyph(single, c, std::vector<std::string>(testkit::GlyphHeight(single), std::string(testkit::GlyphWidth(single), '#')));
  for (GlyphKind wide : {GlyphKind::SmallDouble, GlyphKind::LargeDouble})
    w.SetGlyph(wide, kGuoGlyph, std::vector<std::string>(testkit::GlyphHeight(wide), std::string(testkit::GlyphWidth(wide), '#')));
  ASSERT_TRUE(Load(w));
  struct Case {
    std::string text;
    int wrap, lineHeight;
  };
  const Case cases[] = {
      {"B", 800, 20},
      {kGuo, 800, 20},
      {kGuo + "B" + kGuo, 800, 20},
      {"B\xB9", 800, 20},               // a last lead byte is a single character
      {"\xA1\x30" "B", 800, 20},        // a pair without a glyph: two single ones
      {kGuo + "BB" + kGuo + "B", 30, 20},  // wrapped onto three lines
      {kGuo + "BB" + kGuo + "B", 30, 8},   // lines closer than the font is high
      {kGuo + kGuo, 0, 26},                // a character a line
  };
  for (const Case& c : cases)
    for (bool large : {false, true})
      for (int style : {0, 1, 2}) {
        Tqo_PlainPic pic = Paper(160, 120);
        Draw(large, pic, 20, 10, c.text, style, c.wrap, 1, kEdge, c.lineHeight);
        TRect painted{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < pic.Height(); ++y)
          for (int x = 0; x < pic.Width(); ++x)
            if (pic.Pixel(x, y) != kPaper)
              painted = TRect{std::min(painted.Left, x), std::min(painted.Top, y), std::max(painted.Right, x + 1),
                              std::max(painted.Bottom, y + 1)};
        const TRect area = testing_support::TextArea(large, 20, 10, c.text, c.lineHeight, c.wrap, style);
        EXPECT_EQ(area, painted) << testing_support::ToHex(c.text) << " large " << large << " style " << style
                                 << " wrap " << c.wrap;
      }
  EXPECT_TRUE(testing_support::TextArea(false, 5, 5, "", 15, 200, 2).IsEmpty());
}

TEST_F(ChineseTextTest, TinyCachesAndReloadedFontsStillDrawTheRightGlyphs) {
  Tqo_PlainPic pic = Paper(40, 20);
  Draw(false, pic, 0, 0, "B0B0", 0);
  EXPECT_EQ(Ink(pic), (Dots{{0, 0}, {8, 3}, {16, 0}, {24, 3}}));

  BitmapFontWriter moved;
  moved.SetDot(GlyphKind::SmallSingle, 'B', 5, 5);
  ASSERT_TRUE(Load(moved));
  pic.Fill(kPaper);
  Draw(false, pic, 0, 0, "B", 0);
  EXPECT_EQ(Ink(pic), (Dots{{5, 5}}));
}

TEST_F(ChineseTextTest, EveryCacheCapacityDrawsTheSamePicture) {
  BitmapFontWriter noise;
  std::mt19937 rng(3);
  for (int g = 0; g < kDoubleGlyphCount; g += 7)
    for (int d = 0; d < 12; ++d) noise.SetDot(GlyphKind::SmallDouble, g, static_cast<int>(rng() % 16), static_cast<int>(rng() % 15));
  for (int c = 0; c < 256; ++c) noise.SetDot(GlyphKind::SmallSingle, c, c % 8, c % 15);
  ASSERT_TRUE(Load(noise));
  std::string text;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 150; ++i) {
      text += static_cast<char>(0xB0 + (i * 37 % 500) / 94);
      text += static_cast<char>(0xA1 + (i * 37 % 500) % 94);
      if (i % 5 == 0) text += static_cast<char>('a' + i % 26);
    }
  auto render = [&](int capacity) {
    Tqo_Chinese renderer(capacity, capacity, capacity, capacity);
    Tqo_PlainPic pic = Paper(400, 400);
    renderer.DrawTextToPic(0, 0, 1, pic, text, 16, 400, 0, kInk, 1);
    return media_test::PixelsOf(pic);
  };
  const std::vector<uint16_t> reference = render(2000);
  for (int capacity : {1, 2, 3, 7, 360}) EXPECT_EQ(render(capacity), reference) << capacity;
}

// A renderer that keeps many texts and glyphs draws each text as a fresh
// one does, however its kept texts and glyphs have been replaced: more
// distinct texts than it keeps, drawn again and again in an order that
// revisits some often and others rarely, with glyph caches smaller and
// larger than the glyphs in use.
TEST_F(ChineseTextTest, TextsDrawnAgainAfterOthersDrawAsFreshOnes) {
  BitmapFontWriter noise;
  std::mt19937 rng(5);
  for (int g = 0; g < 600; ++g)
    for (int d = 0; d < 10; ++d) noise.SetDot(GlyphKind::SmallDouble, g, static_cast<int>(rng() % 16), static_cast<int>(rng() % 15));
  for (int c = 0; c < 256; ++c) noise.SetDot(GlyphKind::SmallSingle, c, c % 8, (c * 7) % 15);
  ASSERT_TRUE(Load(noise));
  std::vector<std::string> texts;
  for (int t = 0; t < 400; ++t) {
    std::string s;
    for (int i = 0; i < 1 + t % 6; ++i) {
      const int c = static_cast<int>(rng() % 120);
      s += static_cast<char>(0xB0 + c / 94);
      s += static_cast<char>(0xA1 + c % 94);
      if (rng() % 3 == 0) s += static_cast<char>('a' + rng() % 26);
    }
    texts.push_back(s);
  }
  // Each text in its own style, drawn by a renderer that keeps nothing yet.
  std::vector<std::vector<uint16_t>> fresh;
  for (size_t t = 0; t < texts.size(); ++t) {
    Tqo_Chinese once(1, 1, 1, 1);
    Tqo_PlainPic pic = Paper(120, 20);
    once.DrawTextToPic(1, 1, 1, pic, texts[t], 16, 120, 0, kInk, static_cast<int>(t % 3));
    fresh.push_back(media_test::PixelsOf(pic));
  }
  for (int capacity : {3, 40, 700}) {
    Tqo_Chinese kept(capacity, capacity, capacity, capacity);
    for (int step = 0; step < 1200; ++step) {
      const size_t t = step % 3 == 0 ? rng() % 20 : rng() % texts.size();
      Tqo_PlainPic pic = Paper(120, 20);
      kept.DrawTextToPic(1, 1, 1, pic, texts[t], 16, 120, 0, kInk, static_cast<int>(t % 3));
      ASSERT_EQ(media_test::PixelsOf(pic), fresh[t]) << capacity << " text " << t;
    }
  }
}

TEST_F(ChineseTextTest, GlyphBitsByKindAndPosition) {
  uint8_t bits[72];
  ASSERT_TRUE(Tqo_Chinese::GetGlyphBits(bits, 1, Tqo_Chinese::GlyphPosition(1, kGuoGlyph)));
  EXPECT_EQ(bits[0], 0x80);
  EXPECT_EQ(bits[29], 0x01);
  EXPECT_EQ(std::count(bits, bits + 30, 0), 28);
  ASSERT_TRUE(Tqo_Chinese::GetGlyphBits(bits, 4, Tqo_Chinese::GlyphPosition(4, 0xB9)));
  EXPECT_EQ(bits[2], 0x80);  // row 1, first byte
  ASSERT_TRUE(Tqo_Chinese::GetGlyphBits(bits, 3, Tqo_Chinese::GlyphPosition(3, kGuoGlyph)));
  EXPECT_EQ(bits[0], 0x80);
  EXPECT_EQ(bits[71], 0x01);
  EXPECT_EQ(Tqo_Chinese::GlyphPosition(1, 0), 3840);
  EXPECT_EQ(Tqo_Chinese::GlyphPosition(3, 1), 12288 + 72);
  EXPECT_EQ(Tqo_Chinese::GlyphPosition(2, 2), 30);
  EXPECT_EQ(Tqo_Chinese::GlyphPosition(4, 2), 96);

  // Past either end: zeros and false.
  std::fill(bits, bits + 72, 0xAA);
  EXPECT_FALSE(Tqo_Chinese::GetGlyphBits(bits, 1, kSmallFontSize - 10));
  EXPECT_EQ(std::count(bits, bits + 30, 0), 30);
  EXPECT_FALSE(Tqo_Chinese::GetGlyphBits(bits, 2, -1));
  EXPECT_FALSE(Tqo_Chinese::GetGlyphBits(bits, 5, 0));
}

TEST_F(ChineseTextTest, CachesTakeTheirCapacities) {
  Tqo_Chinese sized(100, 60, 500, 60);
  EXPECT_EQ(sized.CacheCapacity(1), 100);
  EXPECT_EQ(sized.CacheCapacity(2), 60);
  EXPECT_EQ(sized.CacheCapacity(3), 500);
  EXPECT_EQ(sized.CacheCapacity(4), 60);
  EXPECT_EQ(sized.CacheCapacity(5), 0);
  EXPECT_EQ(Tqo_Chinese(0, -1, 0, 0).CacheCapacity(2), 1);
}

TEST_F(ChineseTextTest, TheCharacterSetChoosesItsFontFiles) {
  BitmapFontWriter simplified, traditional;
  simplified.SetDot(GlyphKind::SmallSingle, 'B', 1, 1);
  traditional.SetDot(GlyphKind::SmallSingle, 'B', 2, 2);
  ASSERT_TRUE(simplified.Write(f.File("font/ChsSmall.fnt"), f.File("font/ChsLarge.fnt")));
  ASSERT_TRUE(traditional.Write(f.File("font/ChtSmall.fnt"), f.File("font/ChtLarge.fnt")));
  InstallChineseFontLoader();
  for (int type : {1, 0}) {
    SetChineseType(type);
    Tqo_PlainPic pic = Paper(10, 10);
    Draw(false, pic, 0, 0, "B", 0);
    EXPECT_EQ(Ink(pic), (Dots{{1 + type, 1 + type}})) << type;
  }
  SetFontFilesLoader(nullptr);
}

TEST_F(ChineseTextTest, MissingOrShortFontFilesLeaveBlankGlyphs) {
  f.Dir().Write("font/short.fnt", std::string(15 * 'B' + 1, '\xFF'));
  EXPECT_FALSE(LoadChineseFonts(f.File("font/short.fnt"), f.File("font/none.fnt")));
  EXPECT_NE(f.ErrorLogText().find("none.fnt not found"), std::string::npos);
  EXPECT_NE(f.ErrorLogText().find("short.fnt has 991 bytes"), std::string::npos);
  Tqo_PlainPic pic = Paper(30, 30);
  Draw(false, pic, 0, 0, "AB", 0);
  EXPECT_EQ(Ink(pic).size(), 15u * 8 + 8);  // 'A' is all dots, 'B' is cut after its first row
  pic.Fill(kPaper);
  Draw(true, pic, 0, 0, kGuo, 0);
  EXPECT_TRUE(Ink(pic).empty());
}
