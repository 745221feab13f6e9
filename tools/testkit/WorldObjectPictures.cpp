#include "testkit/WorldObjectPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StagePictures.h"

namespace testkit {
namespace {

// A paletted picture of w x h pixels where `paint` chooses each pixel
// (0 = the clear key colour). The shapes keep to a few colours each, well
// inside the palette's 256.
template <typename F>
std::string WorldObjectPicturesPaint(int w, int h, F paint) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = paint(x, y);
  return EncodeMem8bit(w, h, 0, 0, px);
}

bool SampleInEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// A flame over two crossed logs in a frame of side w x h: its tongue sways
// with the frame.
uint16_t SampleFlamePixel(int x, int y, int w, int h, int frame) {
  const double v = 1.0 - static_cast<double>(y) / h;  // 0 at the bottom
  const double logs = h * 0.12;
  if (y > h - logs && std::abs(x - w / 2) < w * 0.35 && (x + y) % 7 != 0) return Rgb565(110, 70, 30);
  if (v < 0.1 || v > 0.95) return 0;
  const double sway = std::sin(v * 9.0 + frame * 1.6) * w * 0.06 * v;
  const double half = w * 0.32 * (1.0 - v) * (1.0 + 0.2 * std::sin(frame * 2.1 + v * 5.0));
  const double u = std::abs(x - w / 2.0 - sway);
  if (u > half) return 0;
  if (u < half * 0.35 && v < 0.7) return Rgb565(255, 240, 120);
  return u < half * 0.7 ? Rgb565(255, 160, 30) : Rgb565(220, 60, 20);
}

std::string SampleFireStrip(int side, int height) {
  return WorldObjectPicturesPaint(side * kSampleFireFrames, height, [&](int x, int y) {
    return SampleFlamePixel(x % side, y, side, height, x / side);
  });
}

// A grill on two posts with its content (0 none, 1 other food, 2 fish,
// 3 chicken, 4 pig) and a puff of smoke that rises frame by frame.
std::string SampleGrillStrip(int content) {
  constexpr int kSide = 144;
  return WorldObjectPicturesPaint(kSide * kSampleGrillFrames, kSide, [&](int px, int y) {
    const int frame = px / kSide, x = px % kSide;
    const uint16_t iron = Rgb565(70, 70, 80);
    if ((std::abs(x - 24) < 3 || std::abs(x - 120) < 3) && y > 60 && y < 140) return iron;
    if (y >= 88 && y < 93 && x > 16 && x < 128) return iron;
    if (y >= 93 && y < 96 && x > 24 && x < 120 && x % 8 < 2) return iron;
    const double sx = 72 + 6 * std::sin(frame * 1.3), sy = 40 - frame * 5;
    if (SampleInEllipse(x, y, sx, sy, 9, 7) && (x + y) % 2 == 0) return Rgb565(190, 190, 200);
    switch (content) {
      case 1:
        if (SampleInEllipse(x, y, 55, 80, 12, 8) || SampleInEllipse(x, y, 88, 80, 12, 8)) return Rgb565(150, 90, 40);
        break;
      case 2:
        if (SampleInEllipse(x, y, 70, 80, 30, 8)) return Rgb565(120, 150, 190);
        if (x > 98 && x < 112 && std::abs(y - 80) < (x - 96) / 2) return Rgb565(120, 150, 190);
        if (SampleInEllipse(x, y, 50, 78, 2, 2)) return Rgb565(20, 20, 20);
        break;
      case 3:
        if (SampleInEllipse(x, y, 66, 78, 20, 11)) return Rgb565(200, 130, 60);
        if (x >= 86 && x < 104 && std::abs(y - 80) < 3) return Rgb565(240, 230, 210);
        break;
      case 4:
        if (SampleInEllipse(x, y, 72, 74, 36, 16)) return Rgb565(240, 150, 160);
        if (SampleInEllipse(x, y, 104, 70, 9, 8)) return Rgb565(220, 120, 140);
        break;
      default: break;
    }
    return uint16_t{0};
  });
}

// The wish tree: three green tiers, a trunk, a star on top and baubles.
std::string SampleWishTree() {
  return WorldObjectPicturesPaint(220, 320, [](int x, int y) {
    const int cx = 110;
    if (SampleInEllipse(x, y, cx, 10, 9, 9)) return Rgb565(255, 230, 60);
    if (y >= 280 && y < 320 && std::abs(x - cx) < 14) return Rgb565(110, 70, 30);
    struct TTier {
      int top, bottom, half;
    };
    static constexpr TTier kTiers[3] = {{18, 120, 60}, {80, 200, 85}, {150, 285, 108}};
    for (const TTier& t : kTiers) {
      if (y < t.top || y >= t.bottom) continue;
      const double reach = t.half * static_cast<double>(y - t.top) / (t.bottom - t.top);
      if (std::abs(x - cx) <= reach) return (x * 7 + y * 3) % 53 == 0 ? Rgb565(220, 40, 40) : Rgb565(30, 130, 50);
    }
    return uint16_t{0};
  });
}

std::string SampleSnowman(int n) {
  return WorldObjectPicturesPaint(80, 100, [n](int x, int y) {
    if (y < 16 && std::abs(x - 40) < 14) return n % 2 ? Rgb565(30, 30, 30) : Rgb565(160, 30, 30);  // the hat
    if (SampleInEllipse(x, y, 33, 28, 2, 2) || SampleInEllipse(x, y, 47, 28, 2, 2)) return Rgb565(20, 20, 20);
    if (y > 32 && y < 38 && x > 38 && x < 50) return Rgb565(240, 130, 30);  // the carrot
    if (SampleInEllipse(x, y, 40, 30, 16, 16) || SampleInEllipse(x, y, 40, 72, 28, 27)) return Rgb565(245, 245, 250);
    return uint16_t{0};
  });
}

std::string SampleTreeLight(int number) {
  const uint16_t colours[4] = {Rgb565(255, 80, 80), Rgb565(255, 230, 80), Rgb565(90, 200, 255), Rgb565(150, 255, 120)};
  return WorldObjectPicturesPaint(8, 8, [&](int x, int y) {
    return SampleInEllipse(x, y, 3.5, 3.5, 3.6, 3.6) ? colours[number % 4] : uint16_t{0};
  });
}

// A rock with a gem of the ore's colour whose glint moves frame by frame.
std::string SampleOreStrip(uint16_t gem) {
  constexpr int kW = 96, kH = 48;
  return WorldObjectPicturesPaint(kW, kH * kSampleNodeFrames, [&](int x, int py) {
    const int frame = py / kH, y = py % kH;
    if (SampleInEllipse(x, y, 30 + frame * 9, 14, 3, 3)) return Rgb565(255, 255, 255);
    if (SampleInEllipse(x, y, 48, 24, 14, 10)) return gem;
    if (SampleInEllipse(x, y, 48, 30, 44, 17)) return (x / 6 + y / 6) % 2 ? Rgb565(110, 110, 115) : Rgb565(90, 90, 95);
    return uint16_t{0};
  });
}

// A tree of a work zone: a trunk and a round crown (the second of a
// pair has two crowns).
std::string SampleResourceTree(uint16_t crown, bool second) {
  return WorldObjectPicturesPaint(192, 235, [&](int x, int y) {
    if (y > 140 && std::abs(x - 96) < 12) return Rgb565(100, 65, 30);
    if (!second && SampleInEllipse(x, y, 96, 80, 80, 72)) return (x + y) % 11 == 0 ? Rgb565(40, 110, 40) : crown;
    if (second && (SampleInEllipse(x, y, 70, 90, 60, 55) || SampleInEllipse(x, y, 126, 70, 60, 60)))
      return (x + y) % 11 == 0 ? Rgb565(40, 110, 40) : crown;
    return uint16_t{0};
  });
}

// A fish leaping out of a ripple: higher on the middle frames.
std::string SampleFishStrip(uint16_t body) {
  constexpr int kW = 48, kH = 96;
  static constexpr int kLift[kSampleNodeFrames] = {0, 22, 36, 22, 0};
  return WorldObjectPicturesPaint(kW, kH * kSampleNodeFrames, [&](int x, int py) {
    const int frame = py / kH, y = py % kH;
    if (SampleInEllipse(x, y, 24, 86, 22, 7) && !SampleInEllipse(x, y, 24, 86, 18, 4)) return Rgb565(150, 200, 240);
    const double cy = 70 - kLift[frame];
    if (SampleInEllipse(x, y, 24, cy, 9, 16)) return body;
    if (y > cy + 14 && y < cy + 24 && std::abs(x - 24) < (y - cy - 12)) return body;  // the tail
    return uint16_t{0};
  });
}

// A sandcastle of a design (1..3) at a picture stage (1..6: it grows), or
// the bare heap (stage 0).
std::string SampleSandcastle(int design, int stage) {
  return WorldObjectPicturesPaint(130, 150, [=](int x, int y) {
    const uint16_t sand = Rgb565(225, 195, 130), dark = Rgb565(180, 150, 90);
    if (SampleInEllipse(x, y, 65, 140, 62, 12)) return dark;
    if (stage == 0) return SampleInEllipse(x, y, 65, 132, 40, 16) ? sand : uint16_t{0};
    const int height = 20 + stage * 18;  // 38 .. 128
    const int towers = design + 1;
    for (int t = 0; t < towers; ++t) {
      const int cx = 20 + t * 90 / std::max(1, towers - 1);
      if (std::abs(x - cx) < 9 && y > 140 - height && y < 140) return (y / 5) % 2 ? sand : dark;
      if (std::abs(x - cx) < 11 && y > 132 - height && y <= 140 - height && (x / 4) % 2 == 0) return dark;
    }
    if (x > 18 && x < 112 && y > 140 - height * 2 / 3 && y < 140) return sand;
    return uint16_t{0};
  });
}

std::string SampleSeedPlot(uint16_t sprout) {
  return WorldObjectPicturesPaint(50, 32, [&](int x, int y) {
    if (y > 12 && std::abs(x - 25) < 2) return Rgb565(60, 150, 50);
    if (SampleInEllipse(x, y, 19, 12, 6, 3) || SampleInEllipse(x, y, 31, 10, 6, 3)) return sprout;
    if (SampleInEllipse(x, y, 25, 26, 24, 6)) return Rgb565(110, 75, 40);
    return uint16_t{0};
  });
}

// A stall's carpet with a border in the look's colour; the goods looks
// carry crates on it.
std::string SampleStallCarpet(int look) {
  const uint16_t field = Rgb565(80 + (look * 37) % 150, 60 + (look * 53) % 120, 70 + (look * 29) % 160);
  const uint16_t border = Rgb565(230, 200, 90);
  const bool goods = look > 10;
  return WorldObjectPicturesPaint(280, 150, [=](int x, int y) {
    // A parallelogram: the far edge shifted right.
    const int shift = (150 - y) / 5;
    const int left = 15 + shift, right = 255 + shift;
    if (y < 20 || y >= 140 || x < left || x >= right) return uint16_t{0};
    if (goods && (x - left) % 60 < 26 && y > 40 && y < 66) return Rgb565(150, 100, 50);
    if (y < 26 || y >= 134 || x < left + 6 || x >= right - 6) return border;
    return ((x - left) / 12 + y / 12) % 2 ? field : static_cast<uint16_t>(field ^ 0x0841);
  });
}

std::string SampleStallSign() {
  return WorldObjectPicturesPaint(40, 50, [](int x, int y) {
    if (std::abs(x - 20) < 2 && y >= 26) return Rgb565(100, 65, 30);
    if (x > 2 && x < 38 && y > 2 && y < 26) return x < 5 || x > 34 || y < 5 || y > 22 ? Rgb565(90, 40, 20) : Rgb565(230, 60, 40);
    return uint16_t{0};
  });
}

// An additive effect strip: a ring that widens frame by frame (with rays
// for `rays`).
std::string SampleEffectStrip(uint16_t colour, bool rays) {
  constexpr int kSide = 150;
  return WorldObjectPicturesPaint(kSide * kSampleEffectFrames, kSide, [=](int px, int y) {
    const int frame = px / kSide, x = px % kSide;
    const double dx = x - kSide / 2.0, dy = y - kSide / 2.0, d = std::sqrt(dx * dx + dy * dy);
    const double radius = 8 + frame * 5.0;
    if (std::abs(d - radius) < 4) return colour;
    if (rays && d < radius && std::abs(std::sin(std::atan2(dy, dx) * 4)) > 0.97) return colour;
    return uint16_t{0};
  });
}

std::string SampleTwoDigits(const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%.2d", prefix, n);
  return text;
}

}  // namespace

void AddWorldObjectPictures(MrgWriter& itemNpc1) {
  itemNpc1.Add("bfire", SampleFireStrip(96, 96));
  itemNpc1.Add("mfire", SampleFireStrip(96, 48));
  itemNpc1.Add("sfire", SampleFireStrip(96, 48));
  static constexpr const char* kGrills[5] = {"gempty", "gother", "gfish", "gchick", "gpig"};
  for (int i = 0; i < 5; ++i) itemNpc1.Add(kGrills[i], SampleGrillStrip(i));
  itemNpc1.Add("XMasTree", SampleWishTree());
  for (int n = 1; n <= 5; ++n) itemNpc1.Add("snowpm" + std::to_string(n), SampleSnowman(n));
  for (int n = 1; n <= 39; ++n) itemNpc1.Add(SampleTwoDigits("TL", n), SampleTreeLight(n));
  itemNpc1.Add("sun", SampleOreStrip(Rgb565(250, 190, 40)));
  itemNpc1.Add("moon", SampleOreStrip(Rgb565(170, 200, 240)));
  itemNpc1.Add("star", SampleOreStrip(Rgb565(190, 110, 230)));
  static constexpr const char* kTrees[6] = {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"};
  const uint16_t crowns[3] = {Rgb565(190, 60, 40), Rgb565(220, 190, 50), Rgb565(60, 110, 190)};
  for (int i = 0; i < 6; ++i) itemNpc1.Add(kTrees[i], SampleResourceTree(crowns[i / 2], i % 2 == 1));
  itemNpc1.Add("yfish", SampleFishStrip(Rgb565(240, 200, 40)));
  itemNpc1.Add("rfish", SampleFishStrip(Rgb565(220, 70, 50)));
  itemNpc1.Add("bfish", SampleFishStrip(Rgb565(60, 100, 220)));
}

void AddSandcastleEffects(MrgWriter& kongFu) {
  kongFu.Add("012", SampleEffectStrip(Rgb565(90, 70, 20), false));
  kongFu.Add("014", SampleEffectStrip(Rgb565(40, 60, 90), true));
}

void AddSandcastleEffectsSix(MrgWriter& kongFu6) { kongFu6.Add("374", SampleEffectStrip(Rgb565(80, 40, 80), true)); }

bool WriteSecondWorldObjectArchive(const std::string& dataFolder, std::string& error) {
  MrgWriter itemNpc2;
  for (int design = 1; design <= 3; ++design)
    for (int stage = 1; stage <= 6; ++stage)
      itemNpc2.Add("ksand" + std::to_string(design) + std::to_string(stage), SampleSandcastle(design, stage));
  itemNpc2.Add("ksand00", SampleSandcastle(1, 0));
  itemNpc2.Add("rSeed", SampleSeedPlot(Rgb565(220, 60, 60)));
  itemNpc2.Add("ySeed", SampleSeedPlot(Rgb565(240, 210, 60)));
  itemNpc2.Add("bSeed", SampleSeedPlot(Rgb565(70, 110, 230)));
  for (int look = 1; look <= 10; ++look) itemNpc2.Add(SampleTwoDigits("Vendor", look), SampleStallCarpet(look));
  for (int look = 11; look <= 20; ++look) itemNpc2.Add(SampleTwoDigits("goods", look), SampleStallCarpet(look));
  itemNpc2.Add("Vendor22", SampleStallSign());
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("pic\\ItemNpc2.mrg"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (itemNpc2.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace testkit
