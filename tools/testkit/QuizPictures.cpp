#include "testkit/QuizPictures.h"

#include <cmath>

namespace testkit {

namespace quiz_pictures {

constexpr uint16_t kSlate = Rgb565(40, 70, 60), kChalk = Rgb565(230, 230, 210), kWood = Rgb565(130, 90, 50);
constexpr uint16_t kMark = Rgb565(250, 210, 80);

UiPicture Board(const TLabelPainter& label) {
  UiPicture p("ash006", 500, 400, kWood);
  p.Fill(10, 10, 480, 380, kSlate);
  p.Frame(14, 14, 472, 372, kChalk);
  // A faint line under each answer row.
  for (int32_t i = 0; i < 4; ++i) p.Fill(70, 176 + 35 * i, 400, 1, Rgb565(90, 120, 110));
  if (label) label(p, 200, 18, "智力大挑战", kChalk);
  return p;
}

UiPicture Mark(const char* name, bool filled) {
  UiPicture p(name, 20, 20, 0);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x) {
      const double d = std::hypot(x - 9.5, y - 9.5);
      if (d <= 9 && (filled ? true : d >= 7)) p.Fill(x, y, 1, 1, kMark);
    }
  return p;
}

}  // namespace quiz_pictures

std::vector<UiPicture> QuizPictures(const TLabelPainter& label) {
  using namespace quiz_pictures;
  std::vector<UiPicture> out;
  out.push_back(Board(label));
  out.push_back(Mark("ash009", false));
  out.push_back(Mark("ash010", true));
  return out;
}

}  // namespace testkit
