#include "testkit/HolyBeastDemo.h"

#include <cmath>
#include <cstring>

#include "testkit/InventoryDemo.h"
#include "testkit/MrgWriter.h"
#include "testkit/CelebrationPictures.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace testkit {

namespace holy_beast_demo {

constexpr double kPi = 3.14159265358979;
constexpr uint8_t kFoodKind = 45;  // bag 4
constexpr uint16_t kPaper = Rgb565(236, 222, 186), kEdge = Rgb565(110, 76, 40), kInner = Rgb565(170, 128, 76),
                   kGround = Rgb565(120, 150, 96), kSky = Rgb565(170, 200, 225), kPlate = Rgb565(196, 160, 96),
                   kButton = Rgb565(150, 50, 30), kButtonEdge = Rgb565(240, 200, 120),
                   kBarFrame = Rgb565(60, 40, 24), kBarTrack = Rgb565(30, 22, 16);

// A framed parchment of w x h.
UiPicture Parchment(const char* name, int32_t w, int32_t h) {
  return UiPicture::EdgedPanel(name, w, h, kPaper, kEdge, kInner);
}

UiPicture HolyBeastWindow(const TLabelPainter& label) {
  UiPicture p = Parchment("market01", 522, 397);
  // The beast's court: sky over a lawn, where the figures stand (their foot
  // points lie at window y 280 to 370).
  p.Fill(40, 40, 190, 200, kSky);
  p.Fill(40, 240, 190, 150, kGround);
  p.Frame(40, 40, 190, 350, kInner);
  // The plate behind the names and the level.
  p.Fill(270, 62, 200, 100, kPlate);
  p.Frame(270, 62, 200, 100, kEdge);
  if (label) label(p, 240, 258, "喂养值", kEdge);
  return p;
}

UiPicture FeedButton() {
  UiPicture p("lote01", 258, 30, 0);
  for (int32_t part = 0; part < 3; ++part) {
    p.Fill(part * 86, 0, 86, 30, part == 1 ? kButton : kInner);
    p.Frame(part * 86, 0, 86, 30, kButtonEdge);
  }
  return p;
}

UiPicture BarFrame() {
  UiPicture p("gstove1", 241, 38, kBarFrame);
  p.Frame(0, 0, 241, 38, kButtonEdge);
  p.Fill(6, 6, 229, 26, kBarTrack);
  return p;
}

// The fill: gold to orange from left to right.
UiPicture BarFill() {
  UiPicture p("gstove2", 229, 26, 0);
  for (int32_t x = 0; x < 229; ++x) p.Fill(x, 0, 1, 26, Rgb565(255, 220 - x * 100 / 229, 60));
  p.Fill(0, 0, 229, 3, Rgb565(255, 245, 200));
  return p;
}

// A tortoise seen from the front, ten frames: its head bobs, the shell grows
// with the level.
std::string Tortoise(int32_t level) {
  const std::vector<uint16_t> palette = {0, Rgb565(40, 90, 60), Rgb565(90, 150, 90), Rgb565(200, 190, 120),
                                         Rgb565(20, 20, 20)};
  const double shell = 18 + 3 * level;
  return PaintedFigureSheet(80, 64, kDemoBeastFrames, palette, [shell](int x, int y, int f) -> uint8_t {
    const double bob = 2 * std::sin(2 * kPi * f / kDemoBeastFrames);
    const double cx = 40, cy = 44;
    const double dx = (x - cx) / shell, dy = (y - cy) / (shell * 0.6);
    const double head = std::hypot(x - cx, y - (cy - shell * 0.6 - 4 + bob));
    if (head < 6) return (x == 38 || x == 42) && std::abs(y - (cy - shell * 0.6 - 5 + bob)) < 1 ? 4 : 3;
    const double r = dx * dx + dy * dy;
    if (r < 1) return (static_cast<int>(x + y) % 7 == 0 || r > 0.8) ? 1 : 2;
    // Four feet under the shell.
    for (double fx : {cx - shell * 0.7, cx - shell * 0.25, cx + shell * 0.25, cx + shell * 0.7})
      if (std::abs(x - fx) < 3 && y > cy && y < cy + shell * 0.6 + 4) return 3;
    return 0;
  });
}

std::string FoodRecord(uint16_t id, const char* name, uint16_t icon, int32_t useValue) {
  std::string record = ItemFileRecord(id, name, kFoodKind, 100, 0, icon, 1);
  auto* bytes = reinterpret_cast<uint8_t*>(record.data());
  UnscrambleItemRecord(bytes);
  std::memcpy(bytes + TItemRecord::kUseValue, &useValue, sizeof useValue);
  UnscrambleItemRecord(bytes);  // its own inverse: scrambles again
  return record;
}

}  // namespace holy_beast_demo

std::vector<UiPicture> HolyBeastPictures(const TLabelPainter& label) {
  using namespace holy_beast_demo;
  // The feeding items window shares the necklace upgrade window's
  // background "psn001" and button "advskl01" (HeadquartersMenuPictures).
  return {HolyBeastWindow(label), FeedButton(), BarFrame(), BarFill()};
}

void AddHolyBeastSprites(MrgWriter& figures) {
  for (int32_t look = kFirstDemoBeastLook; look <= kLastDemoBeastLook; ++look) {
    const std::string sheet = holy_beast_demo::Tortoise(look - kFirstDemoBeastLook + 1);
    for (int action : {1, 2}) figures.Add("f" + std::to_string(look) + "_" + std::to_string(action), sheet);
  }
}

std::string HolyBeastDemoItemFile() {
  using holy_beast_demo::FoodRecord;
  return FoodRecord(kDemoLineFood, "玄武灵果", kDemoUseIcons[1], 8001) +
         FoodRecord(kDemoEveryLineFood, "圣兽灵丹", kDemoUseIcons[2], 8004) +
         FoodRecord(kDemoOtherLineFood, "朱雀灵果", kDemoUseIcons[1], 8002);
}

std::vector<RoleItem> HolyBeastDemoBagItems() {
  std::vector<RoleItem> items(kDemoLineFoodCount, RoleItem{kDemoLineFood, 0, 200});
  items.push_back({kDemoEveryLineFood, 0, 200});
  items.push_back({kDemoOtherLineFood, 0, 200});
  return items;
}

}  // namespace testkit
