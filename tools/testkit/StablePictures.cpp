#include "testkit/StablePictures.h"

#include <algorithm>
#include <string>

namespace testkit {

namespace {

constexpr uint16_t kPanel = Rgb565(70, 50, 36), kEdge = Rgb565(200, 160, 96), kField = Rgb565(40, 30, 24);
constexpr uint16_t kParchment = Rgb565(232, 216, 168), kInk = Rgb565(40, 32, 24);
constexpr uint16_t kFrames[3] = {Rgb565(150, 40, 30), Rgb565(90, 20, 16), Rgb565(110, 110, 110)};
constexpr uint16_t kLabel = Rgb565(248, 232, 176);

// A button strip of three frames (normal, pressed, disabled), the caption
// centred on each.
UiPicture Strip(const TLabelPainter& label, const std::string& name, int32_t w, int32_t h, const std::string& caption) {
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kFrames[f]);
    p.Frame(f * w, 0, w, h, kEdge);
    const int32_t textWidth = static_cast<int32_t>(caption.size()) * 8;
    if (label) label(p, f * w + std::max(1, (w - textWidth) / 2) + (f == 1), std::max(0, (h - 15) / 2) + (f == 1), caption, kLabel);
  }
  return p;
}

// A page arrow: a triangle on a square, pointing left or right.
UiPicture Arrow(const std::string& name, bool right) {
  constexpr int32_t s = 25;
  UiPicture p(name, s * 3, s, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * s + 1, 1, s - 2, s - 2, kFrames[f]);
    for (int32_t i = 0; i < 8; ++i) {
      const int32_t x = right ? f * s + 8 + i : f * s + 16 - i;
      p.Fill(x, 12 - (7 - i), 1, 2 * (7 - i) + 1, kLabel);
    }
  }
  return p;
}

}  // namespace

std::vector<UiPicture> StableWindowPictures(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  // The stable and the costume list: a dark panel, the value area on the
  // left and the figure's stage on the right.
  UiPicture frame("alf001", 599, 422, kPanel);
  frame.Frame(2, 2, 595, 418, kEdge);
  frame.Fill(60, 80, 260, 170, kField);
  frame.Frame(60, 80, 260, 170, kEdge);
  frame.Fill(330, 140, 240, 200, kField);
  frame.Frame(330, 140, 240, 200, kEdge);
  out.push_back(std::move(frame));
  out.push_back(Arrow("map011", false));
  out.push_back(Arrow("map012", true));
  UiPicture warning("cwugon1", 274, 184, kParchment);
  warning.Frame(0, 0, 274, 184, kInk);
  warning.Frame(3, 3, 268, 178, kEdge);
  out.push_back(std::move(warning));
  for (const char* name : {"flw002", "flw002s"}) out.push_back(Strip(label, name, 48, 20, "确定"));
  for (const char* name : {"flw003", "flw003s"}) out.push_back(Strip(label, name, 48, 20, "取消"));
  return out;
}

}  // namespace testkit
