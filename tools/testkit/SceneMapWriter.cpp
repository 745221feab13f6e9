#include "testkit/SceneMapWriter.h"

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "scene/LBW_SceneHandle.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/LightPreviewSamples.h"
#include "testkit/LittleEndian.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StagePictures.h"
#include "testkit/StreetSceneSamples.h"

namespace testkit {

namespace {

void PutName(std::string& out, const std::string& name) {
  const size_t n = std::min<size_t>(name.size(), 50);
  out += static_cast<char>(n);
  out += name.substr(0, n);
  out.append(50 - n, '\0');
}

std::string SceneMapWriterUnder(const std::string& folder, const std::string& name) {
  return platform::JoinPath(folder, platform::NormalizePath(name));
}

// --- The sample scene --------------------------------------------------------------------

constexpr int kSceneMapWriterWidth = 1600, kSceneMapWriterHeight = 1200, kCell = 20;
constexpr int kCols = kSceneMapWriterWidth / kCell, kRows = kSceneMapWriterHeight / kCell;

// The courtyard: its walls (two cells thick) in cells, and the gate in the
// south wall.
constexpr int kYardLeft = 30, kYardRight = 64, kYardTop = 12, kYardBottom = 39;
constexpr int kGateFirst = 44, kGateLast = 49;

bool WallCell(int row, int col) {
  if (row < kYardTop || row > kYardBottom || col < kYardLeft || col > kYardRight) return false;
  if (row <= kYardTop + 1 || col <= kYardLeft + 1 || col >= kYardRight - 1) return true;
  return row >= kYardBottom - 1 && (col < kGateFirst || col > kGateLast);
}

// The elements standing on the ground: the tree's trunk and the pagoda's
// base.
bool FootCell(int row, int col) {
  return (row >= 19 && row <= 20 && col >= 15 && col <= 16) || (row >= 27 && row <= 29 && col >= 44 && col <= 49);
}

// A small deterministic variation for the ground's texture.
int Grain(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return static_cast<int>((h >> 24) % 17) - 8;
}

uint16_t Shade(int r, int g, int b, int d) {
  return Rgb565(std::clamp(r + d, 0, 255), std::clamp(g + d, 0, 255), std::clamp(b + d, 0, 255));
}

UiPicture Background() {
  UiPicture p("", kSceneMapWriterWidth, kSceneMapWriterHeight);
  for (int y = 0; y < kSceneMapWriterHeight; ++y)
    for (int x = 0; x < kSceneMapWriterWidth; ++x) {
      const int wave = static_cast<int>(10 * std::sin(x * 0.013) * std::cos(y * 0.017));
      p.Pixels[static_cast<size_t>(y) * kSceneMapWriterWidth + x] = Shade(70, 118, 52, Grain(x, y) + wave);
    }
  // A sandy path from the west edge to the gate, and on to the south.
  for (int y = 0; y < kSceneMapWriterHeight; ++y)
    for (int x = 0; x < kSceneMapWriterWidth; ++x) {
      const bool westPath = y >= 450 && y < 530 && x < 940;
      const bool southPath = x >= 880 && x < 1000 && y >= 450;
      if (westPath || southPath) p.Pixels[static_cast<size_t>(y) * kSceneMapWriterWidth + x] = Shade(182, 160, 112, Grain(x, y));
    }
  // The courtyard's paving inside the walls.
  for (int y = (kYardTop + 2) * kCell; y < (kYardBottom - 1) * kCell; ++y)
    for (int x = (kYardLeft + 2) * kCell; x < (kYardRight - 1) * kCell; ++x) {
      const bool joint = x % 40 == 0 || y % 40 == 0;
      p.Pixels[static_cast<size_t>(y) * kSceneMapWriterWidth + x] = joint ? Rgb565(104, 100, 96) : Shade(150, 146, 138, Grain(x, y) / 2);
    }
  // The walls: dark stone with a light top edge.
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col) {
      if (!WallCell(row, col)) continue;
      p.Fill(col * kCell, row * kCell, kCell, kCell, Rgb565(84, 80, 88));
      if (!WallCell(row - 1, col)) p.Fill(col * kCell, row * kCell, kCell, 4, Rgb565(172, 168, 176));
    }
  return p;
}

std::vector<uint16_t> Blank(int w, int h) { return std::vector<uint16_t>(static_cast<size_t>(w) * h, 0); }

void SceneMapWriterDisc(std::vector<uint16_t>& px, int w, int h, double cx, double cy, double rx, double ry, uint16_t colour) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) px[static_cast<size_t>(y) * w + x] = colour;
    }
}

void Box(std::vector<uint16_t>& px, int w, int x0, int y0, int bw, int bh, uint16_t colour) {
  for (int y = y0; y < y0 + bh; ++y)
    for (int x = x0; x < x0 + bw; ++x) px[static_cast<size_t>(y) * w + x] = colour;
}

// A tree: a layered canopy over a trunk (120 x 220, the foot at the bottom).
std::string SceneMapWriterTreePicture() {
  constexpr int w = 120, h = 220;
  std::vector<uint16_t> px = Blank(w, h);
  Box(px, w, 50, 120, 20, 100, Rgb565(96, 64, 36));
  Box(px, w, 54, 120, 5, 100, Rgb565(128, 90, 54));
  SceneMapWriterDisc(px, w, h, 60, 80, 58, 72, Rgb565(30, 82, 34));
  SceneMapWriterDisc(px, w, h, 52, 70, 44, 54, Rgb565(44, 104, 44));
  SceneMapWriterDisc(px, w, h, 44, 58, 26, 32, Rgb565(70, 136, 62));
  return EncodeMem8bit(w, h, 0, 0, px);
}

// A pagoda of three tiers on a stone base (120 x 300).
std::string PagodaPicture() {
  constexpr int w = 120, h = 300;
  std::vector<uint16_t> px = Blank(w, h);
  Box(px, w, 8, 260, 104, 40, Rgb565(128, 124, 120));
  Box(px, w, 8, 260, 104, 4, Rgb565(176, 172, 168));
  for (int tier = 0; tier < 3; ++tier) {
    const int top = 20 + tier * 80, inset = 30 - tier * 10;
    Box(px, w, inset, top + 26, w - 2 * inset, 54, Rgb565(220, 200, 160));
    Box(px, w, w / 2 - 8, top + 44, 16, 36, Rgb565(120, 40, 30));
    for (int y = 0; y < 26; ++y) {
      const int half = inset / 2 + 10 + y * 2;
      for (int x = std::max(0, w / 2 - half); x < std::min(w, w / 2 + half); ++x)
        px[static_cast<size_t>(top + y) * w + x] = y < 4 ? Rgb565(180, 60, 40) : Rgb565(130, 36, 28);
    }
  }
  Box(px, w, 57, 0, 6, 20, Rgb565(210, 170, 60));
  return EncodeMem8bit(w, h, 0, 0, px);
}

// A pond whose ripple ring grows over four frames (200 x 120 each, one
// under another).
constexpr int kPondW = 200, kPondH = 120, kPondFrames = 4;
std::string PondStrip() {
  std::vector<uint16_t> px = Blank(kPondW, kPondH * kPondFrames);
  for (int f = 0; f < kPondFrames; ++f) {
    std::vector<uint16_t> frame = Blank(kPondW, kPondH);
    SceneMapWriterDisc(frame, kPondW, kPondH, 100, 60, 98, 58, Rgb565(60, 90, 70));
    SceneMapWriterDisc(frame, kPondW, kPondH, 100, 60, 92, 53, Rgb565(40, 88, 150));
    const double r = 14 + f * 18;
    for (int y = 0; y < kPondH; ++y)
      for (int x = 0; x < kPondW; ++x) {
        const double dx = (x - 100) / (r * 1.6), dy = (y - 60) / r;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.86 && d < 1.0 && frame[static_cast<size_t>(y) * kPondW + x] == Rgb565(40, 88, 150))
          frame[static_cast<size_t>(y) * kPondW + x] = Rgb565(150, 200, 240);
      }
    std::copy(frame.begin(), frame.end(), px.begin() + static_cast<ptrdiff_t>(f) * kPondW * kPondH);
  }
  return EncodeMem8bit(kPondW, kPondH * kPondFrames, 0, 0, px);
}

// A lantern's glow pulsing over six frames (48 x 48 each), added onto the
// scene.
constexpr int kGlowSide = 48, kGlowFrames = 6;
// Where the siege structures stand in the siege scene: the wall (kind 101)
// near cell (44, 46), the gatehouse (107) on (50, 56) and the post (201) on
// (56, 62), beside the own side's start cells; the scene positions put
// each structure's anchor point on its cell's centre.
constexpr uint16_t kSiegeWallX = 4424, kSiegeWallY = 1611;
constexpr uint16_t kSiegeGateX = 4660, kSiegeGateY = 1643;
constexpr uint16_t kSiegePostX = 4696, kSiegePostY = 2055;
std::string GlowStrip() {
  std::vector<uint16_t> px = Blank(kGlowSide, kGlowSide * kGlowFrames);
  for (int f = 0; f < kGlowFrames; ++f) {
    const double strength = 0.5 + 0.5 * std::sin(f * 3.14159 / 3);
    for (int y = 0; y < kGlowSide; ++y)
      for (int x = 0; x < kGlowSide; ++x) {
        const double d = std::hypot(x - 23.5, y - 23.5) / 24.0;
        if (d >= 1.0) continue;
        const double v = (1.0 - d) * (0.4 + 0.6 * strength);
        const int r = static_cast<int>(v * 200), g = static_cast<int>(v * 120), b = static_cast<int>(v * 24);
        const uint16_t c = Rgb565(r & ~31, g & ~31, b & ~31);  // few colours
        px[static_cast<size_t>(f * kGlowSide + y) * kGlowSide + x] = c;
      }
  }
  return EncodeMem8bit(kGlowSide, kGlowSide * kGlowFrames, 0, 0, px);
}

// A flower bed (120 x 60).
std::string FlowerBedPicture() {
  constexpr int w = 120, h = 60;
  std::vector<uint16_t> px = Blank(w, h);
  SceneMapWriterDisc(px, w, h, 60, 30, 58, 28, Rgb565(96, 70, 44));
  SceneMapWriterDisc(px, w, h, 60, 30, 52, 23, Rgb565(52, 96, 40));
  const uint16_t petals[3] = {Rgb565(230, 80, 90), Rgb565(240, 220, 90), Rgb565(240, 240, 240)};
  for (int i = 0; i < 24; ++i) {
    const int x = 16 + (i * 37) % 88, y = 14 + (i * 23) % 32;
    Box(px, w, x, y, 4, 4, petals[i % 3]);
  }
  return EncodeMem8bit(w, h, 0, 0, px);
}

// The roofed arch over the gate (200 x 48), drawn over the characters.
std::string GateArchPicture() {
  constexpr int w = 200, h = 48;
  std::vector<uint16_t> px = Blank(w, h);
  for (int y = 0; y < 30; ++y) {
    const int inset = 30 - y;
    Box(px, w, std::max(0, inset), y, w - 2 * std::max(0, inset), 1, y < 6 ? Rgb565(60, 70, 90) : Rgb565(44, 52, 72));
  }
  Box(px, w, 10, 30, 180, 18, Rgb565(140, 44, 32));
  Box(px, w, 80, 33, 40, 12, Rgb565(220, 190, 80));
  return EncodeMem8bit(w, h, 0, 0, px);
}

// A stone lantern (28 x 60).
std::string StoneLanternPicture() {
  constexpr int w = 28, h = 60;
  std::vector<uint16_t> px = Blank(w, h);
  Box(px, w, 10, 30, 8, 26, Rgb565(150, 146, 140));
  Box(px, w, 4, 54, 20, 6, Rgb565(120, 116, 110));
  Box(px, w, 4, 14, 20, 16, Rgb565(170, 166, 160));
  Box(px, w, 9, 18, 10, 8, Rgb565(250, 210, 120));
  Box(px, w, 0, 6, 28, 8, Rgb565(110, 106, 100));
  return EncodeMem8bit(w, h, 0, 0, px);
}

SceneElementRecord Element(const std::string& name, uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint8_t kind = 0,
                           uint8_t frames = 0, uint16_t interval = 0) {
  SceneElementRecord e;
  e.PicName = name;
  e.FrameWidth = w;
  e.FrameHeight = h;
  e.X = x;
  e.Y = y;
  e.BaseCol = static_cast<uint16_t>(x / kCell);
  e.BaseRow = static_cast<uint16_t>((y + h - 1) / kCell);  // the row of its foot
  e.Kind = kind;
  e.FrameCount = frames;
  e.Interval = interval;
  return e;
}

}  // namespace

std::string EncodeSceneMap(const SceneMapEntry& entry) {
  std::string out;
  PutName(out, entry.GroundName);
  Put16(out, entry.WidthPx);
  Put16(out, entry.HeightPx);
  Put16(out, entry.Rows);
  Put16(out, entry.Cols);
  const size_t rowBytes = entry.Cols / 8 + 1;
  for (size_t r = 0; r < entry.Rows; ++r) {
    std::string row(rowBytes, '\0');
    for (size_t c = 0; c < entry.Cols; ++c) {
      const size_t i = r * entry.Cols + c;
      if (i < entry.Blocked.size() && entry.Blocked[i] != 0) row[c / 8] = static_cast<char>(row[c / 8] | 1 << (c % 8));
    }
    out += row;
  }
  for (const auto& layer : entry.Layers) Put16(out, static_cast<uint32_t>(layer.size()));
  for (const auto& layer : entry.Layers)
    for (const SceneElementRecord& e : layer) {
      Put16(out, e.Interval);
      PutName(out, e.PicName);
      for (uint16_t v : {e.FrameWidth, e.FrameHeight, e.X, e.Y, e.BaseCol, e.BaseRow}) Put16(out, v);
      out += static_cast<char>(e.Kind);
      out += static_cast<char>(e.FrameCount);
      out += static_cast<char>(e.TailW);
      out += static_cast<char>(e.TailH);
      out.append(static_cast<size_t>(e.TailW) * e.TailH, '\0');
    }
  out += '\0';  // the byte read past
  out += static_cast<char>(entry.Areas.size());
  for (const SceneBattleAreaRecord& a : entry.Areas) {
    for (int16_t v : {a.AnchorX, a.AnchorY, a.PointX, a.PointY}) Put16(out, static_cast<uint16_t>(v));
    out += static_cast<char>(a.Side);
    for (size_t i = 0; i < static_cast<size_t>(a.Side) * a.Side; ++i) {
      const std::array<uint8_t, 4> cell = i < a.Cells.size() ? a.Cells[i] : std::array<uint8_t, 4>{0, 0, 0, 1};
      out.append(reinterpret_cast<const char*>(cell.data()), cell.size());
    }
  }
  return out;
}

std::string EncodeSceneLayouts(const std::vector<TLayoutRun>& runs) {
  std::string out = "QSLY";
  Put16(out, static_cast<uint32_t>(runs.size() & 0xFFFF));
  Put16(out, static_cast<uint32_t>(runs.size() >> 16));
  for (const TLayoutRun& run : runs) {
    Put16(out, run.First);
    Put16(out, run.Last);
    Put16(out, run.Layout);
  }
  return out;
}

std::vector<TLayoutRun> SampleSceneLayouts() {
  std::vector<TLayoutRun> runs = {
      // Layout 15.
      {67, 69, 15}, {76, 79, 15}, {88, 88, 15}, {91, 92, 15}, {96, 97, 15}, {99, 99, 15}, {101, 102, 15},
      {106, 108, 15}, {110, 110, 15}, {112, 118, 15}, {120, 120, 15}, {123, 128, 15}, {131, 133, 15},
      {141, 141, 15}, {149, 149, 15}, {5210, 5210, 15},
      {71, 73, 70},
      {1706, 1721, 3},
      {1722, 1737, 1}, {1756, 1757, 1}, {135, 136, 1}, {15048, 15048, 1},
      {3505, 3509, 3509},
      {14101, 14101, 1101}, {14130, 14130, 1117}, {14131, 14134, 1176}, {14135, 14137, 1177},
      {15472, 15472, 15021}, {15508, 15512, 15043},
      {15771, 15800, 15702},
      {15904, 15933, 15599}, {15934, 15934, 15020}, {15935, 15949, 15599},
      {15951, 15951, 1234}, {17134, 17134, 1234}, {17173, 17173, 1234},
      {17012, 17090, 2410}, {17370, 17379, 2410},
      {17316, 17333, 17004}, {17347, 17347, 17004}, {17108, 17108, 17004}, {17174, 17175, 17004},
      {17380, 17389, 15045},
      {21001, 21009, 21000},
      {22001, 22006, 22000},
  };
  // 1870-1889 onto 1800-1812 in order; the middle pairs are ours.
  const uint16_t kMiddle[20] = {1800, 1801, 1802, 1803, 1804, 1805, 1806, 1806, 1806, 1807,
                                1807, 1808, 1808, 1809, 1809, 1810, 1810, 1811, 1812, 1812};
  for (uint16_t i = 0; i < 20; ++i) runs.push_back({static_cast<uint16_t>(1870 + i), static_cast<uint16_t>(1870 + i), kMiddle[i]});
  // 15711-15770 onto 15703-15710 in blocks of four, the last block to 15770.
  for (uint16_t layout = 15703; layout <= 15710; ++layout) {
    const uint16_t first = static_cast<uint16_t>(15711 + (layout - 15703) * 4);
    runs.push_back({first, layout == 15710 ? uint16_t{15770} : static_cast<uint16_t>(first + 3), layout});
  }
  // Twenty instances of each contest layout 17152-17158.
  for (uint16_t layout = 17152; layout <= 17158; ++layout) {
    const uint16_t first = static_cast<uint16_t>(17176 + (layout - 17152) * 20);
    runs.push_back({first, static_cast<uint16_t>(first + 19), layout});
  }
  std::sort(runs.begin(), runs.end(), [](const TLayoutRun& a, const TLayoutRun& b) { return a.First < b.First; });
  // Neighbouring runs of one layout become one run.
  std::vector<TLayoutRun> merged;
  for (const TLayoutRun& run : runs)
    if (!merged.empty() && merged.back().Layout == run.Layout && merged.back().Last + 1 == run.First)
      merged.back().Last = run.Last;
    else
      merged.push_back(run);
  return merged;
}

SceneMapEntry SampleSceneMap() {
  SceneMapEntry m;
  m.GroundName = "1101";
  m.WidthPx = kSceneMapWriterWidth;
  m.HeightPx = kSceneMapWriterHeight;
  m.Rows = kRows;
  m.Cols = kCols;
  m.Blocked.assign(static_cast<size_t>(kRows) * kCols, 0);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (WallCell(r, c) || FootCell(r, c)) m.Blocked[static_cast<size_t>(r) * kCols + c] = 1;
  // Layer 2: the pond's ripples and a flower bed.
  m.Layers[0] = {Element("1101201", kPondW, kPondH, 160, 700, 1, kPondFrames, 250),
                 Element("1101202", 120, 60, 1100, 960)};
  // Layer 3: the tree, the pagoda and two stone lanterns by the gate.
  m.Layers[1] = {Element("1101301", 120, 220, 260, 200), Element("1101302", 120, 300, 880, 300),
                 Element("1101303", 28, 60, 846, 740), Element("1101303", 28, 60, 1006, 740)};
  // Layer 4: the lanterns' glows.
  m.Layers[2] = {Element("1101401", kGlowSide, kGlowSide, 836, 736, 2, kGlowFrames, 150),
                 Element("1101401", kGlowSide, kGlowSide, 996, 736, 2, kGlowFrames, 150)};
  // Layer 5: the arch over the gate.
  m.Layers[3] = {Element("1101501", 200, 48, 840, 734)};
  // Area 0 is the battle area of the demo battles on the scene; area 1 the
  // listed sample map's.
  m.Areas = {SampleBattleArea(100, 900), SampleBattleArea(860, 900)};
  return m;
}

std::string SampleSceneBackground() {
  const UiPicture p = Background();
  std::vector<uint8_t> bgr;
  bgr.reserve(p.Pixels.size() * 3);
  for (uint16_t c : p.Pixels)
    bgr.insert(bgr.end(), {static_cast<uint8_t>((c & 31) << 3), static_cast<uint8_t>(((c >> 5) & 63) << 2),
                           static_cast<uint8_t>((c >> 11) << 3)});
  return EncodeJpeg(p.Width, p.Height, bgr, 85);
}

namespace {

// The sample scene's files as bytes. Every fixture that sets up a scene
// writes them; they are the same each time, so a process builds them once
// (the ground alone, a 1600 x 1200 JPEG drawn pixel by pixel, was most of a
// demo test's time).
struct TSampleSceneFiles {
  std::string Maps, Backgrounds, Pictures, Layouts;
};

TSampleSceneFiles BuildSampleSceneFiles() {
  const SceneMapEntry map = SampleSceneMap();
  MrgWriter maps, backgrounds, pictures;
  maps.Add(std::to_string(kSampleSceneMap), EncodeSceneMap(map));
  // The test server's first maps are scene maps too: the same scene.
  for (const char* first : {"1001", "1303"}) maps.Add(first, EncodeSceneMap(map));
  // The interior of the line coaches: the same scene.
  maps.Add("0007", EncodeSceneMap(map));
  // The headquarters battle's war map: the same scene over a large area.
  SceneMapEntry warMap = map;
  warMap.Areas = {WarMapBattleArea(100, 900)};
  maps.Add(std::to_string(kWarMapSample), EncodeSceneMap(warMap));
  // The siege map: the same ground with the siege structures on layer 3
  // (a wall of kind 101, a gatehouse of kind 107, a single-cell post of
  // kind 201), over the siege area.
  SceneMapEntry siege = map;
  siege.Layers[1] = {Element(kSiegeStructureNames[0], 200, 48, kSiegeWallX, kSiegeWallY),
                     Element(kSiegeStructureNames[1], 120, 300, kSiegeGateX, kSiegeGateY),
                     Element(kSiegeStructureNames[2], 28, 60, kSiegePostX, kSiegePostY)};
  siege.Areas = {SiegeBattleArea(100, 900)};
  maps.Add(std::to_string(kSiegeMap / 100), EncodeSceneMap(siege));
  // The twelve-gates map: the same scene over its own area.
  SceneMapEntry twelve = map;
  twelve.Areas = {TwelveBattleArea(100, 900)};
  maps.Add(std::to_string(kTwelveGatesMap / 100), EncodeSceneMap(twelve));
  backgrounds.Add(map.GroundName, SampleSceneBackground());
  // The village street of plots 1-6, and its ground.
  const SceneMapEntry street = SampleStreetMap();
  maps.Add(std::to_string(kSampleStreetMap), EncodeSceneMap(street));
  backgrounds.Add(street.GroundName, SampleStreetBackground());
  backgrounds.Add("g10002", LightPreviewBackground());  // the light preview's stage
  // The home interiors: one room of 1200 x 800 pixels on the sample
  // ground with a battle area, under every base scene name of the homes.
  SceneMapEntry room = map;
  room.WidthPx = 1200;
  room.HeightPx = 800;
  room.Cols = static_cast<uint16_t>(1200 / kCell);
  room.Rows = static_cast<uint16_t>(800 / kCell);
  room.Blocked.assign(static_cast<size_t>(room.Rows) * room.Cols, 0);
  room.Layers = {};
  room.Areas = {SampleBattleArea(100, 500)};
  for (const char* home : {"23001", "23002", "23004", "23005", "23006", "23007", "24001", "24002", "24004", "24005",
                           "24006", "24007"})
    maps.Add(home, EncodeSceneMap(room));
  // The headquarters zones: the grounds "1234", the hall "1235" and the
  // named zones 9606..9613, one ground of 7000 x 4000 pixels whose one
  // battle area gives the zone's span (7000 x 2000, the cells of the
  // grounds' and the halls' rectangles well inside it).
  SceneMapEntry zone = map;
  zone.WidthPx = 7000;
  zone.HeightPx = 4000;
  zone.Cols = static_cast<uint16_t>(7000 / kCell);
  zone.Rows = static_cast<uint16_t>(4000 / kCell);
  zone.Blocked.clear();
  zone.Layers = {};
  SceneBattleAreaRecord zoneArea;
  zoneArea.PointX = 6900;
  zoneArea.PointY = 1900;
  zone.Areas = {zoneArea};
  for (const char* name : {"1234", "1235", "9606", "9607", "9608", "9609", "9610", "9611", "9612", "9613"})
    maps.Add(name, EncodeSceneMap(zone));
  pictures.Add("1101201", PondStrip());
  pictures.Add("1101202", FlowerBedPicture());
  pictures.Add("1101301", SceneMapWriterTreePicture());
  pictures.Add("1101302", PagodaPicture());
  pictures.Add("1101303", StoneLanternPicture());
  pictures.Add("1101401", GlowStrip());
  pictures.Add("1101501", GateArchPicture());
  pictures.Add(kSiegeStructureNames[0], GateArchPicture());
  pictures.Add(kSiegeStructureNames[1], PagodaPicture());
  pictures.Add(kSiegeStructureNames[2], StoneLanternPicture());
  return {maps.Build(), backgrounds.Build(), pictures.Build(), EncodeSceneLayouts(SampleSceneLayouts())};
}

}  // namespace

bool WriteSampleSceneMap(const std::string& dataFolder, std::string& error) {
  static const TSampleSceneFiles files = BuildSampleSceneFiles();
  const struct {
    const std::string& bytes;
    const char* name;
  } archives[] = {{files.Maps, "dat\\WSG.dat"}, {files.Backgrounds, "Pic\\SceneBG.mrg"},
                  {files.Pictures, "pic\\Scene2.mrg"}, {files.Layouts, LBW_SceneHandle::kLayoutsFile}};
  for (const auto& a : archives) {
    const std::string path = SceneMapWriterUnder(dataFolder, a.name);
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    if (!platform::WriteFileAtomic(path, a.bytes)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace testkit
