#include "testkit/GhostPetPictures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "testkit/CelebrationPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace ghost_pet_pictures {

constexpr uint16_t kPanel = Rgb565(34, 40, 48), kEdge = Rgb565(150, 170, 140), kInner = Rgb565(80, 96, 90),
                   kTrough = Rgb565(14, 18, 20);
constexpr uint8_t kGhostItemKind = 35, kFoodKind = 26;

UiPicture Portrait() {
  UiPicture p = UiPicture::EdgedPanel("sghost02", 130, 155, Rgb565(24, 30, 36), kEdge, kInner);
  // A faint floor under the figure's foot point (540, 220 on the screen:
  // 65, 130 in the frame).
  for (int32_t y = 0; y < 10; ++y) p.Fill(40 - y, 126 + y, 50 + 2 * y, 1, Rgb565(40 + 3 * y, 50 + 3 * y, 46 + 3 * y));
  return p;
}

// The name plate over rows 0..36, the bar's frame (a trough with an edge)
// over rows 37..67.
UiPicture Plates() {
  UiPicture p("sghost03", 175, 67, 0);
  p.Fill(0, 0, 172, 36, kPanel);
  p.Frame(0, 0, 172, 36, kEdge);
  p.Frame(3, 3, 166, 30, kInner);
  p.Fill(0, 37, 175, 30, kPanel);
  p.Frame(0, 37, 175, 30, kEdge);
  p.Fill(4, 40, 167, 22, kTrough);
  return p;
}

// The bar: red at its left end turning green to the right, lighter in its
// upper half.
UiPicture HungerBar() {
  constexpr int32_t w = 167, h = 22;
  UiPicture p("sghost04", w, h, 0);
  for (int32_t x = 0; x < w; ++x) {
    const int32_t g = 60 + 180 * x / (w - 1), r = 230 - 170 * x / (w - 1);
    p.Fill(x, 0, 1, h / 2, Rgb565(r, g, 60));
    p.Fill(x, h / 2, 1, h - h / 2, Rgb565(r * 3 / 4, g * 3 / 4, 40));
  }
  return p;
}

// A ghost of the stage's size: body (1, shade 2), eyes (3), a wispy tail
// (4), bobbing two pixels up and down over the eight frames.
std::string GhostFigure(int32_t stage) {
  const std::vector<uint16_t> palette = {0, Rgb565(170, 200, 180), Rgb565(110, 140, 120), Rgb565(200, 30, 40),
                                         Rgb565(120, 150, 140)};
  const double radius = 10 + 4 * stage;
  return PaintedFigureSheet(48, 64, 8, palette, [radius](int x, int y, int f) -> uint8_t {
    const double bob = 2 * std::sin(f * 3.14159265 / 4);
    const double cx = 24, cy = 30 + bob;
    const double d = std::hypot(x - cx, y - cy);
    if (std::abs(y - (cy - radius / 4)) <= 1.5 && (std::abs(x - (cx - radius / 3)) <= 1.5 || std::abs(x - (cx + radius / 3)) <= 1.5))
      return 3;
    if (d <= radius) return d > radius - 2 ? 2 : 1;
    const double tail = y - cy;
    if (tail > 0 && tail < radius + 14 && std::abs(x - cx - 3 * std::sin((y + f) / 3.0)) < (radius + 14 - tail) / 3)
      return 4;
    return 0;
  });
}

}  // namespace ghost_pet_pictures

std::vector<UiPicture> GhostPetPictures() {
  using namespace ghost_pet_pictures;
  return {Portrait(), Plates(), HungerBar()};
}

void AddGhostPetFigures(MrgWriter& figures) {
  using namespace ghost_pet_pictures;
  for (int32_t stage = 0; stage < 3; ++stage) {
    const std::string sheet = GhostFigure(stage);
    for (int action : {1, 2}) figures.Add("f" + std::to_string(10550 + stage) + "_" + std::to_string(action), sheet);
  }
}

std::string GhostPetDemoItemFile() {
  using namespace ghost_pet_pictures;
  return ItemFileRecord(kGhostDemoItem, "养鬼瓶", kGhostItemKind) +
         ItemFileRecord(kGhostDemoFoods[0], "魂胎鬼粮", kFoodKind) +
         ItemFileRecord(kGhostDemoFoods[1], "成长鬼粮", kFoodKind) +
         ItemFileRecord(kGhostDemoFoods[2], "成熟鬼粮", kFoodKind);
}

std::vector<RoleItem> GhostPetDemoBagItems() {
  return {{kGhostDemoItem, 1, 200},     {kGhostDemoFoods[0], 1, 200}, {kGhostDemoFoods[0], 2, 200},
          {kGhostDemoFoods[0], 3, 200}, {kGhostDemoFoods[1], 1, 200}, {kGhostDemoFoods[1], 2, 200}};
}

}  // namespace testkit
