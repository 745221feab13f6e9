#include "testkit/CelebrationPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "platform/Files.h"
#include "testkit/CursorWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SpriteWriter.h"
#include "testkit/WavWriter.h"

namespace testkit {

std::string PaintedFigureSheet(int w, int h, int frames, const std::vector<uint16_t>& palette,
                               const std::function<uint8_t(int x, int y, int frame)>& paint) {
  SpriteSheet sheet;
  sheet.directions = 1;  // the reader shows its one row of frames in every direction
  sheet.framesPerDirection = frames;
  sheet.palettes.push_back(palette);
  for (int f = 0; f < frames; ++f) {
    SpriteFrame frame;
    frame.width = w;
    frame.height = h;
    frame.originX = w / 2;
    frame.originY = h - 2;
    frame.indexes.assign(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) frame.indexes[static_cast<size_t>(y * w + x)] = paint(x, y, f);
    sheet.frames.push_back(frame);
  }
  return EncodeSpriteSheet(sheet);
}

namespace {

constexpr double kCelebrationPicturesPi = 3.14159265358979;

std::string CelebrationPicturesUnder(const std::string& folder, std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return folder + "/" + name;
}

// A paletted sheet of `frames` square frames stacked: a burst of rays that
// grows with the frame (the teleport and kung-fu sheets).
std::string BurstSheet(int side, int frames, uint16_t colour, uint16_t core) {
  std::vector<uint16_t> px(static_cast<size_t>(side * side * frames), 0);
  for (int f = 0; f < frames; ++f) {
    const double grow = 0.15 + 0.8 * f / std::max(1, frames - 1);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const double dx = x - side / 2.0, dy = y - side / 2.0;
        const double r = std::hypot(dx, dy) / (side / 2.0);
        const double a = std::atan2(dy, dx);
        const bool ray = std::abs(std::sin(a * 6 + f * 0.4)) > 0.92 && r < grow;
        const bool ring = std::abs(r - grow * 0.7) < 0.04;
        if (r < grow * 0.25) px[static_cast<size_t>((f * side + y) * side + x)] = core;
        else if (ray || ring) px[static_cast<size_t>((f * side + y) * side + x)] = colour;
      }
  }
  return EncodeMem8bit(side, side * frames, 0, 0, px);
}

// Hearts circling a point (the couple flight), 15 frames of 180 x 180.
std::string HeartSheet(uint16_t colour) {
  constexpr int side = 180, frames = 15;
  std::vector<uint16_t> px(static_cast<size_t>(side * side * frames), 0);
  for (int f = 0; f < frames; ++f)
    for (int h = 0; h < 6; ++h) {
      const double a = (h / 6.0 + f / 15.0) * 2 * kCelebrationPicturesPi;
      const int cx = side / 2 + static_cast<int>(60 * std::cos(a)), cy = side / 2 + static_cast<int>(30 * std::sin(a));
      for (int y = -8; y <= 8; ++y)
        for (int x = -9; x <= 9; ++x) {
          const double u = x / 8.0, v = -y / 8.0;
          const double t = u * u + v * v - 1;
          if (t * t * t - u * u * v * v * v > 0) continue;
          const int px_ = cx + x, py = cy + y;
          if (px_ >= 0 && py >= 0 && px_ < side && py < side)
            px[static_cast<size_t>((f * side + py) * side + px_)] = colour;
        }
    }
  return EncodeMem8bit(side, side * frames, 0, 0, px);
}

// A paper lantern: a round body in the kind's colour with ribs, a flame
// inside that flickers with the frame.
std::string LanternFigure(uint16_t body) {
  const std::vector<uint16_t> palette = {0, body, Rgb565(60, 20, 10), Rgb565(255, 230, 120), Rgb565(255, 255, 220)};
  return PaintedFigureSheet(40, 56, 7, palette, [](int x, int y, int f) -> uint8_t {
    const double dx = (x - 20) / 17.0, dy = (y - 28) / 24.0;
    const double r = dx * dx + dy * dy;
    if (y < 5 || y > 52) return (x >= 14 && x < 26 && (y < 5 ? y >= 1 : y <= 54)) ? 2 : 0;
    if (r > 1) return 0;
    const double flame = std::hypot((x - 20) / 4.0, (y - 34 + (f % 3)) / 7.0);
    if (flame < 1) return flame < 0.5 ? 4 : 3;
    return (x - 20) % 6 == 0 ? 2 : 1;
  });
}

// The base under a rising lantern: a small altar whose glow changes with
// the rise stage.
std::string BaseFigure(uint16_t glow) {
  const std::vector<uint16_t> palette = {0, Rgb565(110, 70, 40), Rgb565(60, 35, 20), glow};
  return PaintedFigureSheet(48, 24, 1, palette, [](int x, int y, int) -> uint8_t {
    if (y >= 14 && x >= 6 && x < 42) return y == 14 || x == 6 || x == 41 ? 2 : 1;
    if (y >= 4 && y < 14 && std::hypot(x - 24, (y - 12) * 1.8) < 12) return 3;
    return 0;
  });
}

std::string Tone(double hz, int ms, double fall) {
  constexpr int rate = 22050;
  std::vector<int16_t> samples(static_cast<size_t>(rate * ms / 1000));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double env = std::exp(-t * fall);
    samples[i] = static_cast<int16_t>(9000 * env * std::sin(2 * kCelebrationPicturesPi * hz * t * (1 + t)));
  }
  return EncodeWav(rate, 1, samples);
}

// A wing shape of 32 x 32 pixels in ARGB, turned by `frame` (the flight
// cursor's beat).
CursorImage Wing(int frame) {
  CursorImage image;
  image.width = image.height = 32;
  image.hotX = 16;
  image.hotY = 16;
  image.argb.assign(32 * 32, 0);
  const double lift = frame == 0 ? 0.6 : -0.2;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double u = (x - 16) / 14.0;
      const double top = 16 - 10 * std::abs(u) * (1 + lift) - 2;
      if (std::abs(u) <= 1 && y >= top && y <= 18 + 3 * (1 - std::abs(u)))
        image.argb[static_cast<size_t>(y * 32 + x)] = std::abs(x - 16) < 2 ? 0xFFC02040u : 0xFFFFC0D0u;
    }
  return image;
}

bool CelebrationPicturesWrite(const MrgWriter& archive, const std::string& path, std::string& error) {
  if (archive.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace

std::vector<UiPicture> CelebrationPictures() {
  std::vector<UiPicture> out;
  // The birds: L ("wbbd002") faces right, R ("wbbd001") left; the wings
  // beat over the five frames.
  for (const bool right : {false, true}) {
    UiPicture p(right ? "wbbd002" : "wbbd001", 36 * 5, 36, 0);
    for (int f = 0; f < 5; ++f) {
      const int x0 = f * 36;
      const int beat = static_cast<int>(8 * std::sin(f * 2 * kCelebrationPicturesPi / 5));
      p.Fill(x0 + 10, 16, 16, 6, Rgb565(250, 250, 250));                   // body
      p.Fill(x0 + (right ? 26 : 4), 14, 6, 5, Rgb565(250, 250, 250));      // head
      p.Fill(x0 + (right ? 31 : 2), 16, 3, 2, Rgb565(240, 160, 40));       // beak
      p.Fill(x0 + 12, 16 - 6 - beat / 2, 10, 6 + beat / 2, Rgb565(230, 60, 80));  // wing
      p.Fill(x0 + 14, 22, 8, 4 + beat / 3, Rgb565(200, 40, 60));
    }
    out.push_back(std::move(p));
  }
  // The ground fireworks' fragments: 16 frames side by side in their cell
  // sizes, a burning blob that flickers in size; frame 15 is a dim ember.
  const struct {
    const char* name;
    int w, h;
    uint16_t colour;
  } fragments[] = {{"fre011", 42, 41, Rgb565(255, 240, 120)}, {"fre012", 36, 35, Rgb565(255, 90, 80)},
                   {"fre013", 20, 22, Rgb565(120, 220, 255)}, {"fre014", 20, 30, Rgb565(140, 255, 120)},
                   {"fre015", 20, 20, Rgb565(240, 140, 255)}};
  for (const auto& f : fragments) {
    UiPicture p(f.name, f.w * 16, f.h, 0);
    for (int frame = 0; frame < 16; ++frame) {
      const int r = frame == 15 ? 2 : 3 + (frame * 7) % (std::min(f.w, f.h) / 2 - 3);
      const uint16_t c = frame == 15 ? Rgb565(120, 60, 30) : f.colour;
      p.Fill(frame * f.w + f.w / 2 - r, f.h / 2 - 1, 2 * r, 3, c);
      p.Fill(frame * f.w + f.w / 2 - 1, f.h / 2 - r, 3, 2 * r, c);
      p.Fill(frame * f.w + f.w / 2, f.h / 2, 1, 1, Rgb565(255, 255, 255));
    }
    out.push_back(std::move(p));
  }
  // The rocket sparks: 20 frames of 12 pixels (fading from a star to a
  // dot) in 13 rows of colour, 12 high ("cfb001", "cfb003", "cfb005") or
  // 14 ("cfb004", "cfb006"); the burst flash "cfb002", 8 frames of 36 x 36.
  const std::pair<const char*, int> sparkSheets[] = {{"cfb001", 12}, {"cfb003", 12}, {"cfb004", 14}, {"cfb005", 12}, {"cfb006", 14}};
  int sheet = 0;
  for (const auto& [name, h] : sparkSheets) {
    UiPicture p(name, 12 * 20, h * 13, 0);
    for (int row = 0; row < 13; ++row) {
      const uint16_t c = Rgb565(static_cast<uint8_t>(255 - row * 9), static_cast<uint8_t>(80 + (row * 53 + sheet * 40) % 170),
                                static_cast<uint8_t>(60 + (row * 97 + sheet * 70) % 190));
      for (int frame = 0; frame < 20; ++frame) {
        const int r = std::max(1, 5 - frame / 4);
        p.Fill(frame * 12 + 6 - r, row * h + h / 2, 2 * r, 1, c);
        p.Fill(frame * 12 + 6, row * h + h / 2 - r, 1, 2 * r, c);
      }
    }
    ++sheet;
    out.push_back(std::move(p));
  }
  UiPicture flash("cfb002", 36 * 8, 36, 0);
  for (int frame = 0; frame < 8; ++frame) {
    const int r = 6 + (frame % 4) * 3;
    flash.Fill(frame * 36 + 18 - r, 17, 2 * r, 3, Rgb565(255, 250, 200));
    flash.Fill(frame * 36 + 17, 18 - r, 3, 2 * r, Rgb565(255, 250, 200));
    flash.Fill(frame * 36 + 14, 14, 8, 8, Rgb565(255, 255, 255));
  }
  out.push_back(std::move(flash));
  // The character-firework dots: 4 twinkle frames in 12 colour rows, 7 x 7
  // cells ("cfr001") and 9 x 9 ("cfr002").
  for (const auto& [name, cell] : {std::pair{"cfr001", 7}, std::pair{"cfr002", 9}}) {
    UiPicture p(name, cell * 4, cell * 12, 0);
    for (int row = 0; row < 12; ++row) {
      const uint16_t c = Rgb565(static_cast<uint8_t>(150 + (row * 37) % 106), static_cast<uint8_t>(90 + (row * 71) % 166),
                                static_cast<uint8_t>(70 + (row * 113) % 186));
      for (int frame = 0; frame < 4; ++frame) {
        const int r = 1 + (frame == 1 || frame == 2 ? cell / 3 : 0);
        p.Fill(frame * cell + cell / 2 - r, row * cell + cell / 2, 2 * r + 1, 1, c);
        p.Fill(frame * cell + cell / 2, row * cell + cell / 2 - r, 1, 2 * r + 1, c);
      }
    }
    out.push_back(std::move(p));
  }
  // The cash gifts: coins, coin bags and a chest of five spinning frames,
  // three notes of five fluttering frames and the whole picture "ThreeF".
  const struct {
    const char* name;
    int w, h;
    uint16_t colour;
  } gifts[] = {{"rmo001", 35, 25, Rgb565(250, 200, 40)}, {"rmo003", 75, 30, Rgb565(230, 170, 30)},
               {"rmo002", 100, 65, Rgb565(200, 60, 40)}, {"wpa001", 20, 24, Rgb565(230, 40, 40)},
               {"wpa002", 23, 20, Rgb565(60, 180, 80)},  {"wpa003", 23, 20, Rgb565(70, 110, 230)}};
  for (const auto& g : gifts) {
    UiPicture p(g.name, g.w * 5, g.h, 0);
    for (int frame = 0; frame < 5; ++frame) {
      const int w = std::max(3, g.w - 4 - std::abs(frame - 2) * g.w / 6);
      p.Fill(frame * g.w + (g.w - w) / 2, 2, w, g.h - 4, g.colour);
      p.Fill(frame * g.w + g.w / 2 - 1, g.h / 2 - 2, 3, 4, Rgb565(255, 250, 200));
    }
    out.push_back(std::move(p));
  }
  UiPicture three("ThreeF", 40, 40, 0);
  three.Fill(4, 10, 32, 26, Rgb565(220, 40, 40));
  three.Fill(4, 20, 32, 4, Rgb565(250, 210, 60));
  three.Fill(18, 10, 4, 26, Rgb565(250, 210, 60));
  three.Fill(12, 4, 16, 6, Rgb565(250, 210, 60));
  out.push_back(std::move(three));
  return out;
}

void AddCelebrationSprites(MrgWriter& figures, MrgWriter& kongFu, MrgWriter& kongFu3) {
  const std::pair<int, uint16_t> bodies[] = {
      {42004, Rgb565(220, 40, 30)}, {42005, Rgb565(240, 150, 30)}, {42006, Rgb565(230, 60, 140)}};
  for (const auto& [look, colour] : bodies)
    for (int action : {1, 2}) figures.Add("f" + std::to_string(look) + "_" + std::to_string(action), LanternFigure(colour));
  const std::pair<int, uint16_t> bases[] = {
      {66002, Rgb565(255, 200, 80)}, {66003, Rgb565(255, 150, 60)}, {66004, Rgb565(160, 90, 50)}};
  for (const auto& [look, glow] : bases)
    for (int action : {1, 2}) figures.Add("f" + std::to_string(look) + "_" + std::to_string(action), BaseFigure(glow));
  kongFu.Add("002", BurstSheet(150, 12, Rgb565(120, 200, 255), Rgb565(230, 250, 255)));
  kongFu.Add("117", BurstSheet(240, 25, Rgb565(255, 120, 60), Rgb565(255, 240, 160)));
  kongFu3.Add("179", BurstSheet(150, 15, Rgb565(90, 160, 255), Rgb565(200, 230, 255)));
  kongFu3.Add("218", BurstSheet(200, 22, Rgb565(255, 220, 90), Rgb565(255, 255, 200)));
}

void AddHeartSheets(MrgWriter& itemNpc1) {
  itemNpc1.Add("mLheart1", HeartSheet(Rgb565(255, 80, 120)));
  itemNpc1.Add("mLheart2", HeartSheet(Rgb565(255, 160, 190)));
}

bool WriteCelebrationData(const std::string& data, const std::string& program, std::string& error) {
  MrgWriter kongFu4;
  kongFu4.Add("242", BurstSheet(180, 16, Rgb565(200, 120, 255), Rgb565(250, 230, 255)));
  MrgWriter sounds;
  sounds.Add("120402b", Tone(660, 400, 5));
  sounds.Add("391801a", Tone(880, 600, 4));
  sounds.Add("391308b", Tone(440, 700, 3));
  if (!CelebrationPicturesWrite(kongFu4, CelebrationPicturesUnder(data, "pic\\KongFu4.mrg"), error) || !CelebrationPicturesWrite(sounds, CelebrationPicturesUnder(data, "Sound\\Sound4.mrg"), error))
    return false;
  const std::string cursor = EncodeAni({Wing(0), Wing(1)}, 12);
  const std::string path = CelebrationPicturesUnder(program, "cursor\\Cur25_02.ani");
  if (!platform::CreateDirectories(CelebrationPicturesUnder(program, "cursor")) || !platform::WriteFileAtomic(path, cursor)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace testkit
