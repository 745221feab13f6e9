#include "testkit/StablePictures.h"

#include <algorithm>
#include <string>

namespace testkit {

namespace {

constexpr uint16_t kStablePicturesPanel = Rgb565(70, 50, 36), kStablePicturesEdge = Rgb565(200, 160, 96), kField = Rgb565(40, 30, 24);
constexpr uint16_t kStablePicturesParchment = Rgb565(232, 216, 168), kStablePicturesInk = Rgb565(40, 32, 24);
constexpr uint16_t kStablePicturesFrames[3] = {Rgb565(150, 40, 30), Rgb565(90, 20, 16), Rgb565(110, 110, 110)};
constexpr uint16_t kStablePicturesLabel = Rgb565(248, 232, 176);

}  // namespace

UiPicture StablePicturesStrip(const TLabelPainter& label, const std::string& name, int32_t w, int32_t h, const std::string& caption) {
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kStablePicturesFrames[f]);
    p.Frame(f * w, 0, w, h, kStablePicturesEdge);
    const int32_t textWidth = static_cast<int32_t>(caption.size()) * 8;
    if (label) label(p, f * w + std::max(1, (w - textWidth) / 2) + (f == 1), std::max(0, (h - 15) / 2) + (f == 1), caption, kStablePicturesLabel);
  }
  return p;
}

namespace {

// A page arrow: a triangle on a square, pointing left or right.
UiPicture Arrow(const std::string& name, bool right) {
  constexpr int32_t s = 25;
  UiPicture p(name, s * 3, s, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * s + 1, 1, s - 2, s - 2, kStablePicturesFrames[f]);
    for (int32_t i = 0; i < 8; ++i) {
      const int32_t x = right ? f * s + 8 + i : f * s + 16 - i;
      p.Fill(x, 12 - (7 - i), 1, 2 * (7 - i) + 1, kStablePicturesLabel);
    }
  }
  return p;
}

}  // namespace

std::vector<UiPicture> StableWindowPictures(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  // The stable and the costume list: a dark panel, the value area on the
  // left and the figure's stage on the right.
  UiPicture frame("alf001", 599, 422, kStablePicturesPanel);
  frame.Frame(2, 2, 595, 418, kStablePicturesEdge);
  frame.Fill(60, 80, 260, 170, kField);
  frame.Frame(60, 80, 260, 170, kStablePicturesEdge);
  frame.Fill(330, 140, 240, 200, kField);
  frame.Frame(330, 140, 240, 200, kStablePicturesEdge);
  out.push_back(std::move(frame));
  out.push_back(Arrow("map011", false));
  out.push_back(Arrow("map012", true));
  UiPicture warning("cwugon1", 274, 184, kStablePicturesParchment);
  warning.Frame(0, 0, 274, 184, kStablePicturesInk);
  warning.Frame(3, 3, 268, 178, kStablePicturesEdge);
  out.push_back(std::move(warning));
  for (const char* name : {"flw002", "flw002s"}) out.push_back(StablePicturesStrip(label, name, 48, 20, "确定"));
  for (const char* name : {"flw003", "flw003s"}) out.push_back(StablePicturesStrip(label, name, 48, 20, "取消"));
  return out;
}

}  // namespace testkit
