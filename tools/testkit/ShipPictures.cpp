#include "testkit/ShipPictures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "testkit/CelebrationPictures.h"
#include "testkit/LittleEndian.h"
#include "testkit/MrgWriter.h"
#include "testkit/StagePictures.h"

namespace testkit {

namespace ship_pictures {

// A hull (1, its rim 2) with a mast and a sail (3, 4 for a damaged ship's
// torn sail), rocking a pixel over the four frames; a wreck is the hull
// alone, tilted.
std::string ShipFigure(int32_t w, int32_t h, uint16_t sail, bool damaged, bool wreck) {
  const std::vector<uint16_t> palette = {0, Rgb565(120, 80, 40), Rgb565(70, 45, 20), sail, Rgb565(90, 90, 90)};
  return PaintedFigureSheet(w, h, 4, palette, [=](int x, int y, int f) -> uint8_t {
    const int rock = (f == 1 || f == 2) ? 1 : 0;
    const int deck = h - 30 + rock, keel = h - 8 + rock;
    const int tilt = wreck ? (x - w / 2) / 8 : 0;
    const int half = w / 2 - 12 - (y - deck) * 2;
    if (y + tilt >= deck && y + tilt <= keel && std::abs(x - w / 2) <= half) return y + tilt == deck ? 2 : 1;
    if (wreck) return 0;
    if (std::abs(x - w / 2) <= 1 && y > 12 && y < deck) return 2;
    const int sailTop = 18, sailBottom = deck - 8;
    if (y >= sailTop && y <= sailBottom && x > w / 2 + 2 && x < w / 2 + 2 + (y - sailTop) * 2 / 3 + 8)
      return damaged && (x + y) % 7 == 0 ? 4 : 3;
    return 0;
  });
}

// A 16-bit picture entry: int32 width, int32 height, the pixels.
std::string Picture(int32_t w, int32_t h, const std::vector<std::pair<int32_t, int32_t>>& lights, uint16_t colour,
                    int32_t radius) {
  std::string bytes = Le32(static_cast<uint32_t>(w)) + Le32(static_cast<uint32_t>(h));
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint16_t p = 0;
      for (const auto& [lx, ly] : lights)
        if ((x - lx) * (x - lx) + (y - ly) * (y - ly) <= radius * radius) p = colour;
      bytes += Le16(p);
    }
  return bytes;
}

}  // namespace ship_pictures

void AddShipFigures(MrgWriter& figures) {
  using namespace ship_pictures;
  struct TLook {
    int32_t Look, W, H;
    uint16_t Sail;
    bool Damaged, Wreck;
  };
  const TLook looks[] = {{20601, 214, 114, Rgb565(235, 235, 220), false, false},
                         {20602, 214, 114, Rgb565(220, 200, 160), false, false},
                         {20603, 220, 224, Rgb565(230, 230, 240), false, false},
                         {20604, 220, 224, Rgb565(200, 60, 50), false, false},
                         {20605, 270, 224, Rgb565(240, 220, 120), false, false},
                         {20606, 270, 224, Rgb565(90, 120, 200), false, false},
                         {20607, 270, 224, Rgb565(160, 150, 130), true, false},
                         {20608, 220, 224, Rgb565(160, 150, 130), true, false},
                         {20609, 214, 114, Rgb565(160, 150, 130), true, false},
                         {41094, 270, 224, 0, false, true},
                         {41095, 214, 114, 0, false, true}};
  for (const TLook& l : looks) {
    const std::string sheet = ShipFigure(l.W, l.H, l.Sail, l.Damaged, l.Wreck);
    for (int action : {1, 2}) figures.Add("f" + std::to_string(l.Look) + "_" + std::to_string(action), sheet);
  }
}

MrgWriter ShipFirePictures() {
  using namespace ship_pictures;
  MrgWriter fires;
  const uint16_t warm = Rgb565(255, 210, 90), dim = Rgb565(200, 150, 60);
  // The lanterns at the bow and the stern of each kind's frame, bright and
  // dim in turn.
  const std::vector<std::pair<int32_t, int32_t>> large = {{60, 150}, {210, 150}, {135, 60}};
  const std::vector<std::pair<int32_t, int32_t>> middle = {{50, 150}, {170, 150}, {110, 60}};
  const std::vector<std::pair<int32_t, int32_t>> small = {{40, 70}, {170, 70}};
  fires.Add("AFire1", Picture(270, 224, large, warm, 5));
  fires.Add("AFire2", Picture(270, 224, large, dim, 4));
  fires.Add("BFire1", Picture(220, 224, middle, warm, 5));
  fires.Add("BFire2", Picture(220, 224, middle, dim, 4));
  fires.Add("CFire1", Picture(214, 114, small, warm, 4));
  fires.Add("CFire2", Picture(214, 114, small, dim, 3));
  for (int i = 1; i <= 5; ++i)
    fires.Add("DFire" + std::to_string(i), Picture(32, 48, {{16, 48 - 8 * i}}, Rgb565(255, 120 + 20 * i, 40), 6 + i));
  return fires;
}

}  // namespace testkit
