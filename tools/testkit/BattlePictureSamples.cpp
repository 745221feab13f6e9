#include "testkit/BattlePictureSamples.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "testkit/BattleTextSamples.h"
#include "testkit/JumpNumberPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"

namespace testkit {

namespace battle_picture_samples {

constexpr const char* kMainArchive = "FightPic\\FightP2.mrg";
constexpr const char* kMarkerArchive = "FightPic\\Chip2g.mrg";
constexpr const char* kTwelveArchive = "Pic\\Twelve.mrg";
constexpr const char* kEffectArchive = "pic\\twelve2.mrg";
constexpr const char* kSignArchive = "pic\\Thirteen.mrg";

constexpr int32_t kCellW = 96, kCellH = 33;
constexpr int32_t kGridLineTop = 49;  // the grid-line look's row

// Fills the diamond inscribed in the w x h box at (x, y); `outline` keeps
// only a two-pixel rim.
void Diamond(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour, bool outline = false) {
  const int32_t cx = w / 2, cy = h / 2;
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i) {
      // Inside when |i - cx| / cx + |j - cy| / cy <= 1, in integers.
      const int32_t d = std::abs(i - cx) * cy + std::abs(j - cy) * cx;
      const int32_t limit = cx * cy;
      if (d > limit) continue;
      if (outline && d < limit - 2 * (cx > cy ? cx : cy)) continue;
      p.Fill(x + i, y + j, 1, 1, colour);
    }
}

// "Chip2": one 96 x 33 diamond a column, each its own colour so a player
// tells the marks apart: 0 grey, 1-3 the flashing cell's yellows (bright,
// middle, dim), 4 the plain mark (blue), 5 the hover cursor (white rim),
// 6 green, 7 the red mark, 8 violet, 9 the highlight (cyan); below them at
// 49 the grid-line look, a light rim in every column.
UiPicture Chip2() {
  const uint16_t colours[10] = {Rgb565(110, 110, 110), Rgb565(255, 240, 60), Rgb565(220, 190, 40),
                                Rgb565(170, 140, 30),  Rgb565(60, 110, 230), Rgb565(255, 255, 255),
                                Rgb565(60, 200, 80),   Rgb565(230, 40, 40),  Rgb565(170, 80, 220),
                                Rgb565(60, 230, 230)};
  UiPicture p("Chip2", 10 * kCellW, kGridLineTop + kCellH, 0);
  for (int32_t c = 0; c < 10; ++c) {
    Diamond(p, c * kCellW, 0, kCellW, kCellH, colours[c], c == 5);
    Diamond(p, c * kCellW, kGridLineTop, kCellW, kCellH, Rgb565(200, 200, 200), true);
  }
  return p;
}

// A button strip: `cells` buttons `step` apart, three looks one under
// another (highlighted, normal, hovered) `rowStep` apart from `top`.
UiPicture Buttons(const std::string& name, int32_t width, int32_t height, int32_t cells, int32_t step, int32_t cellW,
                  int32_t cellH, int32_t top, int32_t rowStep, uint16_t hueSeed) {
  UiPicture p(name, width, height, 0);
  for (int32_t k = 0; k < cells; ++k) {
    const int r = 50 + (hueSeed * 7 + k * 37) % 140, g = 50 + (hueSeed * 13 + k * 59) % 140,
              b = 50 + (hueSeed * 29 + k * 83) % 140;
    for (int32_t look = 0; look < 3; ++look) {
      const int32_t y = top + look * rowStep;
      const int lift = look == 1 ? 0 : 50;  // highlighted and hovered are lighter
      const uint16_t face = Rgb565(r + lift, g + lift, b + lift);
      p.Fill(k * step + 2, y + 2, cellW - 6, cellH - 4, face);
      p.Frame(k * step + 2, y + 2, cellW - 6, cellH - 4,
              look == 0 ? Rgb565(255, 230, 80) : (look == 2 ? Rgb565(255, 255, 255) : Rgb565(40, 30, 20)));
      // A small emblem: the button's number of dots.
      for (int32_t d = 0; d <= k % 5; ++d) p.Fill(k * step + 8 + d * 7, y + cellH / 2 - 2, 4, 4, Rgb565(250, 250, 240));
    }
  }
  return p;
}

UiPicture Panel(const std::string& name, int32_t w, int32_t h, uint16_t face, uint16_t rim) {
  UiPicture p(name, w, h, face);
  p.Frame(0, 0, w, h, rim);
  p.Frame(2, 2, w - 4, h - 4, rim);
  return p;
}

// Frames of `w` x `h` side by side: a shape whose size or brightness
// changes from frame to frame.
UiPicture Frames(const std::string& name, int32_t w, int32_t h, int32_t frames, int r, int g, int b, bool diamond) {
  UiPicture p(name, w * frames, h, 0);
  for (int32_t f = 0; f < frames; ++f) {
    const int step = frames > 1 ? 100 * f / (frames - 1) : 100;
    const uint16_t c = Rgb565(r * (50 + step / 2) / 100, g * (50 + step / 2) / 100, b * (50 + step / 2) / 100);
    if (diamond) {
      Diamond(p, f * w, 0, w, h, c);
    } else {
      const int32_t inset = (w / 4) * (frames - 1 - f) / (frames > 1 ? frames - 1 : 1);
      p.Fill(f * w + inset, inset * h / w, w - 2 * inset, h - 2 * inset * h / w, c);
      p.Frame(f * w, 0, w, h, Rgb565(250, 250, 250));
    }
  }
  return p;
}

// Frames of `w` x `h` stacked downwards, each a band of its own colour
// with a darker mark that moves from frame to frame.
UiPicture StackedFrames(const std::string& name, int32_t w, int32_t h, int32_t frames, int r, int g, int b) {
  UiPicture p(name, w, h * frames, 0);
  for (int32_t f = 0; f < frames; ++f) {
    const int lift = frames > 1 ? 120 * f / (frames - 1) : 0;
    p.Fill(4, f * h + 4, w - 8, h - 8, Rgb565(std::min(255, r / 2 + lift), std::min(255, g / 2 + lift), b));
    p.Fill(8 + f * (w - 24) / (frames > 1 ? frames : 1), f * h + h / 2 - 4, 8, 8, Rgb565(r / 4, g / 4, b / 4));
  }
  return p;
}

// "arrow1": six 28 x 27 frames side by side of an arrow pointing down at
// a fighter, bobbing from frame to frame; row 0 green (own camp), row 1
// red (the other camps).
UiPicture GaugeArrows() {
  constexpr int32_t kW = 28, kH = 27, kFrames = 6;
  UiPicture p("arrow1", kW * kFrames, 2 * kH, 0);
  const uint16_t colours[2] = {Rgb565(80, 230, 90), Rgb565(240, 70, 60)};
  for (int32_t row = 0; row < 2; ++row) {
    for (int32_t f = 0; f < kFrames; ++f) {
      const int32_t left = f * kW, top = row * kH + (f < 3 ? f : kFrames - f) * 2;
      p.Fill(left + 10, top + 2, 8, 9, colours[row]);
      for (int32_t y = 0; y < 10; ++y) p.Fill(left + 4 + y, top + 11 + y, kW - 8 - 2 * y, 1, colours[row]);
    }
  }
  return p;
}

// "Obj0": the cell objects' frames in sheet rows 0 (100 x 50), 150
// (150 x 100), 250 (100 x 100), 350 (150 x 100), 450 (100 x 100) and 650
// (100 x 200); the column is the object's look, every look its own shade.
UiPicture CellObjects() {
  struct Row {
    int32_t top, w, h, r, g, b;
  };
  const Row rows[] = {{0, 100, 50, 120, 200, 90},   {150, 150, 100, 90, 160, 70}, {250, 100, 100, 150, 110, 60},
                      {350, 150, 100, 70, 140, 60}, {450, 100, 100, 170, 150, 90}, {650, 100, 200, 60, 120, 50}};
  UiPicture p("Obj0", 600, 850, 0);
  for (const Row& row : rows)
    for (int32_t look = 0; look * row.w < 600; ++look) {
      const int shade = 40 * look;
      p.Fill(look * row.w + row.w / 8, row.top + row.h / 4, row.w * 3 / 4, row.h * 3 / 4,
             Rgb565(std::min(255, row.r + shade), row.g, std::max(0, row.b - shade / 2)));
      p.Frame(look * row.w + row.w / 8, row.top + row.h / 4, row.w * 3 / 4, row.h * 3 / 4, Rgb565(30, 40, 20));
    }
  return p;
}

// The ground remains of fallen fighters: "bone" four 160 x 72 heaps
// stacked, "aBone" two 68-pixel rows of five remains pieces (at x 0, 57,
// 110, 195 and 266), "Bk916" one 105 x 56 broken piece.
std::vector<UiPicture> GroundRemains() {
  std::vector<UiPicture> out;
  UiPicture bone("bone", 160, 4 * 72, 0);
  for (int32_t k = 0; k < 4; ++k) {
    bone.Fill(30 + 8 * k, k * 72 + 30, 100 - 8 * k, 30, Rgb565(230, 225, 200 - 30 * k));
    bone.Fill(50, k * 72 + 24, 12 + 10 * k, 8, Rgb565(250, 250, 240));
  }
  out.push_back(std::move(bone));
  UiPicture remains("aBone", 398, 2 * 68, 0);
  const int32_t pieces[5][2] = {{0, 60}, {57, 54}, {110, 83}, {195, 72}, {266, 132}};
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t k = 0; k < 5; ++k)
      remains.Fill(pieces[k][0] + 6, row * 68 + 20 + 8 * row, pieces[k][1] - 12, 30,
                   Rgb565(200 - 25 * k, 160 + 40 * row, 150 + 20 * k));
  out.push_back(std::move(remains));
  UiPicture broken("Bk916", 105, 56, 0);
  broken.Fill(10, 20, 85, 28, Rgb565(150, 110, 70));
  broken.Frame(10, 20, 85, 28, Rgb565(90, 60, 30));
  out.push_back(std::move(broken));
  return out;
}

// "T010": the tall standing object of war kinds 4 and 9 (366 x 353), a
// trunk under a crown.
UiPicture TallObject() {
  UiPicture p("T010", 366, 353, 0);
  p.Fill(163, 180, 40, 170, Rgb565(110, 70, 40));
  p.Fill(63, 20, 240, 170, Rgb565(50, 150, 60));
  p.Frame(63, 20, 240, 170, Rgb565(20, 80, 30));
  return p;
}

}  // namespace battle_picture_samples

std::vector<UiPicture> BattlePanelUiPictures() {
  using namespace battle_picture_samples;
  std::vector<UiPicture> out;
  // The bar's buttons: 50 x 48 cells 48 apart, looks at 0, 48 and 96.
  out.push_back(Buttons("Table2", 770, 144, 16, 48, 50, 48, 0, 48, 1));
  // The two-column pictures: their looks lie one pixel lower when
  // highlighted or hovered, so they are 145 high.
  const char* small[] = {"Table4", "Table7", "Table8", "Table9", "Table10"};
  uint16_t seed = 2;
  for (const char* name : small) out.push_back(Buttons(name, 290, 145, 6, 48, 50, 48, 0, 48, seed++));
  out.push_back(Buttons("Table30s", 176, 144, 4, 44, 44, 48, 0, 48, 9));
  // The three-way fight setting: 82 x 33, one row a setting, the hovered
  // look at 82.
  UiPicture m9("m9_004", 164, 99, 0);
  for (int32_t mode = 0; mode < 3; ++mode)
    for (int32_t look = 0; look < 2; ++look) {
      const int lift = look == 1 ? 60 : 0;
      m9.Fill(look * 82 + 2, mode * 33 + 2, 78, 29, Rgb565(90 + 40 * mode + lift, 70 + lift, 120 - 30 * mode + lift));
      m9.Frame(look * 82 + 2, mode * 33 + 2, 78, 29, Rgb565(240, 220, 140));
    }
  out.push_back(std::move(m9));
  out.push_back(Panel("KBut28", 200, 20, Rgb565(120, 30, 30), Rgb565(240, 200, 90)));
  out.push_back(Panel("cwugon29", 200, 256, Rgb565(40, 30, 30), Rgb565(200, 160, 80)));
  out.push_back(Panel("TalkWin2", 178, 227, Rgb565(30, 40, 70), Rgb565(200, 190, 150)));
  return out;
}

std::vector<BattleSamplePicture> BattleSamplePictures() {
  using namespace battle_picture_samples;
  std::vector<BattleSamplePicture> out;
  out.push_back({kMainArchive, Chip2()});
  UiPicture marker("Chip2g", kCellW, kCellH, 0);
  Diamond(marker, 0, 0, kCellW, kCellH, Rgb565(255, 200, 40), true);
  out.push_back({kMarkerArchive, std::move(marker)});
  for (UiPicture& p : BattlePanelUiPictures()) out.push_back({kMainArchive, std::move(p)});
  // The cell tiles: six 96 x 33 diamonds that brighten frame by frame.
  const int tiles[6][3] = {{80, 160, 255}, {255, 120, 60}, {120, 255, 120}, {255, 80, 200}, {255, 230, 60}, {200, 200, 255}};
  for (int n = 1; n <= 6; ++n)
    out.push_back({kMainArchive, Frames("nBArt" + std::to_string(n), kCellW, kCellH, 6, tiles[n - 1][0],
                                        tiles[n - 1][1], tiles[n - 1][2], true)});
  out.push_back({kMainArchive, Frames("Status9", 80, 60, 12, 255, 60, 60, false)});
  // The war marks over the fighters: the tiger tally (three 29 x 33
  // frames), the guardian beasts (eight 36 x 36) and the gauge arrows.
  out.push_back({kMainArchive, Frames("Tiger", 29, 33, 3, 255, 190, 40, false)});
  out.push_back({kMainArchive, Frames("Beast1", 36, 36, 8, 200, 120, 255, false)});
  out.push_back({kMainArchive, GaugeArrows()});
  // The formation pictures.
  out.push_back({kTwelveArchive, Frames("Twelve1", 64, 58, 8, 120, 200, 255, false)});
  out.push_back({kTwelveArchive, Frames("Twelve2", 64, 58, 8, 255, 200, 120, false)});
  out.push_back({kTwelveArchive, Panel("Twelve12", 96, 30, Rgb565(40, 40, 60), Rgb565(220, 200, 120))});
  for (int n = 13; n <= 20; ++n)
    out.push_back({kTwelveArchive, Frames("Twelve" + std::to_string(n), 240, 120, 6, 100 + 15 * (n - 13), 200,
                                          250 - 20 * (n - 13), false)});
  for (int n = 21; n <= 25; ++n)
    out.push_back({kTwelveArchive, Frames("Twelve" + std::to_string(n), 20, 30, 1, 80 + 40 * (n - 21), 220, 90, false)});
  // The remains, paletted, so that the battle layer "bone" need not read
  // the tile maps' raw picture of "FightPic\FightPic.mrg".
  for (UiPicture& p : GroundRemains()) out.push_back({kMainArchive, std::move(p)});
  out.push_back({kMainArchive, CellObjects()});
  out.push_back({kMainArchive, TallObject()});
  // The serpent effect: four 144 x 144 frames of the first picture, four
  // 144 x 96 of the others.
  const int snakes[4][3] = {{90, 220, 90}, {220, 200, 70}, {200, 90, 200}, {90, 200, 230}};
  for (int n = 1; n <= 4; ++n)
    out.push_back({kEffectArchive, StackedFrames("Snake" + std::to_string(n), 144, n == 1 ? 144 : 96, 4,
                                                 snakes[n - 1][0], snakes[n - 1][1], snakes[n - 1][2])});
  // The war maps' animated marks (194 x 410 frames side by side: 12, 10
  // and 20 of them) and the strip of NPC kind 60443 (250 x 390 cells).
  out.push_back({kEffectArchive, Frames("twelve_5", 194, 410, 12, 255, 160, 60, false)});
  out.push_back({kEffectArchive, Frames("twelve_6", 194, 410, 10, 255, 90, 60, false)});
  out.push_back({kEffectArchive, Frames("twelve_7", 194, 410, 20, 255, 220, 120, false)});
  out.push_back({kEffectArchive, Frames("twelve_9", 250, 390, 4, 120, 160, 255, false)});
  // The fighters' seven signs.
  for (int n = 1; n <= 7; ++n)
    out.push_back({kSignArchive, Panel("Thirteen" + std::to_string(n) + "s", 60, 24,
                                       Rgb565(40 + 30 * n, 200 - 20 * n, 90 + 20 * n), Rgb565(250, 240, 200))});
  for (BattleSamplePicture& p : BattleTextPictures()) out.push_back(std::move(p));
  for (BattleSamplePicture& p : JumpNumberPictures()) out.push_back(std::move(p));
  return out;
}

bool WriteBattlePictures(const std::string& dataFolder, std::string& error) {
  // The archives are encoded once per process: the effect pictures are
  // large, and many tests write the same archives into their own folders.
  struct Encoded {
    std::map<std::string, MrgWriter> archives;
    std::string error;
  };
  static const Encoded encoded = [] {
    Encoded e;
    for (const BattleSamplePicture& s : BattleSamplePictures()) {
      const std::string data = EncodeMem8bit(s.picture.Width, s.picture.Height, 0, 0, s.picture.Pixels);
      if (data.empty() || !e.archives[s.archive].Add(s.picture.Name, data)) {
        e.error = "cannot add the battle picture " + s.picture.Name;
        break;
      }
    }
    return e;
  }();
  if (!encoded.error.empty()) {
    error = encoded.error;
    return false;
  }
  for (const auto& [path, archive] : encoded.archives) {
    const std::string file = platform::JoinPath(dataFolder, platform::NormalizePath(path));
    if (!archive.Write(file)) {
      error = "cannot write " + file;
      return false;
    }
  }
  return true;
}

}  // namespace testkit
