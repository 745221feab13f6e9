#include "testkit/CelebrationPictures.h"

#include <cmath>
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
  sheet.framesPerDirection = frames;
  sheet.palettes.push_back(palette);
  for (int d = 0; d < 8; ++d)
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
  // The sparks of the five firework kinds.
  const std::pair<const char*, uint16_t> sparks[] = {{"fre011", Rgb565(255, 240, 120)}, {"fre012", Rgb565(255, 90, 80)},
                                                     {"fre013", Rgb565(120, 220, 255)}, {"fre014", Rgb565(140, 255, 120)},
                                                     {"fre015", Rgb565(240, 140, 255)}};
  for (const auto& [name, colour] : sparks) {
    UiPicture p(name, 9, 9, 0);
    p.Fill(3, 0, 3, 9, colour);
    p.Fill(0, 3, 9, 3, colour);
    p.Fill(4, 4, 1, 1, Rgb565(255, 255, 255));
    out.push_back(std::move(p));
  }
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
