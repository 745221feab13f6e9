#include "testkit/RadarPictures.h"

#include <cmath>
#include <cstdint>

#include "platform/Files.h"
#include "testkit/MrgWriter.h"
#include "testkit/StablePictures.h"
#include "testkit/WavWriter.h"

namespace testkit {

namespace radar_pictures {

constexpr double kPi = 3.14159265358979;
constexpr uint16_t kScope = Rgb565(10, 48, 24), kRing = Rgb565(40, 140, 70), kRim = Rgb565(150, 160, 150),
                   kWedge = Rgb565(120, 255, 140), kCover = Rgb565(90, 90, 90), kCoverEdge = Rgb565(150, 150, 150);
constexpr int32_t kCell = 41, kBarWidth = 93, kBarHeight = 94, kBarFrames = 6;

// Paints the pixels of a w x h area at (x, y) whose centre distance lies
// in [inner, outer).
void Ring(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h, double inner, double outer, uint16_t colour) {
  const double cx = w / 2.0, cy = h / 2.0;
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i) {
      const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
      if (d >= inner && d < outer) p.Fill(x + i, y + j, 1, 1, colour);
    }
}

UiPicture Scope() {
  UiPicture p("radar", 101, 102, kScope);
  p.Frame(0, 0, 101, 102, kRim);
  Ring(p, 0, 0, 101, 102, 46, 48, kRing);
  Ring(p, 0, 0, 101, 102, 30, 31, kRing);
  Ring(p, 0, 0, 101, 102, 14, 15, kRing);
  return p;
}

// Cell 0 a bright centre dot, cell d (1..8, clockwise from the top) a
// wedge pointing that way.
UiPicture SweepCells() {
  UiPicture p("radar01", kCell * 9, kCell, 0);
  Ring(p, 0, 0, kCell, kCell, 0, 5, kWedge);
  for (int32_t d = 1; d <= 8; ++d) {
    const double angle = (d - 1) * kPi / 4;  // 0 up, clockwise
    const double dx = std::sin(angle), dy = -std::cos(angle);
    for (int32_t j = 0; j < kCell; ++j)
      for (int32_t i = 0; i < kCell; ++i) {
        const double x = i + 0.5 - kCell / 2.0, y = j + 0.5 - kCell / 2.0;
        const double along = x * dx + y * dy, across = std::abs(x * dy - y * dx);
        if (along > 0 && across < (kCell / 2.0 - along) * 0.6) p.Fill(d * kCell + i, j, 1, 1, kWedge);
      }
  }
  return p;
}

// Six frames of a ring that widens from the centre.
UiPicture Bar(const char* name, uint16_t colour) {
  UiPicture p(name, kBarWidth * kBarFrames, kBarHeight, 0);
  for (int32_t f = 0; f < kBarFrames; ++f) Ring(p, f * kBarWidth, 0, kBarWidth, kBarHeight, 6.0 + 7 * f, 10.0 + 7 * f, colour);
  return p;
}

UiPicture Cover(const char* name) {
  UiPicture p(name, 40, 20, kCover);
  p.Frame(0, 0, 40, 20, kCoverEdge);
  return p;
}

// The beep of a level: a short tone, higher for a stronger reading.
std::string Beep(int32_t level) {
  constexpr int kRate = 22050, kSamples = kRate / 10;
  const double pitch = 1500.0 - 150.0 * level;
  std::vector<int16_t> samples(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(7000 * std::exp(-t * 25) * std::sin(2 * kPi * pitch * t));
  }
  return EncodeWav(kRate, 1, samples);
}

}  // namespace radar_pictures

std::vector<UiPicture> RadarPictures(const TLabelPainter& label) {
  using namespace radar_pictures;
  std::vector<UiPicture> out = {Scope(),
                                SweepCells(),
                                Bar("radarR", Rgb565(240, 60, 40)),
                                Bar("radarY", Rgb565(240, 220, 60)),
                                Bar("radarG", Rgb565(80, 230, 90)),
                                Cover("UnApp"),
                                Cover("UnCan")};
  for (const char* name : {"AppRes_s", "AppRes"}) out.push_back(StablePicturesStrip(label, name, 40, 20, "申请"));
  for (const char* name : {"CanSer_s", "CanSer"}) out.push_back(StablePicturesStrip(label, name, 40, 20, "取消"));
  for (const char* name : {"home03s", "home03"}) out.push_back(StablePicturesStrip(label, name, 48, 20, "授权"));
  return out;
}

bool WriteRadarSounds(const std::string& dataFolder, std::string& error) {
  MrgWriter sounds;
  for (int32_t level = 1; level <= 5; ++level) sounds.Add("radars" + std::to_string(level), radar_pictures::Beep(level));
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("Sound\\Radar.mrg"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (sounds.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace testkit
