#include "testkit/TileMapWriter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "testkit/LittleEndian.h"
#include "testkit/LzssEncoder.h"
#include "testkit/MrgWriter.h"
#include "testkit/ShipPictures.h"
#include "testkit/PictureEncoders.h"

namespace testkit {

namespace {

constexpr int kSheetWidth = 480;
constexpr int kSheetHeight = 384;
constexpr int kTile = 48;
constexpr int kWalkRows = 1441;
constexpr int kWalkBytes = 347281;
constexpr double kTileMapWriterPi = 3.14159265358979323846;


uint32_t TileMapWriterHash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

uint16_t TileMapWriterRgb565(int r, int g, int b) {
  r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Periodic waves over the sheet: integer periods across 480 x 384, so the
// sheet repeats without a seam.
double Waves(int x, int y, uint32_t seed, int count, double phase = 0) {
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    const uint32_t h = TileMapWriterHash(seed * 131 + static_cast<uint32_t>(i));
    const int kx = static_cast<int>(h % 9) - 4, ky = static_cast<int>((h >> 8) % 9) - 4;
    const double p = (h >> 16) % 628 / 100.0;
    sum += std::sin(2 * kTileMapWriterPi * (kx * x / double(kSheetWidth) + ky * y / double(kSheetHeight)) + p + phase) /
           (1 + std::abs(kx) + std::abs(ky));
  }
  return sum;
}

struct Look {
  int B, G, R;
  int Noise;  // strength of the grain
  int Blades;  // 0 none, else the share of darker specks in 1/64
  bool Water;
  int Frame;
};

Look LookOf(const std::string& name) {
  auto water = [](int frame) { return Look{170, 110, 40, 30, 0, true, frame}; };
  if (name == "Grass1") return {45, 150, 70, 28, 10, false, 0};
  if (name == "Grass2") return {35, 115, 50, 26, 14, false, 0};
  if (name == "Grass3" || name == "Grass4" || name == "Grass5") return {50, 135, 90, 24, 10, false, 0};
  if (name == "Road1" || name == "DRoad") return {120, 165, 190, 18, 3, false, 0};
  if (name == "Dirt1") return {60, 100, 140, 22, 6, false, 0};
  if (name == "Dirt2" || name == "Dirt3" || name == "Dirt4") return {55, 90, 125, 24, 6, false, 0};
  if (name == "Desert1" || name == "Desert2" || name == "Desert3" || name == "Desert4") return {140, 200, 228, 14, 2, false, 0};
  if (name == "StonePlace1") return {150, 150, 150, 20, 4, false, 0};
  if (name.rfind("Water", 0) == 0 && name.size() == 6) return water((name[5] - '1') % 3);
  if (name.rfind("water", 0) == 0) return water((std::atoi(name.c_str() + 5) - 7) % 3);
  if (name == "GWater1" || name == "GWater2") return {120, 140, 40, 22, 0, true, 0};
  const uint32_t h = TileMapWriterHash(static_cast<uint32_t>(std::hash<std::string>{}(name)));
  return {static_cast<int>(h % 200) + 30, static_cast<int>((h >> 8) % 200) + 30, static_cast<int>((h >> 16) % 200) + 30, 20, 4, false, 0};
}

std::vector<uint8_t> DrawTexture(const std::string& name) {
  const Look l = LookOf(name);
  std::vector<uint8_t> bgr(static_cast<size_t>(kSheetWidth) * kSheetHeight * 3);
  const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>{}(name) & 0xFFFF);
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) {
      double v = Waves(x, y, seed, 6) * l.Noise;
      if (l.Water) {
        // Crests moving along with the frame.
        const double phase = l.Frame * 2 * kTileMapWriterPi / 3;
        const double crest = std::sin(2 * kTileMapWriterPi * (3.0 * x / kSheetWidth + 4.0 * y / kSheetHeight) * 2 + phase) +
                             0.6 * std::sin(2 * kTileMapWriterPi * (-5.0 * x / kSheetWidth + 2.0 * y / kSheetHeight) * 2 + phase * 2);
        v = v * 0.5 + crest * 18;
      }
      const uint32_t h = TileMapWriterHash(static_cast<uint32_t>(y * kSheetWidth + x) ^ seed);
      double grain = static_cast<int>(h % 17) - 8;
      if (l.Blades && static_cast<int>((h >> 8) % 64) < l.Blades) grain -= 30;
      const size_t i = (static_cast<size_t>(y) * kSheetWidth + static_cast<size_t>(x)) * 3;
      bgr[i] = static_cast<uint8_t>(std::clamp(l.B + v + grain, 1.0, 255.0));
      bgr[i + 1] = static_cast<uint8_t>(std::clamp(l.G + v + grain, 1.0, 255.0));
      bgr[i + 2] = static_cast<uint8_t>(std::clamp(l.R + v + grain, 1.0, 255.0));
    }
  }
  return bgr;
}

// A paletted picture from RGB565 pixels, colours reduced to fit 256.
std::string TileMapWriterPaletted(int width, int height, std::vector<uint16_t> pixels) {
  std::string out = EncodeMem8bit(width, height, 0, 0, pixels);
  if (out.empty()) {
    for (uint16_t& p : pixels)
      if (p != 0 && p != 0xFFFF) p = static_cast<uint16_t>((p & 0xE71C) | 0x0841);  // coarser shades
    out = EncodeMem8bit(width, height, 0, 0, pixels);
  }
  return out;
}

// Ordered dither threshold 0..15 of a pixel.
int Dither(int x, int y) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return kBayer[y & 3][x & 3];
}

// A 48 x 48 mark: a round plant or stone of its own shade.
std::string TileMapWriterWorkPicture(int shade) {
  std::vector<uint16_t> px(48 * 48, 0);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if ((x - 24) * (x - 24) + (y - 30) * (y - 30) < 240) px[static_cast<size_t>(y * 48 + x)] = TileMapWriterRgb565(60 + shade * 4, 150, 60);
  return EncodeMem8bit(48, 48, 0, 0, px);
}

// The gathering-work objects. A tree: a crown over a trunk whose foot fills
// the 48 x 48 square at (48, 144), where its stump is drawn when the spot is
// used up.
std::string TileMapWriterTreePicture(uint16_t crown) {
  constexpr int w = 144, h = 192;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = x - 72, dy = y - 70;
      uint16_t& p = px[static_cast<size_t>(y * w + x)];
      if (x >= 60 && x < 84 && y >= 110) p = kSampleTrunkColour;
      else if (dx * dx + dy * dy * 2 < 66 * 66) p = (Dither(x, y) > 11) ? TileMapWriterRgb565(30, 110, 40) : crown;
    }
  return TileMapWriterPaletted(w, h, px);
}

// A stump (a tree spot used up), 48 x 48 from its top-left.
std::string StumpPicture() {
  std::vector<uint16_t> px(48 * 48, 0);
  for (int y = 20; y < 46; ++y)
    for (int x = 10; x < 38; ++x) px[static_cast<size_t>(y * 48 + x)] = y < 26 ? TileMapWriterRgb565(200, 170, 110) : kSampleStumpColour;
  return EncodeMem8bit(48, 48, 0, 0, px);
}

// Grey ore rocks, 96 x 72.
std::string OrePicture() {
  std::vector<uint16_t> px(96 * 72, 0);
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 96; ++x) {
      const int a = (x - 34) * (x - 34) + (y - 44) * (y - 44) * 2, b = (x - 66) * (x - 66) * 2 + (y - 50) * (y - 50) * 3;
      if (a < 900 || b < 1100) px[static_cast<size_t>(y * 96 + x)] = (x + y) % 9 == 0 ? TileMapWriterRgb565(200, 190, 120) : TileMapWriterRgb565(120, 120, 128);
    }
  return EncodeMem8bit(96, 72, 0, 0, px);
}

// A fishing ripple: four 96 x 48 frames under one another, the rings widening.
std::string RipplePicture() {
  std::vector<uint16_t> px(96 * 192, 0);
  for (int f = 0; f < 4; ++f)
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 96; ++x) {
        const double d = std::sqrt((x - 48) * (x - 48) / 4.0 + (y - 24) * (y - 24));
        for (int ring = 0; ring < 2; ++ring)
          if (std::fabs(d - (6 + f * 4 + ring * 9)) < 1.0) px[static_cast<size_t>((f * 48 + y) * 96 + x)] = TileMapWriterRgb565(220, 240, 255);
      }
  return EncodeMem8bit(96, 192, 0, 0, px);
}

// A tilled farm plot, 96 x 96.
std::string PlotPicture() {
  std::vector<uint16_t> px(96 * 96, 0);
  for (int y = 4; y < 92; ++y)
    for (int x = 4; x < 92; ++x) px[static_cast<size_t>(y * 96 + x)] = (y / 6) % 2 ? TileMapWriterRgb565(110, 75, 40) : TileMapWriterRgb565(140, 100, 55);
  return EncodeMem8bit(96, 96, 0, 0, px);
}

}  // namespace

TileMapRecord::TileMapRecord(int32_t width, int32_t height)
    : Width(width), Height(height), Cells(static_cast<size_t>(width) * static_cast<size_t>(height) * 5, 0),
      Walk(kWalkBytes, 0) {}

void TileMapRecord::SetWalk(int32_t cx, int32_t cy, bool blocked) {
  if (cx < 0 || cy < 0 || cx >= 1928 || cy >= kWalkRows) return;
  uint8_t& b = Walk[static_cast<size_t>(cx / 8) * kWalkRows + static_cast<size_t>(cy)];
  const auto bit = static_cast<uint8_t>(0x80 >> (cx % 8));
  b = blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

void TileMapRecord::BlockTile(int32_t tx, int32_t ty) {
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t j = 0; j < 3; ++j) SetWalk(tx * 3 + i, ty * 3 + j);
}

std::string TileMapRecord::Encode() const {
  std::string out = Le16(static_cast<uint32_t>(Width)) + Le16(static_cast<uint32_t>(Height));
  out += static_cast<char>(StepX + 128);
  out += static_cast<char>(StepY + 128);
  out.append(reinterpret_cast<const char*>(Cells.data()), Cells.size());
  for (const auto& list : Lists) {
    out += Le32(static_cast<uint32_t>(list.size()));
    for (const TileListEntry& e : list)
      out += Le32(static_cast<uint32_t>(e.Kind)) + Le32(static_cast<uint32_t>(e.Column)) + Le32(static_cast<uint32_t>(e.Row));
  }
  out += std::string(8, '\0');
  out.append(reinterpret_cast<const char*>(Walk.data()), Walk.size());
  return out;
}

std::string TileMapRecord::Pack() const { return LzssPack(Encode()); }

std::string SolidSheet(uint8_t blue, uint8_t green, uint8_t red) {
  std::vector<uint8_t> bgr(static_cast<size_t>(kSheetWidth) * kSheetHeight * 3);
  for (size_t i = 0; i < bgr.size(); i += 3) bgr[i] = blue, bgr[i + 1] = green, bgr[i + 2] = red;
  return EncodeJpeg(kSheetWidth, kSheetHeight, bgr, 95, true);
}

std::string SampleSheet(const std::string& name) { return EncodeJpeg(kSheetWidth, kSheetHeight, DrawTexture(name), 88); }

std::string BlendMaskPicture() {
  constexpr int kColumns = 4, kRows = 8;
  const int w = kColumns * kTile, h = kRows * kTile;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  // Mask row r serves the neighbour n = 7 - r, numbered row by row around
  // the tile: (-1,-1) (0,-1) (1,-1) (-1,0) (1,0) (-1,1) (0,1) (1,1).
  static constexpr int kDir[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kRows; ++row) {
      const int dx = kDir[7 - row][0], dy = kDir[7 - row][1];
      for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
          // Distance from the neighbour's side (or corner), with a wavy
          // reach that differs by column.
          const double ex = dx < 0 ? x : dx > 0 ? kTile - 1 - x : 1e9;
          const double ey = dy < 0 ? y : dy > 0 ? kTile - 1 - y : 1e9;
          double d = dx != 0 && dy != 0 ? std::hypot(ex, ey) : std::min(ex, ey);
          const double along = dx == 0 ? x : dy == 0 ? y : x + y;
          const double reach = (dx != 0 && dy != 0 ? 6 : 8) + 3 * std::sin(along * (0.13 + col * 0.05) + col * 1.7);
          const double t = (d - reach) / 9.0;  // below 0: fully the neighbour's; above 1: the tile's own
          const bool white = t < 0 || (t < 1 && Dither(x, y) >= static_cast<int>(t * 16));
          if (white) px[static_cast<size_t>((row * kTile + y) * w + col * kTile + x)] = 0xFFFF;
        }
      }
    }
  }
  return TileMapWriterPaletted(w, h, px);
}

std::string CliffPicture() {
  const int w = 432, h = 2108;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  // The rows of the kinds (top, tallest bottom, width).
  static constexpr int kRows[][3] = {{0, 240, 144},     {240, 480, 144},   {480, 672, 96},    {672, 864, 144},
                                     {864, 1056, 144},  {1056, 1248, 96},  {1248, 1440, 144}, {1440, 1632, 144},
                                     {1632, 1824, 96},  {1824, 1920, 96},  {1920, 2016, 96},  {2016, 2108, 96}};
  for (const auto& r : kRows) {
    for (int v = 0; v < 3; ++v) {
      for (int y = r[0]; y < r[1]; ++y) {
        const int yr = y - r[0];
        for (int x = 0; x < r[2]; ++x) {
          // A jagged crest, a face of rock below it and a foot that fades
          // into the ground.
          const double crest = 18 + 12 * std::abs(std::sin((x + v * 37) * 0.09)) + 6 * std::sin((x + v * 11) * 0.31);
          const double foot = (r[1] - r[0]) - 14 - 8 * std::abs(std::sin((x + v * 23) * 0.12));
          if (yr < crest || yr > foot) continue;
          const uint32_t hsh = TileMapWriterHash(static_cast<uint32_t>(y * w + v * r[2] + x));
          const double strata = 10 * std::sin(yr * 0.35 + std::sin(x * 0.07) * 2);
          const int shade = static_cast<int>(115 - yr * 0.25 + strata + static_cast<int>(hsh % 13));
          const bool top = yr < crest + 6;
          px[static_cast<size_t>(y * w + v * r[2] + x)] =
              top ? TileMapWriterRgb565(shade + 40, shade + 50, shade + 20) : TileMapWriterRgb565(shade + 15, shade, shade - 20);
        }
      }
    }
  }
  return TileMapWriterPaletted(w, h, px);
}

std::string MazeRoadPicture() {
  const int w = 144, h = 816;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x % kTile) > 6 && (x % kTile) < 41 && (y % kTile) > 6 && (y % kTile) < 41)
        px[static_cast<size_t>(y * w + x)] = TileMapWriterRgb565(150 + (y / kTile) * 4, 140, 110 + (x / kTile) * 20);
  return TileMapWriterPaletted(w, h, px);
}

std::string CoastPicture(bool sea) {
  const int w = 432, h = 2976;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h, 0);
  // Kinds 1, 3, 12 and 13 (and their second set 1488 lower): the shore
  // on the top, bottom, left or right side of the water tile the piece
  // starts on.
  struct Shore {
    int Top, Width, Side;  // side: 0 top, 1 bottom, 2 left, 3 right
  };
  static constexpr Shore kShores[] = {{0, 144, 0}, {288, 144, 1}, {1200, 96, 2}, {1296, 96, 3}};
  for (int set = 0; set < 2; ++set) {
    for (const Shore& s : kShores) {
      for (int v = 0; v < 3; ++v) {
        for (int y = 0; y < kTile; ++y) {
          for (int x = 0; x < kTile; ++x) {
            const int along = s.Side < 2 ? x : y;
            const int depth = s.Side == 0 ? y : s.Side == 1 ? kTile - 1 - y : s.Side == 2 ? x : kTile - 1 - x;
            const double sand = 7 + 3 * std::sin((along + v * 16) * 0.26);
            const double foam = sand + 6 + 3 * std::sin((along + v * 9) * 0.41 + 1);
            uint16_t c = 0;
            if (depth < sand) c = sea ? TileMapWriterRgb565(214, 196, 150) : TileMapWriterRgb565(226, 204, 150);
            else if (depth < foam) c = Dither(x, y) < 11 ? TileMapWriterRgb565(236, 246, 250) : TileMapWriterRgb565(150, 200, 220);
            else if (depth < foam + 4 && Dither(x, y) < 4) c = TileMapWriterRgb565(200, 228, 240);
            if (c) px[static_cast<size_t>((set * 1488 + s.Top + y) * w + v * s.Width + x)] = c;
          }
        }
      }
    }
  }
  return TileMapWriterPaletted(w, h, px);
}

void EncodeCatalogue(const std::vector<CatalogueRecord>& records, std::string& positions, std::string& pak) {
  positions.clear();
  pak.clear();
  for (const CatalogueRecord& r : records) {
    positions += Le32(static_cast<uint32_t>(r.Kind)) + Le32(static_cast<uint32_t>(pak.size()));
    std::string name(100, '\0');
    name[0] = static_cast<char>(std::min<size_t>(r.FileName.size(), 99));
    name.replace(1, static_cast<size_t>(static_cast<uint8_t>(name[0])), r.FileName.substr(0, 99));
    pak += name + Le32(static_cast<uint32_t>(r.Kind)) + Le16(static_cast<uint32_t>(r.Width)) +
           Le16(static_cast<uint32_t>(r.Height)) + Le16(static_cast<uint32_t>(r.AnchorX)) +
           Le16(static_cast<uint32_t>(r.AnchorY)) + Le16(0) + Le16(r.FrameCount) +
           Le16(static_cast<uint8_t>(r.FrameDelay)) + std::string(1, '\0') + std::string(5, '\0');
    const size_t tw = static_cast<size_t>(r.Width / kTile), th = static_cast<size_t>(r.Height / kTile);
    pak += std::string(9 * tw * th + tw * th, '\0');
  }
}

TileMapRecord SampleMap1000() {
  TileMapRecord m(267, 200);
  const int cx = kSampleStartX / kTile, cy = kSampleStartY / kTile;  // 108, 54
  for (int tx = 0; tx < m.Width; ++tx) {
    for (int ty = 0; ty < m.Height; ++ty) {
      m.Cell(tx, ty, 0) = 44;  // grass
      m.Cell(tx, ty, 1) = static_cast<uint8_t>((tx * 7 + ty * 3) % 4);
      // Darker grass in soft patches.
      const uint32_t h = TileMapWriterHash(static_cast<uint32_t>((tx / 3) * 977 + (ty / 3) * 131));
      if (h % 5 == 0) m.Cell(tx, ty, 0) = 48;
    }
  }
  // Roads through the start.
  for (int tx = 0; tx < m.Width; ++tx) m.Cell(tx, cy, 0) = m.Cell(tx, cy + 1, 0) = 20;
  for (int ty = 0; ty < m.Height; ++ty) m.Cell(cx, ty, 0) = m.Cell(cx + 1, ty, 0) = 20;
  // A dirt yard south-west of the crossing.
  for (int tx = cx - 8; tx <= cx - 3; ++tx)
    for (int ty = cy + 3; ty <= cy + 7; ++ty)
      if ((tx - (cx - 5)) * (tx - (cx - 5)) + (ty - (cy + 5)) * (ty - (cy + 5)) <= 8) m.Cell(tx, ty, 0) = 4;
  // A lake north-east with a sand beach.
  const int lx = cx + 8, ly = cy - 6;
  auto inLake = [&](int tx, int ty) {
    const double dx = (tx - lx) / 5.5, dy = (ty - ly) / 3.5;
    return dx * dx + dy * dy <= 1.0;
  };
  for (int tx = lx - 8; tx <= lx + 8; ++tx)
    for (int ty = ly - 6; ty <= ly + 6; ++ty) {
      const double dx = (tx - lx) / 7.0, dy = (ty - ly) / 5.0;
      if (dx * dx + dy * dy <= 1.0 && ty != cy && ty != cy + 1) m.Cell(tx, ty, 0) = 38;
    }
  for (int tx = lx - 8; tx <= lx + 8; ++tx) {
    for (int ty = ly - 6; ty <= ly + 6; ++ty) {
      if (!inLake(tx, ty)) continue;
      m.Cell(tx, ty, 0) = 80;
      m.BlockTile(tx, ty);
      // The shore on the side where land lies.
      int kind = 0;
      if (!inLake(tx, ty - 1)) kind = 1;
      else if (!inLake(tx, ty + 1)) kind = 3;
      else if (!inLake(tx - 1, ty)) kind = 12;
      else if (!inLake(tx + 1, ty)) kind = 13;
      if (kind) m.Cell(tx, ty, 4) = static_cast<uint8_t>(kind * 3 + 1 + (tx + ty) % 3);
    }
  }
  // A cliff ridge south-east: kind 1 pieces along a row, 240 pixels tall.
  const int ry = cy + 3;
  for (int tx = cx + 4; tx <= cx + 12; ++tx) {
    m.Cell(tx, ry, 3) = static_cast<uint8_t>(1 * 3 + 1 + tx % 3);
    for (int ty = ry; ty <= ry + 4; ++ty)
      for (int bx = tx - 1; bx <= tx + 1; ++bx) m.BlockTile(bx, ty);
  }
  // Landmarks for the battle terrain: a signpost by the crossing.
  m.Lists[0].push_back({3300, cx + 2, cy - 2});
  // The gathering work: trees on tree spot 4, ore rocks on mining spot 1 and
  // a pond with fishing ripples on fishing spot 1 (spots of maps 1000-1999).
  for (const TileListEntry& tree : kSampleTrees) {
    m.Lists[1].push_back(tree);
    m.BlockTile(tree.Column, tree.Row);  // the trunk
  }
  for (auto [tx, ty] : {std::pair{152, 25}, {155, 28}, {158, 26}}) {
    m.Lists[1].push_back({3555, tx, ty});
    m.BlockTile(tx, ty);
  }
  for (int tx = 132; tx <= 148; ++tx)
    for (int ty = 87; ty <= 97; ++ty) {
      const double dx = (tx - 140) / 8.5, dy = (ty - 92) / 5.5;
      if (dx * dx + dy * dy > 1.0) continue;
      m.Cell(tx, ty, 0) = 80;
      m.BlockTile(tx, ty);
    }
  for (auto [tx, ty] : {std::pair{135, 90}, {140, 93}, {144, 89}}) m.Lists[0].push_back({3558, tx, ty});
  return m;
}

TileMapRecord SampleFarm9501() {
  TileMapRecord m(40, 30);
  for (int tx = 0; tx < m.Width; ++tx)
    for (int ty = 0; ty < m.Height; ++ty) {
      m.Cell(tx, ty, 0) = 44;
      m.Cell(tx, ty, 1) = static_cast<uint8_t>((tx * 7 + ty * 3) % 4);
    }
  for (int tx = 0; tx < m.Width; ++tx) m.Cell(tx, 14, 0) = m.Cell(tx, 15, 0) = 20;
  // The 20 plots are the first 20 entries of list 0, five to a row.
  for (int i = 0; i < 20; ++i) m.Lists[0].push_back({3544, 8 + (i % 5) * 3, 4 + (i / 5) * 3 + (i >= 10 ? 6 : 0)});
  return m;
}

namespace {

// Every tile-map file of the sample data: the archives in the order they are
// written, and the object catalogue. Drawing and packing them is slow (under
// the sanitizers most of a test world's set-up) and gives the same bytes
// every time, so they are made once per process.
struct TileMapFiles {
  std::vector<std::pair<const char*, MrgWriter>> archives;
  std::string positions, pak;
};

TileMapFiles MakeTileMapFiles() {
  MrgWriter maps;
  maps.Add("1000", SampleMap1000().Pack());
  maps.Add("9501", SampleFarm9501().Pack());
  // The sea headquarters' map: the sample map's land and water.
  maps.Add("9857", SampleMap1000().Pack());
  // The sea voyage's map: the same land and water, with an island in its
  // ship mask (below).
  maps.Add("9801", SampleMap1000().Pack());
  MrgWriter sheets;
  for (const char* n : {"Dirt1", "Dirt2", "Road1", "Grass1", "Grass2", "Desert1", "Water1", "Water2", "Water3", "Water4",
                        "Water5", "Water6", "water7", "water8", "water9", "water10", "water11", "water12"})
    sheets.Add(n, SampleSheet(n));
  MrgWriter fallback;
  fallback.Add("Dirt1", SampleSheet("Dirt1"));
  MrgWriter com, com4, com5;
  // The work overlay pictures: small crop and stone marks.
  MrgWriter workPictures;
  int shade = 0;
  for (const char* n : {"DropStone", "farm1", "farm2", "farm3", "farm4", "farm5", "fruit", "Mayn", "My", "Rice",
                        "Vigitable", "Ma"})
    com.Add(n, TileMapWriterWorkPicture(shade++));
  com.Add("KTree", StumpPicture());
  com.Add("KSTree", StumpPicture());
  shade += 2;
  com.Add("Tree1", TileMapWriterTreePicture(TileMapWriterRgb565(40, 140, 50)));
  com.Add("Tree2", TileMapWriterTreePicture(TileMapWriterRgb565(70, 150, 40)));
  com.Add("Ore1", OrePicture());
  com.Add("Ripple1", RipplePicture());
  com.Add("Field1", PlotPicture());
  std::vector<std::string> crops = {"44218", "44219", "44220", "44221", "55001", "55002", "55003"};
  for (int n = 55028; n <= 55048; ++n) crops.push_back(std::to_string(n));
  for (const std::string& n : crops) workPictures.Add(n, TileMapWriterWorkPicture(shade++));
  com.Add("Mt1", CliffPicture());
  com.Add("Coast", CoastPicture(false));
  com4.Add("Coast2", CoastPicture(true));
  com5.Add("Mask3", BlendMaskPicture());
  com5.Add("MazRoad", MazeRoadPicture());
  TileMapFiles files;
  files.archives = {{"pic\\workpic2.mrg", std::move(workPictures)}, {"pic\\MapMrg15.mrg", std::move(maps)},
                    {"pic\\Zil_J5.mrg", std::move(sheets)},        {"pic\\Zil_J.mrg", std::move(fallback)},
                    {"pic\\Zil_Com.mrg", std::move(com)},          {"pic\\Zil_Com4.mrg", std::move(com4)},
                    {"pic\\Zil_Com5.mrg", std::move(com5)},      {"pic\\BWFire.mrg", ShipFirePictures()}};
  EncodeCatalogue({{3300, "Signpost.bmp", 48, 96, 0, 48},
                   {9990, "Well.bmp", 96, 96, 24, 48},
                   {3544, "Field1.bmp", 96, 96, 24, 24},
                   {3545, "Tree1.bmp", 144, 192, 48, 144},
                   {3548, "Tree2.bmp", 144, 192, 48, 144},
                   {3555, "Ore1.bmp", 96, 72, 24, 24},
                   {3558, "Ripple1.bmp", 96, 48, 24, 0, 4, 5}},
                  files.positions, files.pak);
  return files;
}

}  // namespace

bool WriteTileMapData(const std::string& dataFolder, std::string& error) {
  static const TileMapFiles files = MakeTileMapFiles();
  auto under = [&](const std::string& name) { return platform::JoinPath(dataFolder, platform::NormalizePath(name)); };
  for (const auto& [name, archive] : files.archives)
    if (!archive.Write(under(name))) {
      error = std::string("cannot write ") + name;
      return false;
    }
  // Its ship mask: ships may sail everywhere (its bits set the blocked
  // ship tiles).
  const std::string seaMask = under("dat\\9857.sbk");
  platform::CreateDirectories(seaMask.substr(0, seaMask.rfind('/')));
  if (!platform::WriteFileAtomic(seaMask, std::string(38400, '\0'))) {
    error = "cannot write dat\\9857.sbk";
    return false;
  }
  // Sea map 9801's ship mask: an island of 8 x 8 ship tiles east of the
  // voyage's start (tiles 104-111, 50-57: x 4992-5375, y 2400-2783).
  std::string island(38400, '\0');
  for (int tx = 104; tx < 112; ++tx)
    for (int ty = 50; ty < 58; ++ty) island[static_cast<size_t>(tx >> 3) * 480 + static_cast<size_t>(ty)] |= static_cast<char>(1 << (tx & 7));
  MrgWriter seaMasks;
  seaMasks.Add("9801", island);
  if (!seaMasks.Write(under("dat\\SeaBK.mrg"))) {
    error = "cannot write dat\\SeaBK.mrg";
    return false;
  }
  if (!platform::WriteFileAtomic(under("pic\\Comt2.Pos"), files.positions) ||
      !platform::WriteFileAtomic(under("pic\\S02.pak"), files.pak)) {
    error = "cannot write the object catalogue";
    return false;
  }
  return true;
}

}  // namespace testkit
