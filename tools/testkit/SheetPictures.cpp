#include "testkit/SheetPictures.h"

#include <cstdio>
#include <string>

namespace testkit {

namespace sheet_pictures {

constexpr uint16_t kPanel = Rgb565(58, 44, 32), kEdge = Rgb565(200, 160, 96), kField = Rgb565(30, 24, 18);
constexpr uint16_t kLabel = Rgb565(248, 232, 176);
constexpr uint16_t kFrames[3] = {Rgb565(150, 40, 30), Rgb565(90, 20, 16), Rgb565(110, 110, 110)};

// The sheet's window: a dark panel with cut corners, the page area on the
// right, the portrait frame and the body figure's place on the left.
UiPicture Window(const TLabelPainter& label) {
  UiPicture p("inf007", 523, 458, kPanel);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x + y < 6; ++x) {
      p.Fill(x, y, 1, 1, 0);
      p.Fill(522 - x, y, 1, 1, 0);
      p.Fill(x, 457 - y, 1, 1, 0);
      p.Fill(522 - x, 457 - y, 1, 1, 0);
    }
  p.Frame(2, 2, 519, 454, kEdge);
  p.Fill(210, 130, 240, 215, kField);
  p.Frame(210, 130, 240, 215, kEdge);
  p.Frame(101, 128, 104, 134, kEdge);
  if (label) label(p, 230, 40, "人物资料", kLabel);
  return p;
}

// A body figure: a head and a body in the colour of the state.
UiPicture Body(const std::string& name, uint16_t colour) {
  UiPicture p(name, 90, 100, 0);
  p.Fill(35, 2, 20, 20, colour);
  p.Fill(25, 24, 40, 40, colour);
  p.Fill(28, 64, 12, 34, colour);
  p.Fill(50, 64, 12, 34, colour);
  return p;
}

// A marker: two 12 x 12 frames, a dot that grows in the second.
UiPicture Marker(const std::string& name, uint16_t colour) {
  UiPicture p(name, 24, 12, 0);
  p.Fill(3, 3, 6, 6, colour);
  p.Fill(13, 1, 10, 10, colour);
  return p;
}

UiPicture Arrow(const std::string& name, bool right) {
  constexpr int32_t w = 36, h = 20;
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w + 1, 1, w - 2, h - 2, kFrames[f]);
    for (int32_t i = 0; i < 7; ++i) {
      const int32_t x = right ? f * w + 14 + i : f * w + 21 - i;
      p.Fill(x, 10 - (6 - i), 1, 2 * (6 - i) + 1, kLabel);
    }
  }
  return p;
}

// The minus ("lottery3") and plus ("lottery2") buttons: two 11 x 11
// frames side by side.
UiPicture Sign(const char* name, bool plus) {
  UiPicture p(name, 22, 11, 0);
  for (int32_t f = 0; f < 2; ++f) {
    p.Fill(f * 11, 0, 11, 11, kFrames[f]);
    p.Fill(f * 11 + 2, 5, 7, 1, kLabel);
    if (plus) p.Fill(f * 11 + 5, 2, 1, 7, kLabel);
  }
  return p;
}

UiPicture Portrait(const char* kind, int32_t set, int32_t number, const TLabelPainter& label) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%d%02d", kind, set, number);
  const bool male = kind[1] == 'b';
  UiPicture p(name, 100, 130, Rgb565(70 + 12 * number, 80 + 20 * set, male ? 150 : 70));
  p.Frame(0, 0, 100, 130, kLabel);
  p.Fill(30, 25, 40, 50, Rgb565(240, 200, 160));
  if (label) label(p, 38, 100, std::to_string(set) + "-" + std::to_string(number), kLabel);
  return p;
}

}  // namespace sheet_pictures

std::vector<UiPicture> CharacterSheetPictures(const TLabelPainter& label) {
  using namespace sheet_pictures;
  std::vector<UiPicture> out;
  out.push_back(Window(label));
  out.push_back(Body("inf001", Rgb565(90, 180, 60)));   // poisoned
  out.push_back(Body("inf002", Rgb565(200, 60, 50)));   // injured
  out.push_back(Body("inf003", Rgb565(220, 190, 150)));  // healthy
  out.push_back(Body("inf008", Rgb565(150, 150, 200)));  // eunuch
  out.push_back(Marker("inf004", Rgb565(40, 250, 40)));
  out.push_back(Marker("inf005", Rgb565(250, 40, 40)));
  out.push_back(Marker("inf006", Rgb565(250, 250, 250)));
  out.push_back(Marker("inf009", Rgb565(120, 120, 250)));
  out.push_back(Arrow("arr201", false));
  out.push_back(Arrow("arr202", true));
  out.push_back(Sign("lottery3", false));
  out.push_back(Sign("lottery2", true));
  for (const char* kind : {"hbd", "hgd"}) {
    for (int32_t face = 1; face <= 5; ++face) out.push_back(Portrait(kind, 1, face, label));
    for (const int32_t number : {2, 4, 11, 12, 13, 14, 15, 16}) out.push_back(Portrait(kind, 4, number, label));
  }
  return out;
}

}  // namespace testkit
