#include "testkit/SeaBattlePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"

namespace testkit {

namespace sea_battle_pictures {

// A colour at `level` quarters of its brightness (the flashes fade by
// getting darker: they are added to the screen).
uint16_t Dim(int r, int g, int b, int level) { return Rgb565(r * level / 4, g * level / 4, b * level / 4); }

// A strip of `frames` frames of w x h one under another, on black.
struct TStrip {
  int W, H, Frames;
  UiPicture Canvas;
  TStrip(int w, int h, int frames) : W(w), H(h), Frames(frames), Canvas("", w, h * frames, 0) {}
  void Put(int f, int x, int y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < W && y < H) Canvas.Pixels[static_cast<size_t>((f * H + y) * W + x)] = c;
  }
  // An ellipse filled by distance bands: `colours[i]` inside the band up to
  // `bands[i]` (0..1 of the radii); 0 in a band leaves what is there.
  void Ellipse(int f, double cx, double cy, double rx, double ry, const std::vector<double>& bands,
               const std::vector<uint16_t>& colours) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
      for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        const double d = std::sqrt(dx * dx + dy * dy);
        for (size_t i = 0; i < bands.size(); ++i)
          if (d <= bands[i]) {
            if (colours[i] != 0) Put(f, x, y, colours[i]);
            break;
          }
      }
  }
  void Box(int f, int x, int y, int w, int h, uint16_t c) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) Put(f, x + i, y + j, c);
  }
  std::string Encode() const { return EncodeMem8bit(W, H * Frames, 0, 0, Canvas.Pixels); }
};

// How far a flash of `frames` frames has come: brightness quarters that
// stay full for the first half and then fall to one.
int FadeLevel(int f, int frames) {
  const int half = frames / 2;
  if (f < half) return 4;
  return std::max(1, 4 - (f - half) * 4 / std::max(1, frames - half));
}

// The muzzle flash: an orange burst with a yellow core that swells for four
// frames and then fades as it spreads.
std::string MuzzleFlash() {
  constexpr int kW = 70, kH = 50, kFrames = 9;
  TStrip s(kW, kH, kFrames);
  static constexpr double kRadius[kFrames] = {6, 11, 16, 21, 22, 23, 24, 24, 24};
  for (int f = 0; f < kFrames; ++f) {
    const int level = FadeLevel(f, kFrames);
    const double r = kRadius[f];
    s.Ellipse(f, kW / 2.0, kH / 2.0, std::min(34.0, r * 1.4), r, {0.4, 0.75, 1.0},
              {Dim(255, 240, 150, level), Dim(255, 160, 40, level), Dim(190, 70, 20, level)});
  }
  return s.Encode();
}

// Chips flying out of the frame's middle and falling: `chips` brown
// splinters (light and dark in turn) of chipW x chipH, with an orange
// core for the first frames when `core`.
std::string Burst(int w, int h, int frames, int chips, int chipW, int chipH, bool core) {
  TStrip s(w, h, frames);
  const double cx = w / 2.0, cy = h / 2.0;
  const double reach = std::min(w, h) / 2.0 - chipW;
  for (int f = 0; f < frames; ++f) {
    const int level = FadeLevel(f, frames);
    if (core && f < frames / 2) {
      const double r = reach * (0.25 + 0.15 * f) * (f < 3 ? 1.0 : 0.6);
      s.Ellipse(f, cx, cy, r, r, {0.5, 1.0}, {Dim(255, 220, 120, 4 - f * 3 / frames), Dim(230, 110, 30, 3)});
    }
    const double t = static_cast<double>(f + 1) / frames;
    for (int i = 0; i < chips; ++i) {
      const double angle = 2 * std::numbers::pi * i / chips + 0.3 * (i % 3);
      const double speed = 0.6 + 0.4 * ((i * 7) % 5) / 4.0;
      const double d = reach * speed * t;
      const double fall = reach * 0.35 * t * t;
      const int x = static_cast<int>(cx + std::cos(angle) * d), y = static_cast<int>(cy + std::sin(angle) * d + fall);
      const bool turned = (i + f) % 2 == 1;
      s.Box(f, x, y, turned ? chipH : chipW, turned ? chipW : chipH,
            i % 2 ? Dim(150, 95, 45, level) : Dim(105, 62, 28, level));
    }
  }
  return s.Encode();
}

// A water splash: a white-blue ring spreading on the water at the frame's
// foot and a column of spray that rises and falls back.
std::string Splash(int w, int h, int frames) {
  TStrip s(w, h, frames);
  const uint16_t white = Rgb565(225, 240, 255), blue = Rgb565(90, 150, 230);
  for (int f = 0; f < frames; ++f) {
    const double t = static_cast<double>(f + 1) / frames;
    const double rx = w * (0.2 + 0.28 * t), ry = std::max(2.0, rx / 3);
    const double cy = h - ry - 1;
    const int level = FadeLevel(f, frames);
    s.Ellipse(f, w / 2.0, cy, rx, ry, {0.7, 0.85, 1.0}, {0, Dim(225, 240, 255, level), Dim(90, 150, 230, level)});
    const double rise = std::sin(std::numbers::pi * t) * (h - 2 * ry - 2);
    const double half = std::max(2.0, w * 0.12);
    if (rise > 2) {
      s.Ellipse(f, w / 2.0, cy - rise / 2, half, rise / 2, {0.5, 1.0}, {white, blue});
      s.Ellipse(f, w / 2.0 - half, cy - rise + 3, 2, 2, {1.0}, {white});
      s.Ellipse(f, w / 2.0 + half, cy - rise + 5, 2, 2, {1.0}, {white});
    }
  }
  return s.Encode();
}

// A fire burning from the frame's foot: a flame that grows for half the
// frames and then burns down, yellow inside, orange, red at its tip.
std::string Fire(int w, int h, int frames) {
  TStrip s(w, h, frames);
  for (int f = 0; f < frames; ++f) {
    const double size = std::sin(std::numbers::pi * (f + 1) / (frames + 1));
    const double flame = size * (h - 6), widest = size * (w / 2.0 - 4);
    const int level = FadeLevel(f, frames);
    const uint16_t yellow = Dim(255, 230, 110, level), orange = Dim(250, 130, 30, level), red = Dim(200, 50, 20, level);
    for (int y = 0; y < h; ++y) {
      const double t = (h - 2 - y) / std::max(1.0, flame);  // 0 at the foot, 1 at the tip
      if (t < 0 || t > 1) continue;
      const double half = widest * std::sqrt(1 - t) * (0.6 + 0.4 * std::sqrt(t * 4 < 1 ? t * 4 : 1.0)) +
                          2 * std::sin(t * 9 + f);
      for (int x = 0; x < w; ++x) {
        const double dx = std::abs(x - w / 2.0);
        if (dx > half) continue;
        uint16_t c = orange;
        if (t > 0.75) c = red;
        else if (dx < half * 0.45 && t < 0.6) c = yellow;
        s.Put(f, x, y, c);
      }
    }
  }
  return s.Encode();
}

// A shot's ball of 21 x 17 in four frames whose glint goes round it, with
// a light rim that keeps it seen over dark water.
void ShotRow(UiPicture& p, int top, uint16_t ball, uint16_t glint) {
  const uint16_t rim = Rgb565(150, 150, 160);
  for (int f = 0; f < 4; ++f) {
    const int cx = f * 21 + 10, cy = top + 8;
    for (int y = -6; y <= 6; ++y)
      for (int x = -6; x <= 6; ++x)
        if (x * x + y * y <= 36)
          p.Pixels[static_cast<size_t>((cy + y) * p.Width + cx + x)] = x * x + y * y > 25 ? rim : ball;
    static constexpr int kGlint[4][2] = {{-3, -3}, {2, -3}, {2, 2}, {-3, 2}};
    p.Fill(cx + kGlint[f][0], cy + kGlint[f][1], 2, 2, glint);
  }
}

}  // namespace sea_battle_pictures

MrgWriter SeaFlashArchive() {
  using namespace sea_battle_pictures;
  MrgWriter a;
  a.Add("Ammu01", MuzzleFlash());
  a.Add("Ammu02", Burst(230, 210, 15, 20, 11, 6, false));
  a.Add("Ammu03", Burst(250, 210, 18, 24, 12, 7, false));
  a.Add("BigW", Splash(78, 105, 6));
  a.Add("MinW", Splash(58, 85, 6));
  a.Add("SmlW", Splash(23, 48, 6));
  return a;
}

MrgWriter SeaWoodFireArchive() {
  using namespace sea_battle_pictures;
  MrgWriter a;
  a.Add("mwood", Burst(248, 247, 6, 16, 10, 6, true));
  a.Add("bwood", Burst(320, 320, 8, 22, 12, 7, true));
  a.Add("bfire3", Fire(120, 180, 11));
  a.Add("bfire5", Fire(110, 110, 11));
  return a;
}

bool WriteSeaBattlePictures(const std::string& dataFolder, std::string& error) {
  const std::pair<const char*, MrgWriter> archives[] = {{"pic\\DruShip.mrg", SeaFlashArchive()},
                                                        {"pic\\DruShip01.mrg", SeaWoodFireArchive()}};
  for (const auto& [name, archive] : archives) {
    const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(name));
    if (!archive.Write(path)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

std::vector<UiPicture> SeaBattleUiPictures() {
  using namespace sea_battle_pictures;
  std::vector<UiPicture> out;
  // The rows the shot kinds cut: 85 the cannon shot (kinds 1 and 13).
  UiPicture shots("seaf64", 84, 136, 0);
  const uint16_t glint = Rgb565(220, 220, 230);
  ShotRow(shots, 0, Rgb565(90, 60, 40), glint);
  ShotRow(shots, 17, Rgb565(70, 90, 60), glint);
  ShotRow(shots, 34, Rgb565(80, 80, 110), glint);
  ShotRow(shots, 51, Rgb565(100, 70, 90), glint);
  ShotRow(shots, 68, Rgb565(110, 90, 50), glint);
  ShotRow(shots, 85, Rgb565(50, 50, 58), glint);
  ShotRow(shots, 102, Rgb565(120, 40, 30), glint);
  // The shadow on the water.
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 21; ++x) {
      const double dx = (x - 10) / 7.0, dy = (y - 11) / 3.0;
      if (dx * dx + dy * dy <= 1) shots.Pixels[static_cast<size_t>((119 + y) * shots.Width + x)] = Rgb565(20, 34, 50);
    }
  out.push_back(std::move(shots));
  // The pirate flag: a black cloth with a white skull over crossed bones
  // on a pole.
  UiPicture flag("seaf78", 28, 36, 0);
  flag.Fill(1, 0, 2, 36, Rgb565(110, 70, 30));
  flag.Fill(3, 2, 25, 18, Rgb565(24, 24, 28));
  const uint16_t bone = Rgb565(240, 240, 230);
  for (int y = -3; y <= 3; ++y)
    for (int x = -3; x <= 3; ++x)
      if (x * x + y * y <= 10) flag.Pixels[static_cast<size_t>((8 + y) * flag.Width + 15 + x)] = bone;
  flag.Fill(13, 7, 1, 1, Rgb565(24, 24, 28));
  flag.Fill(17, 7, 1, 1, Rgb565(24, 24, 28));
  for (int i = 0; i < 8; ++i) {
    flag.Fill(11 + i, 12 + i / 2, 1, 1, bone);
    flag.Fill(18 - i, 12 + i / 2, 1, 1, bone);
  }
  out.push_back(std::move(flag));
  return out;
}

}  // namespace testkit
