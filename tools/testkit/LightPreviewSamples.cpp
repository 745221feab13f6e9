#include "testkit/LightPreviewSamples.h"

#include <cmath>
#include <cstdio>

#include "platform/Files.h"
#include "testkit/CelebrationPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StablePictures.h"
#include "testkit/WorldObjectPictures.h"

namespace testkit {

const std::vector<int32_t> kLightPreviewFirstArchiveLights = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int32_t> kLightPreviewSecondArchiveLights = {9, 10, 11, 12, 13, 14, 15, 16, 81};

namespace {

constexpr int32_t kBackgroundWidth = 1200, kBackgroundHeight = 600;
constexpr int32_t kGaugeWidth = 840, kGaugeHeight = 24;

std::string LightPreviewEntryName(int32_t light) {
  char text[16];
  std::snprintf(text, sizeof text, "1%.3d", light);
  return text;
}

int32_t LightPreviewFrames(int32_t light) { return light <= 80 ? 6 : 12; }

uint16_t LightPreviewColour(int32_t light) {
  const int r = 80 + (light * 53) % 176, g = 80 + (light * 97) % 176, b = 80 + (light * 29) % 176;
  return Rgb565(r, g, b);
}

bool LightPreviewWrite(const MrgWriter& archive, const std::string& dataFolder, const char* name,
                       std::string& error) {
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(name));
  if (archive.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace

std::string LightPreviewBackground() {
  std::vector<uint8_t> bgr(static_cast<size_t>(kBackgroundWidth) * kBackgroundHeight * 3);
  for (int32_t y = 0; y < kBackgroundHeight; ++y)
    for (int32_t x = 0; x < kBackgroundWidth; ++x) {
      uint8_t* p = &bgr[(static_cast<size_t>(y) * kBackgroundWidth + x) * 3];
      const bool sky = y < 260;
      const bool band = y >= 240 && y < 280;
      p[0] = static_cast<uint8_t>(sky ? 150 + y / 4 : 40 + (x / 40 % 2) * 10);
      p[1] = static_cast<uint8_t>(sky ? 90 + y / 4 : 70 + (y / 30 % 2) * 10);
      p[2] = static_cast<uint8_t>(band ? 200 : sky ? 40 : 60);
    }
  return EncodeJpeg(kBackgroundWidth, kBackgroundHeight, bgr, 80);
}

std::string LightPreviewGauge() {
  std::vector<uint16_t> pixels(static_cast<size_t>(kGaugeWidth) * kGaugeHeight, 0);
  for (int32_t x = 768; x < kGaugeWidth; ++x) {
    for (int32_t y = 10; y < 14; ++y) pixels[static_cast<size_t>(y) * kGaugeWidth + x] = 0xFFE0;
    for (int32_t y = 16; y < 20; ++y) pixels[static_cast<size_t>(y) * kGaugeWidth + x] = 0xF800;
  }
  return EncodeMem8bit(kGaugeWidth, kGaugeHeight, 0, 0, pixels);
}

std::string LightPreviewStageStrip(int32_t light) {
  const int32_t side = kLightPreviewFrameSide, frames = LightPreviewFrames(light);
  const uint16_t colour = LightPreviewColour(light);
  std::vector<uint16_t> pixels(static_cast<size_t>(side) * side * frames, 0);
  for (int32_t f = 0; f < frames; ++f) {
    const int32_t outer = 40 + (side / 2 - 40) * (f + 1) / frames, inner = outer - 24;
    for (int32_t y = 0; y < side; ++y)
      for (int32_t x = 0; x < side; ++x) {
        const int32_t dx = x - side / 2, dy = y - side / 2, d = dx * dx + dy * dy;
        if (d <= outer * outer && d >= inner * inner)
          pixels[(static_cast<size_t>(f) * side + y) * side + x] = colour;
      }
  }
  return EncodeMem8bit(side, side * frames, 0, 0, pixels);
}

MrgWriter LightPreviewLightArchive(const std::vector<int32_t>& lights) {
  MrgWriter archive;
  for (int32_t light : lights) archive.Add(LightPreviewEntryName(light), LightPreviewStageStrip(light));
  return archive;
}

bool WriteLightPreviewArchives(const std::string& dataFolder, std::string& error) {
  // The sixth skill archive also holds a sandcastle's finishing effect.
  MrgWriter six = LightPreviewLightArchive(kLightPreviewFirstArchiveLights);
  AddSandcastleEffectsSix(six);
  return LightPreviewWrite(six, dataFolder, "pic\\KongFu6.mrg", error) &&
         LightPreviewWrite(LightPreviewLightArchive(kLightPreviewSecondArchiveLights), dataFolder, "pic\\KongFu7.mrg",
                           error);
}

std::vector<UiPicture> LightPreviewPictures(const TLabelPainter& label) {
  UiPicture panel("cwugon5", 230, 70, Rgb565(40, 32, 24));
  panel.Frame(0, 0, 230, 70, Rgb565(200, 160, 80));
  return {panel, StablePicturesStrip(label, "cwugon10", 90, 25, "重新播放"),
          StablePicturesStrip(label, "cwugon19", 50, 25, "关闭"), StablePicturesStrip(label, "cwugon20", 50, 25, "关闭")};
}

void AddLightPreviewTargets(MrgWriter& figures) {
  const std::vector<uint16_t> palette = {0, Rgb565(200, 170, 90), Rgb565(120, 80, 40), Rgb565(230, 210, 140)};
  const std::string sheet = PaintedFigureSheet(40, 72, 8, palette, [](int x, int y, int f) -> uint8_t {
    // The sway: the top leans up to two pixels with the frame.
    const int lean = static_cast<int>(std::lround(2 * std::sin(f * 3.14159265358979 / 4) * (70 - y) / 70.0));
    const int cx = 20 + lean;
    if (y >= 4 && y < 16 && (x - cx) * (x - cx) + (y - 10) * (y - 10) < 36) return 3;  // the head
    if (y >= 16 && y < 46 && x >= cx - 7 && x <= cx + 7) return (y + x) % 5 == 0 ? 2 : 1;  // the straw body
    if (y >= 22 && y < 26 && x >= cx - 16 && x <= cx + 16) return 1;  // the arms
    if (y >= 46 && y < 70 && x >= 19 && x <= 21) return 2;  // the post
    return 0;
  });
  for (int action : {1, 2}) figures.Add("f10507_" + std::to_string(action), sheet);
}

}  // namespace testkit
