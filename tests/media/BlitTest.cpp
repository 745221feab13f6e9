#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "MediaTestSupport.h"
#include "media/Blit16.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "support/TestSupport.h"

using media_test::PixelsOf;

namespace {

Tqo_PlainPic Pic1(uint16_t pixel) {
  Tqo_PlainPic p(1, 1);
  p.SetPixel(0, 0, pixel);
  return p;
}

// A w x h picture whose pixel (x, y) is 100 + y * w + x.
Tqo_PlainPic Numbered(int w, int h) {
  Tqo_PlainPic p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.SetPixel(x, y, static_cast<uint16_t>(100 + y * w + x));
  return p;
}

}  // namespace

TEST(Blit, SaturatingAddPerChannelWithoutCarry) {
  struct Case {
    uint16_t a, b, sum;
  } cases[] = {
      {0x0000, 0x1234, 0x1234},
      {0x001F, 0x0001, 0x001F},  // blue full: no carry into green
      {0x0010, 0x0010, 0x001F},
      {0x000F, 0x0010, 0x001F},
      {0x000E, 0x0010, 0x001E},
      {0x07E0, 0x0020, 0x07E0},  // green full: no carry into red
      {0x0400, 0x0400, 0x07E0},
      {0x03E0, 0x0400, 0x07E0},
      {0xF800, 0x0800, 0xF800},  // red full: nothing past the top
      {0x8000, 0x8000, 0xF800},
      {0x7800, 0x8000, 0xF800},
      {0xFFFF, 0xFFFF, 0xFFFF},
      {0x0841, 0x0841, 0x1082},
      {0x781F, 0x8001, 0xF81F},  // red and blue saturate, green untouched
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddSaturate565(c.a, c.b), c.sum) << std::hex << c.a << " + " << c.b;
    EXPECT_EQ(AddSaturate565(c.b, c.a), c.sum);
    Tqo_PlainPic target = Pic1(c.a);
    target.DrawAdditive(0, 0, 0, Pic1(c.b));
    EXPECT_EQ(target.Pixel(0, 0), c.sum);
  }
}

TEST(Blit, EveryOperationOnOnePixel) {
  struct Case {
    const char* what;
    BlitOp op;
    uint16_t source, target;
    int32_t param;
    uint16_t result;
  } cases[] = {
      {"copy", BlitOp::Copy, 0x1234, 0x4321, 0, 0x1234},
      {"add", BlitOp::Add, 0x0801, 0x0801, 0, 0x1002},
      {"tint", BlitOp::Tint, 0xF000, 0x0000, 0x5000, 0xF800},
      {"tint blue", BlitOp::Tint, 0x0010, 0x1111, 0x0014, 0x001F},
      {"blend 0", BlitOp::Blend, 0xFFFF, 0x0000, 0, 0x0000},
      {"blend 256", BlitOp::Blend, 0xFFFF, 0x0000, 256, 0xFFFF},
      {"blend above 256", BlitOp::Blend, 0xF800, 0x001F, 999, 0xF800},
      {"blend below 0", BlitOp::Blend, 0xF800, 0x001F, -5, 0x001F},
      {"blend half", BlitOp::Blend, 0xF800, 0x001F, 128, 0x780F},
      {"blend quarter", BlitOp::Blend, 0x07E0, 0x0000, 64, 0x01E0},
      {"scale 64", BlitOp::Scale, 0x1234, 0, 64, 0x1234},
      {"scale half", BlitOp::Scale, 0x1084, 0, 32, 0x0842},
      {"scale double", BlitOp::Scale, 0x8410, 0, 128, 0xFFFF},
      {"scale capped at 256", BlitOp::Scale, 0x0821, 0, 1000, 0x2084},
      {"scale 0", BlitOp::Scale, 0xFFFF, 0x1111, 0, 0x0000},
      {"max is per word", BlitOp::Max, 0x0800, 0x07FF, 0, 0x0800},
      {"max keeps target", BlitOp::Max, 0x0100, 0x0200, 0, 0x0200},
      {"max doubled", BlitOp::MaxDoubled, 0x0100, 0x0150, 0, 0x0200},
      {"max doubled keeps target", BlitOp::MaxDoubled, 0x0100, 0x0300, 0, 0x0300},
      {"max doubled saturates", BlitOp::MaxDoubled, 0x9000, 0x1000, 0, 0xFFFF},
      {"checker at even", BlitOp::Checker, 0x1234, 0x4321, 0, 0x1234},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic source = Pic1(c.source), target = Pic1(c.target);
    TRect drawn = BlitRect(target.View(), 0, 0, source.View(), WholeRect(source), BlitMode{c.op, false, 0, c.param});
    EXPECT_EQ(target.Pixel(0, 0), c.result) << c.what;
    EXPECT_EQ(drawn, Rect(0, 0, 1, 1)) << c.what;
  }
}

TEST(Blit, KeyBitsAndKeyColour) {
  // key flag AND the picture's enable bits not 0: key pixels are left out.
  struct Case {
    uint8_t enableBits, keyFlag;
    uint16_t key;
    bool skipped;
  } cases[] = {
      {1, 1, 0x0000, true},  {1, 2, 0x0000, false}, {1, 3, 0x0000, true}, {0, 1, 0x0000, false},
      {3, 2, 0x0000, true},  {1, 0, 0x0000, false}, {1, 1, 0xFFFF, true}, {0, 0xFF, 0xFFFF, false},
  };
  for (const Case& c : cases) {
    // The source: the key colour, then another colour.
    Tqo_PlainPic source(2, 1);
    source.SetPixel(0, 0, c.key);
    source.SetPixel(1, 0, 0x5555);
    source.SetColorKeyEnabled(c.enableBits);
    source.SetColorKey(c.key);
    Tqo_PlainPic target(2, 1);
    target.Fill(0x1234);
    target.Draw(0, 0, c.keyFlag, source);
    EXPECT_EQ(target.Pixel(0, 0), c.skipped ? 0x1234 : c.key) << int(c.enableBits) << "/" << int(c.keyFlag);
    EXPECT_EQ(target.Pixel(1, 0), 0x5555);
  }
}

TEST(Blit, ClippingOnEverySideOfSourceAndTarget) {
  const Tqo_PlainPic source = Numbered(4, 3);
  const TRect rects[] = {Rect(0, 0, 4, 3),  Rect(1, 1, 3, 3),   Rect(-2, -1, 2, 2), Rect(2, 1, 9, 7),
                         Rect(-5, -5, 9, 9), Rect(1, 0, 1, 3),   Rect(3, 2, 1, 1),   Rect(4, 0, 8, 3),
                         Rect(0, 3, 4, 5)};
  for (const TRect& r : rects) {
    for (int x = -6; x <= 7; ++x) {
      for (int y = -5; y <= 6; ++y) {
        Tqo_PlainPic target(5, 4);
        target.Fill(0xAAAA);
        target.DrawRect(x, y, 0, r, source);
        // Each source pixel inside both rectangle and source lands at its
        // place if that lies inside the target; nothing else changes.
        std::vector<uint16_t> expected(20, 0xAAAA);
        for (int sy = std::max(r.Top, 0); sy < std::min(r.Bottom, 3); ++sy)
          for (int sx = std::max(r.Left, 0); sx < std::min(r.Right, 4); ++sx) {
            int tx = x + sx - r.Left, ty = y + sy - r.Top;
            if (tx >= 0 && tx < 5 && ty >= 0 && ty < 4) expected[ty * 5 + tx] = source.Pixel(sx, sy);
          }
        ASSERT_EQ(PixelsOf(target), expected) << "rect " << r.Left << "," << r.Top << "," << r.Right << ","
                                              << r.Bottom << " at " << x << "," << y;
      }
    }
  }
  // An empty source, an empty target, extreme positions.
  Tqo_PlainPic empty, target(2, 2);
  target.Fill(1);
  target.Draw(0, 0, 0, empty);
  target.DrawRect(0x7FFFFFF0, 0x7FFFFFF0, 0, Rect(0, 0, 4, 3), source);
  target.DrawRect(-0x7FFFFFF0, 0, 0, Rect(0, 0, 4, 3), source);
  target.DrawRect(5, 0, 0, Rect(-0x7FFFFFF0, 0, 0x7FFFFFF0, 3), source);
  EXPECT_EQ(PixelsOf(target), std::vector<uint16_t>(4, 1));
  empty.Draw(0, 0, 0, source);
  EXPECT_TRUE(empty.Empty());
}

TEST(Blit, DrawMethodsUseTheirOperationAndKey) {
  Tqo_PlainPic source(2, 1);
  source.SetPixel(0, 0, 0x0000);  // the key colour
  source.SetPixel(1, 0, 0x0841);
  source.SetColorKeyEnabled(1);
  source.SetColorKey(0);
  struct Case {
    const char* what;
    void (*draw)(Tqo_PlainPic& t, const Tqo_PlainPic& s);
    uint16_t first, second;  // the target's two pixels after the draw (both start 0x1082)
  } cases[] = {
      {"Draw keyed", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.Draw(0, 0, 1, s); }, 0x1082, 0x0841},
      {"Draw unkeyed", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.Draw(0, 0, 0, s); }, 0x0000, 0x0841},
      {"DrawRect", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawRect(1, 0, 1, Rect(1, 0, 2, 1), s); }, 0x1082,
       0x0841},
      {"DrawAdditive", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawAdditive(0, 0, 1, s); }, 0x1082, 0x18C3},
      {"DrawRectAdditive",
       [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawRectAdditive(0, 0, 1, Rect(1, 0, 2, 1), s); }, 0x18C3,
       0x1082},
      {"DrawTinted skips the key", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawTinted(0, 0, 0x5000, s); },
       0x1082, 0x5841},
      {"DrawRectTinted",
       [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawRectTinted(-1, 0, 0x0014, Rect(0, 0, 2, 1), s); }, 0x0855,
       0x1082},
      {"DrawRectBlend", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawRectBlend(0, 0, 1, WholeRect(s), 128, s); },
       0x1082, 0x0861},
      {"DrawRectScaled",
       [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawRectScaled(0, 0, 1, WholeRect(s), 192, s); }, 0x1082,
       0x18C3},
      {"DrawBrightness", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawBrightness(0, 0, 0, 256, s); }, 0x0000,
       0x2104},
      {"DrawChecker", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawChecker(0, 0, s); }, 0x0000, 0x1082},
      {"DrawChecker by the target's parity", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawChecker(-1, 0, s); },
       0x0841, 0x1082},
      {"DrawCheckerKeyed", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawCheckerKeyed(0, 0, s); }, 0x1082,
       0x1082},
      {"DrawCheckerTinted by the target's parity",
       [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawCheckerTinted(-1, 0, 0x0014, s); }, 0x0855, 0x1082},
      {"DrawCheckerTinted skips the key", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawCheckerTinted(0, 0, 0x5000, s); },
       0x1082, 0x1082},
      {"DrawStretched", [](Tqo_PlainPic& t, const Tqo_PlainPic& s) { t.DrawStretched(Rect(0, 0, 2, 1), 1, Rect(1, 0, 2, 1), s); },
       0x0841, 0x0841},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic target(2, 1);
    target.Fill(0x1082);
    c.draw(target, source);
    EXPECT_EQ(target.Pixel(0, 0), c.first) << c.what;
    EXPECT_EQ(target.Pixel(1, 0), c.second) << c.what;
  }
}

TEST(Blit, CheckerboardAndStretch) {
  Tqo_PlainPic source(3, 3);
  source.Fill(7);
  Tqo_PlainPic target(4, 3);
  target.DrawChecker(1, 0, source);
  // Drawn where the target's x + y is even.
  EXPECT_EQ(PixelsOf(target), (std::vector<uint16_t>{0, 0, 7, 0, 0, 7, 0, 7, 0, 0, 7, 0}));
  // The tinted checker: the same pattern, each drawn pixel with the colour
  // added and held at the channel's top.
  Tqo_PlainPic tinted(4, 3);
  source.Fill(0xF807);
  tinted.DrawCheckerTinted(1, 0, 0x5001, source);
  EXPECT_EQ(PixelsOf(tinted),
            (std::vector<uint16_t>{0, 0, 0xF808, 0, 0, 0xF808, 0, 0xF808, 0, 0, 0xF808, 0}));

  const Tqo_PlainPic small = Numbered(2, 2);
  Tqo_PlainPic big(4, 4);
  big.DrawStretched(Rect(0, 0, 4, 4), 0, Rect(0, 0, 2, 2), small);
  EXPECT_EQ(PixelsOf(big), (std::vector<uint16_t>{100, 100, 101, 101, 100, 100, 101, 101, 102, 102, 103, 103, 102,
                                                 102, 103, 103}));
  big.Fill(0);
  big.DrawStretched(Rect(-2, 2, 2, 6), 0, Rect(0, 0, 2, 2), small);  // clipped by the target
  EXPECT_EQ(big.Pixel(0, 2), 101);
  EXPECT_EQ(big.Pixel(1, 3), 101);
  EXPECT_EQ(big.Pixel(2, 2), 0);
  big.DrawStretched(Rect(0, 0, 4, 4), 0, Rect(1, 1, 3, 3), small);  // half outside the source
  EXPECT_EQ(big.Pixel(0, 0), 103);
  EXPECT_EQ(big.Pixel(3, 3), 0);  // left as it was: the source has nothing there
  big.DrawStretched(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), 0, Rect(0, 0, 2, 2), small);
  EXPECT_EQ(big.Pixel(0, 0), 103);  // the middle of a huge stretch
}

namespace {
void* gBlitHovered = reinterpret_cast<void*>(1);
int gHoverCalls = 0;
}  // namespace

TEST(Blit, DrawAndHitTest) {
  SetPictureHoverHandler([](void* object) {
    gBlitHovered = object;
    ++gHoverCalls;
  });
  Tqo_PlainPic source(3, 2);
  source.Fill(5);
  source.SetPixel(1, 0, 0);  // a key pixel
  source.SetColorKeyEnabled(1);
  int object = 0;
  struct Case {
    const char* what;
    int x, y;
    uint8_t keyFlag;
    int mouseX, mouseY;
    bool hit;
  } cases[] = {
      {"on a pixel", 2, 2, 1, 2, 2, true},
      {"on the key pixel", 2, 2, 1, 3, 2, false},
      {"key pixel drawn unkeyed", 2, 2, 0, 3, 2, true},
      {"beside the picture", 2, 2, 1, 5, 2, false},
      {"on the part clipped away", 6, 2, 1, 8, 2, false},
      {"on the visible part", 6, 2, 1, 7, 3, true},
  };
  for (const Case& c : cases) {
    Tqo_PlainPic target(8, 8);
    gHoverCalls = 0;
    gBlitHovered = nullptr;
    EXPECT_EQ(target.DrawAndHitTest(c.x, c.y, c.keyFlag, source, c.mouseX, c.mouseY, &object), c.hit) << c.what;
    EXPECT_EQ(gHoverCalls, c.hit ? 1 : 0) << c.what;
    EXPECT_EQ(gBlitHovered, c.hit ? &object : nullptr) << c.what;
  }
  Tqo_PlainPic target(8, 8);
  EXPECT_TRUE(target.DrawRectAndHitTest(0, 0, 1, Rect(2, 0, 3, 2), source, 0, 1, nullptr));
  EXPECT_FALSE(target.DrawRectAndHitTest(0, 0, 1, Rect(2, 0, 3, 2), source, 1, 1, nullptr));
  // The checker draw answers for the picture's pixels, drawn or not.
  Tqo_PlainPic fresh(8, 8);
  EXPECT_TRUE(fresh.DrawCheckerRect(0, 0, source, 0, 1, nullptr));
  EXPECT_EQ(fresh.Pixel(0, 1), 0);
  EXPECT_FALSE(fresh.DrawCheckerRect(0, 0, source, 1, 0, nullptr));
  SetPictureHoverHandler(nullptr);
  EXPECT_TRUE(target.DrawAndHitTest(0, 0, 0, source, 0, 0, nullptr));
}

TEST(Blit, RectangleRoutinesOnSurfaces) {
  Tqo_PlainPic source = Numbered(3, 2), target(4, 3);
  source.SetPixel(0, 0, 0x0000);
  target.Fill(0x0001);
  CopyRect16Keyed(source.View(), target.View(), Rect(0, 0, 3, 2), 1, 1);
  EXPECT_EQ(PixelsOf(target), (std::vector<uint16_t>{1, 1, 1, 1, 1, 1, 101, 102, 1, 103, 104, 105}));
  BlitRect(target.View(), -1, 0, source.View(), Rect(0, 0, 3, 2), BlitMode{BlitOp::Add, true, 101, 0});  // key 101
  EXPECT_EQ(target.Pixel(0, 0), 1);  // 101 left out
  EXPECT_EQ(target.Pixel(1, 0), AddSaturate565(1, 102));
  EXPECT_EQ(target.Pixel(0, 1), AddSaturate565(1, 104));

  Tqo_PlainPic light(3, 1);
  light.SetPixel(0, 0, 50);
  light.SetPixel(1, 0, 10);
  light.SetPixel(2, 0, 0x9000);
  Tqo_PlainPic map(3, 1);
  map.Fill(40);
  MaxRect16(light.View(), map.View(), WholeRect(light), 0, 0);
  EXPECT_EQ(PixelsOf(map), (std::vector<uint16_t>{50, 40, 0x9000}));
  map.Fill(40);
  MaxRect16Doubled(light.View(), map.View(), WholeRect(light), 0, 0);
  EXPECT_EQ(PixelsOf(map), (std::vector<uint16_t>{100, 40, 0xFFFF}));

  FillRect16(target.View(), Rect(-1, 2, 2, 9), 0x7777);
  EXPECT_EQ(target.Pixel(0, 2), 0x7777);
  EXPECT_EQ(target.Pixel(1, 2), 0x7777);
  EXPECT_EQ(target.Pixel(2, 2), 104);
  FillRect16(target.View(), Rect(3, 0, 1, 3), 0);  // inverted: nothing
  EXPECT_EQ(target.Pixel(2, 1), 101);
}

TEST(Blit, DrawingOntoTheBackBuffer) {
  testing_support::ResetHeadlessHost();
  platform::host().FillBackBuffer(0);
  Tqo_PlainPic screen;
  screen.Attach(platform::host().BackBuffer());
  EXPECT_EQ(screen.Width(), 800);
  Tqo_PlainPic dot = Pic1(0xF800);
  screen.Draw(799, 599, 0, dot);
  screen.Draw(800, 0, 0, dot);
  EXPECT_EQ(platform::host().BackBuffer().pixels[599 * 800 + 799], 0xF800);
  EXPECT_EQ(platform::host().BackBuffer().pixels[0], 0);
}

TEST(FrameRoutines, FillsAndDizzyPattern) {
  std::vector<uint16_t> buf(kFrameWidth * 5, 0xEEEE);
  // Values of two equal bytes and of two different ones: every value of the
  // rows is set, the row after them is left.
  for (const uint16_t value : {0x1234, 0x0000, 0xFFFF, 0x0101, 0x00FF}) {
    std::fill(buf.begin(), buf.end(), 0xEEEE);
    FillBuffer16(buf.data(), value, 4);
    EXPECT_EQ(std::count(buf.begin(), buf.begin() + kFrameWidth * 4, value), kFrameWidth * 4) << value;
    EXPECT_EQ(std::count(buf.begin() + kFrameWidth * 4, buf.end(), 0xEEEE), kFrameWidth) << value;
  }

  FillBufferDizzy(buf.data(), 64, 5);
  const uint16_t rows[5][5] = {
      {64, 64, 32, 32, 64}, {64, 32, 32, 64, 64}, {32, 32, 64, 64, 32}, {32, 64, 64, 32, 32}, {64, 64, 32, 32, 64}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(buf[y * kFrameWidth + x], rows[y][x]) << x << "," << y;
  EXPECT_EQ(buf[kFrameWidth - 1], 32);  // x = 799: 799 mod 4 = 3
}

TEST(FrameRoutines, LightBlend) {
  struct Case {
    const char* what;
    uint16_t pixel, light, colour, out565, out555;
  } cases[] = {
      {"level 64 is no change", 0x1234, 64, 0, 0x1234, 0x0914},
      {"level 0 is dark", 0xFFFF, 0, 0, 0x0000, 0x0000},
      {"level 0 with a light colour", 0xFFFF, 0, 0x0841, 0x0841, 0x0421},
      {"double, saturating per channel", 0x8410, 128, 0, 0xFFFF, 0x7FFF},
      {"double below the top", 0x4208, 128, 0, 0x8410, 0x4210},
      {"half", 0x8410, 32, 0, 0x4208, 0x2108},
      {"colour added and clamped", 0xF800, 64, 0x0801, 0xF801, 0x7C01},
      {"the largest level", 0x0821, 65535, 0, 0xFFFF, 0x7FFF},
      {"a level that rounds down", 0x0821, 95, 0, 0x0821, 0x0401},
  };
  constexpr int kPitch = 810;
  std::vector<uint16_t> src(kFrameWidth * 2), light(kFrameWidth * 2), dst(kPitch * 2);
  for (const Case& c : cases) {
    std::fill(src.begin(), src.end(), c.pixel);
    std::fill(light.begin(), light.end(), c.light);
    std::fill(dst.begin(), dst.end(), 0xEEEE);
    BlendLightRows565(src.data(), dst.data(), kPitch, light.data(), c.colour, 2);
    EXPECT_EQ(dst[0], c.out565) << c.what;
    EXPECT_EQ(dst[kPitch + 799], c.out565) << c.what;
    EXPECT_EQ(dst[800], 0xEEEE) << c.what;  // past the row, inside the pitch
    BlendLightRows555(src.data(), dst.data(), kPitch, light.data(), c.colour, 2);
    EXPECT_EQ(dst[kPitch + 3], c.out555) << c.what;
  }
  // Every pixel is lit by its own light value.
  src[5] = 0x0842;
  light[5] = 32;
  BlendLightRows565(src.data(), dst.data(), kPitch, light.data(), 0, 1);
  EXPECT_EQ(dst[5], 0x0021);
}
