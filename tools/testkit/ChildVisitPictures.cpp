#include "testkit/ChildVisitPictures.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "testkit/CelebrationPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace child_visit_pictures {

constexpr uint16_t kWall = Rgb565(250, 228, 200), kFloor = Rgb565(190, 140, 90), kEdge = Rgb565(120, 80, 50);
constexpr uint16_t kMat = Rgb565(170, 220, 170), kMatEdge = Rgb565(90, 150, 90);

UiPicture Background(const TLabelPainter& label) {
  UiPicture p("clrball3", 500, 399, kWall);
  p.Fill(0, 300, 500, 99, kFloor);
  for (int32_t x = 0; x < 500; x += 50) p.Fill(x, 300, 1, 99, kEdge);
  p.Frame(0, 0, 500, 399, kEdge);
  p.Frame(2, 2, 496, 395, kEdge);
  if (label) label(p, 30, 20, "育婴中心", kEdge);
  return p;
}

UiPicture Mat() {
  UiPicture p("clrball4", 190, 210, kMat);
  p.Frame(0, 0, 190, 210, kMatEdge);
  for (int32_t y = 30; y < 210; y += 30) p.Fill(1, y, 188, 1, kMatEdge);
  return p;
}

// A child: clothes (1, shade 2), skin (3), hair (4); `height` grows with
// the age, the legs swing while walking.
std::string ChildFigure(uint16_t clothes, int height, bool walking) {
  const std::vector<uint16_t> palette = {0, clothes, static_cast<uint16_t>((clothes >> 1) & 0x7BEF),
                                         Rgb565(245, 210, 180), Rgb565(40, 28, 20)};
  const int w = 32, h = height + 4;
  return PaintedFigureSheet(w, h, 8, palette, [=](int x, int y, int f) -> uint8_t {
    const int head = height / 4, cx = w / 2;
    const double d = std::hypot(x - cx, y - (head + 1));
    if (d <= head) return y < head / 2 + 1 ? 4 : 3;
    const int body = head * 2 + 1, legs = height - height / 4;
    if (y > body && y <= legs) {
      const int half = 3 + (y - body) / 4;
      if (std::abs(x - cx) <= half) return std::abs(x - cx) > half - 2 ? 2 : 1;
    }
    if (y > legs && y < height + 2) {
      const int swing = walking ? (f % 4 < 2 ? 2 : -2) : 0;
      if (std::abs(x - (cx - 3 + swing)) <= 1 || std::abs(x - (cx + 3 - swing)) <= 1) return 2;
    }
    return 0;
  });
}

}  // namespace child_visit_pictures

std::vector<UiPicture> ChildVisitPictures(const TLabelPainter& label) {
  using namespace child_visit_pictures;
  std::vector<UiPicture> out;
  out.push_back(Background(label));
  out.push_back(Mat());
  return out;
}

void AddChildVisitFigures(MrgWriter& figures) {
  using namespace child_visit_pictures;
  const uint16_t baby = Rgb565(250, 240, 160), boy = Rgb565(70, 120, 210), girl = Rgb565(220, 80, 110);
  const struct {
    int32_t look;
    uint16_t clothes;
    int height;
  } children[] = {{10590, baby, 28}, {10591, boy, 40}, {10592, boy, 52}, {10593, boy, 64},
                  {10594, girl, 40}, {10595, girl, 52}, {10596, girl, 64}};
  for (const auto& c : children)
    for (int action : {1, 2})
      figures.Add("f" + std::to_string(c.look) + "_" + std::to_string(action),
                  ChildFigure(c.clothes, c.height, action == 1));
}

std::string ChildVisitDemoItemFile() {
  constexpr uint8_t kConsumableKind = 18;  // bag 3
  return ItemFileRecord(kMidwifeDemoCard, "接生婆名帖", kConsumableKind, 0, 0, 5, 1);
}

std::vector<RoleItem> ChildVisitDemoBagItems() { return {{kMidwifeDemoCard, 1, 100}}; }

}  // namespace testkit
