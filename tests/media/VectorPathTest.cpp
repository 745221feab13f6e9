// Every vector path of the pixel routines the machine runs gives the same
// pixels as the plain loops, on random pictures, positions and parameters:
// blits of every operation, the light blend, sprite frames (against a
// reference drawn pixel by pixel here) and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "core/VectorPaths.h"
#include "media/Blit16.h"
#include "media/LittleEndian.h"
#include "media/SpriteStrip.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/FontWriter.h"

using media_test::PixelsOf;

namespace {

// The paths compared with the plain loops (at least the portable one).
std::vector<VectorPath> FastPaths() {
  std::vector<VectorPath> paths = AvailableVectorPaths();
  paths.erase(std::remove(paths.begin(), paths.end(), VectorPath::Plain), paths.end());
  return paths;
}

Tqo_PlainPic Noise(int w, int h, std::mt19937& rng, uint16_t key, int keyShare) {
  Tqo_PlainPic p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.SetPixel(x, y, static_cast<int>(rng() % 100) < keyShare ? key : static_cast<uint16_t>(rng()));
  return p;
}

// A picture of the same size and pixels.
Tqo_PlainPic Same(const Tqo_PlainPic& p) {
  Tqo_PlainPic copy(p.Width(), p.Height());
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) copy.SetPixel(x, y, p.Pixel(x, y));
  return copy;
}

int Pick(std::mt19937& rng, int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<uint32_t>(hi - lo + 1)); }

}  // namespace

TEST(VectorPaths, ThePortablePathIsAlwaysThereAndTheBestIsInUse) {
  const std::vector<VectorPath> paths = AvailableVectorPaths();
  ASSERT_GE(paths.size(), 2u);
  EXPECT_EQ(paths[0], VectorPath::Plain);
  EXPECT_EQ(paths[1], VectorPath::Portable);
  EXPECT_EQ(CanRunVectorPath(VectorPath::Avx2), HasAvx2());
  EXPECT_EQ(CanRunVectorPath(VectorPath::Avx512), HasAvx512());
  if (HasAvx512()) {
    EXPECT_TRUE(HasAvx2());
  }
  EXPECT_EQ(ActiveVectorPath(), BestVectorPath());
  {
    ScopedVectorPath plain(VectorPath::Plain);
    EXPECT_EQ(ActiveVectorPath(), VectorPath::Plain);
  }
  EXPECT_EQ(ActiveVectorPath(), BestVectorPath());
  if (!HasAvx2()) {
    EXPECT_FALSE(SetVectorPath(VectorPath::Avx2));
    EXPECT_EQ(ActiveVectorPath(), BestVectorPath());
  }
  if (!HasAvx512()) {
    EXPECT_FALSE(SetVectorPath(VectorPath::Avx512));
    EXPECT_EQ(ActiveVectorPath(), BestVectorPath());
  }
}

TEST(VectorPaths, BlitsOfEveryOperationEqualThePlainLoops) {
  std::mt19937 rng(20);
  const BlitOp ops[] = {BlitOp::Copy, BlitOp::Add,        BlitOp::Tint,   BlitOp::Blend,
                        BlitOp::Scale, BlitOp::Max,       BlitOp::MaxDoubled, BlitOp::Checker};
  for (VectorPath path : FastPaths()) {
    for (int round = 0; round < 300; ++round) {
      const BlitOp op = ops[round % 8];
      const bool keyed = round / 8 % 2 == 1;
      // Widths around the vector sizes, and now and then a whole frame.
      const int sw = round % 37 == 0 ? kFrameWidth : Pick(rng, 1, 70), sh = Pick(rng, 1, 9);
      const int tw = round % 37 == 0 ? kFrameWidth : Pick(rng, 1, 90), th = Pick(rng, 1, 12);
      const uint16_t key = static_cast<uint16_t>(rng());
      const Tqo_PlainPic source = Noise(sw, sh, rng, key, 30);
      const Tqo_PlainPic start = Noise(tw, th, rng, key, 10);
      const TRect rect{Pick(rng, -5, sw), Pick(rng, -3, sh), Pick(rng, 0, sw + 5), Pick(rng, 0, sh + 3)};
      const int x = Pick(rng, -sw, tw), y = Pick(rng, -sh, th);
      const int32_t params[] = {0, 256, -7, 999, 64, 128, static_cast<int32_t>(rng() % 257),
                                static_cast<int32_t>(rng())};
      const BlitMode mode{op, keyed, key, params[rng() % 8]};
      Tqo_PlainPic plain = Same(start), fast = Same(start);
      TRect plainRect, fastRect;
      {
        ScopedVectorPath use(VectorPath::Plain);
        plainRect = BlitRect(plain.View(), x, y, source.View(), rect, mode);
      }
      {
        ScopedVectorPath use(path);
        fastRect = BlitRect(fast.View(), x, y, source.View(), rect, mode);
      }
      ASSERT_EQ(PixelsOf(fast), PixelsOf(plain))
          << VectorPathName(path) << " op " << int(op) << (keyed ? " keyed" : "") << " param " << mode.param
          << " source " << sw << "x" << sh << " at " << x << "," << y;
      ASSERT_EQ(fastRect, plainRect);
    }
  }
}

// Keyed with the colour 0, a sum or a maximum leaves the key test out (a
// source pixel 0 leaves the target as it is anyway); every operation keyed
// with 0, over sources with many 0 pixels, still equals the plain loops.
TEST(VectorPaths, BlitsKeyedWithZeroEqualThePlainLoops) {
  std::mt19937 rng(22);
  const BlitOp ops[] = {BlitOp::Copy, BlitOp::Add,        BlitOp::Tint,   BlitOp::Blend,
                        BlitOp::Scale, BlitOp::Max,       BlitOp::MaxDoubled, BlitOp::Checker};
  for (VectorPath path : FastPaths()) {
    for (BlitOp op : ops) {
      for (int round = 0; round < 12; ++round) {
        const int sw = Pick(rng, 1, 70), sh = Pick(rng, 1, 9), tw = Pick(rng, 1, 90), th = Pick(rng, 1, 12);
        const Tqo_PlainPic source = Noise(sw, sh, rng, 0, 40);
        const Tqo_PlainPic start = Noise(tw, th, rng, 0, 10);
        const int x = Pick(rng, -sw, tw), y = Pick(rng, -sh, th);
        const BlitMode mode{op, true, 0, static_cast<int32_t>(rng() % 257)};
        Tqo_PlainPic plain = Same(start), fast = Same(start);
        {
          ScopedVectorPath use(VectorPath::Plain);
          BlitRect(plain.View(), x, y, source.View(), TRect{0, 0, sw, sh}, mode);
        }
        {
          ScopedVectorPath use(path);
          BlitRect(fast.View(), x, y, source.View(), TRect{0, 0, sw, sh}, mode);
        }
        ASSERT_EQ(PixelsOf(fast), PixelsOf(plain))
            << VectorPathName(path) << " op " << int(op) << " param " << mode.param << " source " << sw << "x" << sh
            << " at " << x << "," << y;
      }
    }
  }
}

TEST(VectorPaths, TheLightBlendEqualsThePlainLoop) {
  std::mt19937 rng(21);
  constexpr int kRows = 7;
  std::vector<uint16_t> work(kFrameWidth * kRows), light(kFrameWidth * kRows);
  for (VectorPath path : FastPaths()) {
    for (int round = 0; round < 40; ++round) {
      // A target of wider rows, each starting elsewhere in its cache line,
      // or rows one after another, starting anywhere.
      const int pitch = round % 4 < 2 ? kFrameWidth + 24 : kFrameWidth;
      const int shift = Pick(rng, 0, 40);
      for (auto& p : work) p = static_cast<uint16_t>(rng());
      // Light levels over the whole 16-bit range, and the usual small ones.
      for (auto& l : light) l = round % 2 ? static_cast<uint16_t>(rng()) : static_cast<uint16_t>(rng() % 200);
      const uint16_t colour = round % 3 ? static_cast<uint16_t>(rng()) : 0;
      for (bool rgb555 : {false, true}) {
        std::vector<uint16_t> plain(pitch * kRows + 48, 0x5A5A), fast = plain;
        const auto blend = rgb555 ? BlendLightRows555 : BlendLightRows565;
        {
          ScopedVectorPath use(VectorPath::Plain);
          blend(work.data(), plain.data() + shift, pitch, light.data(), colour, kRows);
        }
        {
          ScopedVectorPath use(path);
          blend(work.data(), fast.data() + shift, pitch, light.data(), colour, kRows);
        }
        ASSERT_EQ(fast, plain) << VectorPathName(path) << (rgb555 ? " 555" : " 565") << " round " << round;
      }
    }
  }
}

namespace {

// A one-direction sheet written byte by byte, so that literal runs may hold
// transparent indexes (which the sheet writer never writes) and runs of
// every length occur: the frames' indexes, two palettes.
struct RawSheet {
  std::vector<std::vector<uint8_t>> frames;  // width x height indexes each
  std::vector<int> widths, heights, originX, originY;
  std::vector<uint16_t> palettes[2];
  std::string bytes;
};

void PutLe16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
void PutLe32(std::string& s, uint32_t v) {
  PutLe16(s, static_cast<uint16_t>(v));
  PutLe16(s, static_cast<uint16_t>(v >> 16));
}

RawSheet RandomSheet(std::mt19937& rng, int frameCount) {
  RawSheet sheet;
  for (auto& palette : sheet.palettes) {
    palette.resize(256);
    for (auto& c : palette) c = static_cast<uint16_t>(rng());
  }
  std::string data;
  std::vector<std::pair<uint32_t, uint32_t>> places;
  for (int f = 0; f < frameCount; ++f) {
    const int w = Pick(rng, 1, 90), h = Pick(rng, 1, 20);
    std::vector<uint8_t> indexes(static_cast<size_t>(w) * h, 0);
    const uint32_t offset = static_cast<uint32_t>(data.size());
    for (int y = 0; y < h; ++y) {
      int x = 0;
      while (x < w) {
        const int n = std::min(w - x, Pick(rng, 1, rng() % 4 ? 20 : 128));
        if (rng() % 3 == 0) {
          data.push_back(static_cast<char>(127 + n));  // a skip
        } else {
          data.push_back(static_cast<char>(n - 1));  // a literal, now and then with index 0 inside
          for (int k = 0; k < n; ++k) {
            const uint8_t i = rng() % 6 == 0 ? 0 : static_cast<uint8_t>(rng());
            indexes[static_cast<size_t>(y) * w + x + k] = i;
            data.push_back(static_cast<char>(i));
          }
        }
        x += n;
      }
    }
    places.emplace_back(offset, static_cast<uint32_t>(data.size()) - offset);
    sheet.frames.push_back(indexes);
    sheet.widths.push_back(w);
    sheet.heights.push_back(h);
    sheet.originX.push_back(Pick(rng, -10, w + 10));
    sheet.originY.push_back(Pick(rng, -10, h + 10));
  }
  std::string& s = sheet.bytes;
  s = "QSPR";
  s.push_back(1);
  s.push_back(static_cast<char>(frameCount));
  s.push_back(2);
  s.push_back(0);  // 256 colours
  for (const auto& palette : sheet.palettes)
    for (uint16_t c : palette) PutLe16(s, c);
  for (int f = 0; f < frameCount; ++f) {
    PutLe16(s, static_cast<uint16_t>(sheet.originX[f]));
    PutLe16(s, static_cast<uint16_t>(sheet.originY[f]));
    PutLe16(s, static_cast<uint16_t>(sheet.widths[f]));
    PutLe16(s, static_cast<uint16_t>(sheet.heights[f]));
    PutLe32(s, places[f].first);
    PutLe32(s, places[f].second);
  }
  s += data;
  return sheet;
}

// The frame drawn one pixel at a time from its indexes, as the format says.
void ReferenceDraw(Tqo_PlainPic& target, const RawSheet& sheet, int f, int x, int y, const TRect& clip,
                   const uint16_t* palette, SpriteOp op, int opacity) {
  const int left = x - sheet.originX[f], top = y - sheet.originY[f];
  for (int fy = 0; fy < sheet.heights[f]; ++fy)
    for (int fx = 0; fx < sheet.widths[f]; ++fx) {
      const uint8_t i = sheet.frames[f][static_cast<size_t>(fy) * sheet.widths[f] + fx];
      const int tx = left + fx, ty = top + fy;
      if (!i || !clip.Contains(tx, ty)) continue;
      const uint16_t d = target.Pixel(tx, ty);
      switch (op) {
        case SpriteOp::Copy: target.SetPixel(tx, ty, palette[i]); break;
        case SpriteOp::Checker:
          if ((tx + ty) % 2 == 0) target.SetPixel(tx, ty, palette[i]);
          break;
        case SpriteOp::Blend:
          target.SetPixel(tx, ty, Blend565(palette[i], d, static_cast<uint16_t>(std::clamp(opacity, 0, 256))));
          break;
        case SpriteOp::Shadow: target.SetPixel(tx, ty, static_cast<uint16_t>((d >> 1) & 0x7BEF)); break;
      }
    }
}

}  // namespace

TEST(VectorPaths, SpriteFramesEqualAPixelByPixelReferenceOnEveryPath) {
  std::mt19937 rng(22);
  for (int round = 0; round < 30; ++round) {
    const RawSheet sheet = RandomSheet(rng, 6);
    SpriteStrip strip;
    ASSERT_TRUE(strip.Decode(reinterpret_cast<const uint8_t*>(sheet.bytes.data()), sheet.bytes.size(), 0));
    uint16_t toned[256];
    for (auto& c : toned) c = static_cast<uint16_t>(rng());
    for (VectorPath path : AvailableVectorPaths()) {
      ScopedVectorPath use(path);
      for (int draw = 0; draw < 40; ++draw) {
        const int f = Pick(rng, 0, 5);
        const SpriteOp op = static_cast<SpriteOp>(rng() % 4);
        // The sheet's first palette (its colours kept per pixel), the
        // second (looked up) or a toned copy.
        const int which = Pick(rng, 0, 2);
        const uint16_t* palette = which == 0 ? strip.Palette(0) : which == 1 ? strip.Palette(1) : toned;
        const uint16_t* reference = which == 0 ? sheet.palettes[0].data() : which == 1 ? sheet.palettes[1].data() : toned;
        const int opacity = Pick(rng, -20, 300);
        const int tw = Pick(rng, 20, 120), th = Pick(rng, 10, 40);
        const TRect clip{Pick(rng, 0, tw / 2), Pick(rng, 0, th / 2), Pick(rng, tw / 2, tw), Pick(rng, th / 2, th)};
        const int x = Pick(rng, -30, tw + 30), y = Pick(rng, -20, th + 20);
        const Tqo_PlainPic start = Noise(tw, th, rng, 0, 0);
        Tqo_PlainPic drawn = Same(start), expected = Same(start);
        strip.Draw(drawn.View(), x, y, clip, strip.Frame(f), palette, op, opacity);
        ReferenceDraw(expected, sheet, f, x, y, clip, reference, op, opacity);
        ASSERT_EQ(PixelsOf(drawn), PixelsOf(expected))
            << VectorPathName(path) << " round " << round << " frame " << f << " op " << int(op) << " palette "
            << which << " at " << x << "," << y;
        // The hover test reads the same opaque pixels.
        for (int probe = 0; probe < 20; ++probe) {
          const int px = Pick(rng, -5, tw + 5), py = Pick(rng, -5, th + 5);
          const int fx = px - (x - sheet.originX[f]), fy = py - (y - sheet.originY[f]);
          const bool inside = fx >= 0 && fy >= 0 && fx < sheet.widths[f] && fy < sheet.heights[f];
          const bool opaque = inside && sheet.frames[f][static_cast<size_t>(fy) * sheet.widths[f] + fx] != 0;
          ASSERT_EQ(strip.Hit(x, y, clip, strip.Frame(f), px, py), opaque && clip.Contains(px, py));
        }
      }
    }
  }
}

namespace {

// Fonts whose glyphs are random dots, a third of them set.
void LoadRandomFonts(const media_test::DataFolderFixture& f, uint32_t seed) {
  testkit::BitmapFontWriter w;
  std::mt19937 rng(seed);
  w.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 3 == 0; });
  ASSERT_TRUE(w.Write(f.File("font/s.fnt"), f.File("font/l.fnt")));
  ASSERT_TRUE(LoadChineseFonts(f.File("font/s.fnt"), f.File("font/l.fnt")));
}

std::string RandomText(std::mt19937& rng) {
  std::string s;
  const int n = Pick(rng, 1, 14);
  for (int i = 0; i < n; ++i) {
    if (rng() % 3 == 0) {
      s.push_back(static_cast<char>(Pick(rng, 0x20, 0x7E)));
    } else {
      const int c = Pick(rng, 0, 200);  // a small pool, so glyphs repeat
      s.push_back(static_cast<char>(0xB0 + c / 94));
      s.push_back(static_cast<char>(0xA1 + c % 94));
    }
  }
  return s;
}

struct TextDraw {
  bool large;
  int x, y, style, wrap, lineHeight;
  uint8_t keyFlag;
  uint16_t second, colour;
  std::string text;
};

TextDraw RandomDraw(std::mt19937& rng, int w, int h) {
  return TextDraw{rng() % 3 == 0,           Pick(rng, -30, w + 5), Pick(rng, -30, h + 5),
                  Pick(rng, 0, 3),          Pick(rng, 0, 200),     Pick(rng, 10, 30),
                  static_cast<uint8_t>(rng() % 2), static_cast<uint16_t>(rng() % 3 ? rng() : 0),
                  static_cast<uint16_t>(rng()), RandomText(rng)};
}

int DrawWith(Tqo_Chinese& renderer, Tqo_PlainPic& pic, const TextDraw& d) {
  return d.large ? renderer.DrawTextLargeToPic(d.x, d.y, d.keyFlag, pic, d.text, d.lineHeight, d.wrap, d.second,
                                               d.colour, d.style)
                 : renderer.DrawTextToPic(d.x, d.y, d.keyFlag, pic, d.text, d.lineHeight, d.wrap, d.second,
                                          d.colour, d.style);
}

}  // namespace

TEST(VectorPaths, TextEqualsThePlainPathWhateverTheCacheKeeps) {
  media_test::DataFolderFixture f;
  LoadRandomFonts(f, 23);
  std::mt19937 rng(24);
  constexpr int kW = 97, kH = 61;
  for (VectorPath path : FastPaths()) {
    // A roomy renderer, and one whose caches hold two glyphs a kind, so that
    // a text drawn again finds its glyphs replaced; both keep their texts
    // from pass to pass, the plain one is made afresh for each pass.
    Tqo_Chinese roomy(256, 256, 1024, 256), tiny(2, 2, 2, 2);
    std::vector<TextDraw> draws;
    for (int i = 0; i < 60; ++i) draws.push_back(RandomDraw(rng, kW, kH));
    for (int pass = 0; pass < 3; ++pass) {
      if (pass == 2) LoadRandomFonts(f, 25);  // new glyphs under the same numbers
      Tqo_Chinese roomyPlain(256, 256, 1024, 256);
      for (const TextDraw& d : draws) {
        const Tqo_PlainPic start = Noise(kW, kH, rng, 0, 0);
        Tqo_PlainPic plain = Same(start), fast = Same(start), small = Same(start);
        int plainY, fastY, smallY;
        {
          ScopedVectorPath use(VectorPath::Plain);
          plainY = DrawWith(roomyPlain, plain, d);
        }
        {
          ScopedVectorPath use(path);
          fastY = DrawWith(roomy, fast, d);
          smallY = DrawWith(tiny, small, d);
        }
        ASSERT_EQ(PixelsOf(fast), PixelsOf(plain)) << VectorPathName(path) << " pass " << pass << " style "
                                                   << d.style << " at " << d.x << "," << d.y;
        ASSERT_EQ(PixelsOf(small), PixelsOf(plain)) << VectorPathName(path) << " pass " << pass;
        ASSERT_EQ(fastY, plainY);
        ASSERT_EQ(smallY, plainY);
      }
    }
  }
}
