#include "testkit/RoutePictures.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"

namespace testkit {

namespace {

uint16_t RoutePicturesRgb(int r, int g, int b) { return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)); }

// A strip of `frames` frames: a ring whose width pulses with the frame, in
// a colour of its own per kind; kind 0 is a chequered finish banner that
// waves between its two frames.
std::vector<uint16_t> MarkerStrip(int kind, int frames, int w, int h) {
  std::vector<uint16_t> pixels(static_cast<size_t>(frames * w * h), 0);
  const uint16_t light = RoutePicturesRgb(250, 250, 240), dark = RoutePicturesRgb(40, 40, 60);
  const uint16_t ring = RoutePicturesRgb(80 + kind * 14, 240 - kind * 12, 60 + (kind * 37) % 180);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint16_t c = 0;
        if (kind == 0) {
          const int wave = ((x / 18 + f) % 2) * 4;
          if (y >= 10 + wave && y < h - 10 + wave - 8) c = ((x / 12 + (y - wave) / 12) % 2) ? dark : light;
        } else {
          const double dx = (x - w / 2.0) / (w * 0.45), dy = (y - h / 2.0) / (h * 0.45);
          const double d = dx * dx + dy * dy;
          const double inner = 0.45 + 0.1 * f;
          if (d < 1.0 && d >= inner) c = ring;
          else if (d < inner && d >= inner - 0.08) c = light;
        }
        pixels[static_cast<size_t>(y * frames * w + f * w + x)] = c;
      }
  return pixels;
}

MrgWriter RouteMarkers() {
  MrgWriter archive;
  archive.Add("Aspect_0", EncodeMem8bit(2 * 162, 95, 0, 0, MarkerStrip(0, 2, 162, 95)));
  for (int kind = 1; kind <= 12; ++kind)
    archive.Add("Aspect_" + std::to_string(kind), EncodeMem8bit(4 * 102, 68, 0, 0, MarkerStrip(kind, 4, 102, 68)));
  return archive;
}

}  // namespace

std::string RouteMarkerArchive() { return RouteMarkers().Build(); }

bool WriteRoutePictures(const std::string& dataFolder, std::string& error) {
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("pic\\Aspect.mrg"));
  if (!RouteMarkers().Write(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace testkit
