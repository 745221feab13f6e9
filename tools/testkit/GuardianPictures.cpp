#include "testkit/GuardianPictures.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "testkit/CelebrationPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/StablePictures.h"

namespace testkit {

namespace guardian_pictures {

constexpr uint16_t kPanel = Rgb565(52, 40, 70), kEdge = Rgb565(200, 170, 90), kInner = Rgb565(120, 96, 150),
                   kStage = Rgb565(30, 26, 50), kTable = Rgb565(40, 34, 58), kTrough = Rgb565(16, 12, 24),
                   kCaption = Rgb565(230, 210, 150);

// A panel with a gold edge and an inner line.
UiPicture Panel(const char* name, int32_t w, int32_t h) {
  return UiPicture::EdgedPanel(name, w, h, kPanel, kEdge, kInner);
}

// The god window (window coordinates; it writes its texts itself).
UiPicture GodWindow(const TLabelPainter& label) {
  UiPicture p = Panel("m9_005", 445, 410);
  // The figure's stage, its foot point at (130, 185), and the name plate.
  p.Fill(20, 30, 200, 215, kStage);
  p.Frame(20, 30, 200, 215, kInner);
  for (int32_t y = 0; y < 24; ++y) p.Fill(60 - y, 170 + y, 140 + 2 * y, 1, Rgb565(60 + y, 50 + y, 90 + y));
  p.Fill(40, 250, 170, 22, kTrough);
  p.Frame(40, 250, 170, 22, kEdge);
  // The effects' table, the experience bar's trough and the devotion line.
  p.Fill(225, 50, 210, 300, kTable);
  p.Frame(225, 50, 210, 300, kInner);
  p.Fill(230, 78, 200, 1, kInner);
  p.Fill(233, 268, 156, 9, kTrough);
  p.Frame(233, 268, 156, 9, kInner);
  if (label) {
    label(p, 120, 10, "守护神", kCaption);
    label(p, 126, 253, "等级", kCaption);
  }
  return p;
}

// The point window: its columns from 150 to 245 are alike in every row and
// 246 and 247 are the right edge, so that the window's second draw of
// columns 150..247 at x 200 continues the panel and closes it at x 297.
UiPicture PointWindow(const TLabelPainter& label) {
  constexpr int32_t w = 250, h = 354, edge = 246;
  UiPicture p("m9_022", w, h, kPanel);
  p.Fill(0, 0, w, 2, kEdge);
  p.Fill(0, h - 2, w, 2, kEdge);
  p.Fill(0, 0, 2, h, kEdge);
  p.Fill(edge, 0, w - edge, h, kEdge);
  p.Fill(4, 4, 1, h - 8, kInner);
  p.Fill(4, 4, edge - 6, 1, kInner);
  p.Fill(4, h - 5, edge - 6, 1, kInner);
  p.Fill(edge - 3, 4, 1, h - 8, kInner);
  // The rows' table between the heading line and the points left.
  p.Fill(20, 78, edge - 40, 1, kInner);
  p.Fill(20, 252, edge - 40, 1, kInner);
  if (label) label(p, 60, 14, "守护神配点", kCaption);
  return p;
}

// The bar and underline: a gold line, light over dark.
UiPicture Bar() {
  UiPicture p("Life07", 200, 3, Rgb565(250, 220, 120));
  p.Fill(0, 1, 200, 1, Rgb565(230, 180, 60));
  p.Fill(0, 2, 200, 1, Rgb565(160, 110, 30));
  return p;
}

// A god on a cloud: robe (1, its shade 2), face (3), hair (4), a halo (5,
// brighter 6 at the frame's peak) and the cloud (7).
std::string GodFigure(uint16_t robe) {
  const std::vector<uint16_t> palette = {0,
                                         robe,
                                         static_cast<uint16_t>((robe >> 1) & 0x7BEF),
                                         Rgb565(240, 205, 170),
                                         Rgb565(30, 24, 20),
                                         Rgb565(250, 220, 110),
                                         Rgb565(255, 255, 210),
                                         Rgb565(235, 240, 250)};
  return PaintedFigureSheet(48, 100, 7, palette, [](int x, int y, int f) -> uint8_t {
    const double head = std::hypot(x - 24, y - 22);
    const int32_t peak = f <= 3 ? f : 6 - f;  // 0..3..0 over the seven frames
    if (head > 11 && head < 13 + 0.5 * peak) return peak >= 2 ? 6 : 5;
    if (head <= 8) return y < 18 ? 4 : 3;
    if (y >= 86) return std::hypot((x - 24) / 22.0, (y - 92) / 6.0) < 1 ? 7 : 0;
    if (y >= 31) {
      const int32_t half = 7 + (y - 31) / 4;
      if (std::abs(x - 24) <= half) return std::abs(x - 24) > half - 3 ? 2 : 1;
    }
    return 0;
  });
}

}  // namespace guardian_pictures

std::vector<UiPicture> GuardianPictures(const TLabelPainter& label) {
  using namespace guardian_pictures;
  std::vector<UiPicture> out;
  out.push_back(GodWindow(label));
  const struct {
    const char* name;
    int32_t width;
    const char* caption;
  } buttons[] = {{"m9_006", 77, "供奉"}, {"m9_007", 77, "供花"}, {"m9_008", 77, "跟随"},
                 {"m9_009", 77, "解散"}, {"m9_010", 77, "解散"}, {"m9_011", 77, "附体"},
                 {"m9_012", 77, "附体"}, {"m9_013", 77, "解除附体"}, {"m9_014", 50, "配点"},
                 {"m9_015", 50, "配点"}};
  for (const auto& b : buttons) out.push_back(StablePicturesStrip(label, b.name, b.width, 29, b.caption));
  out.push_back(PointWindow(label));
  out.push_back(Bar());
  return out;
}

void AddGuardianFigures(MrgWriter& figures) {
  using namespace guardian_pictures;
  const std::pair<int32_t, uint16_t> gods[] = {
      {10786, Rgb565(200, 60, 50)},  {10789, Rgb565(60, 120, 210)}, {10792, Rgb565(230, 120, 40)},
      {10787, Rgb565(120, 80, 200)}, {10785, Rgb565(230, 110, 170)}, {10793, Rgb565(150, 120, 70)}};
  for (const auto& [look, robe] : gods) {
    const std::string sheet = GodFigure(robe);
    for (int action : {1, 2}) figures.Add("f" + std::to_string(look) + "_" + std::to_string(action), sheet);
  }
}

}  // namespace testkit
