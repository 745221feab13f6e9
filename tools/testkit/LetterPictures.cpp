#include "testkit/LetterPictures.h"

#include <string>

namespace testkit {

namespace letter_pictures {

constexpr uint16_t kLacquer = Rgb565(150, 30, 30), kGold = Rgb565(230, 190, 80), kPanel = Rgb565(90, 20, 20);
constexpr uint16_t kPressed = Rgb565(200, 150, 50), kDisabled = Rgb565(110, 110, 110), kInk = Rgb565(40, 20, 10);
constexpr uint16_t kPaper = Rgb565(245, 235, 205);

UiPicture Board(const TLabelPainter& label) {
  UiPicture p("lottery1", 450, 468, kLacquer);
  p.Frame(0, 0, 450, 468, kGold);
  p.Frame(3, 3, 444, 462, kGold);
  // The letter rows and the prize column.
  p.Fill(25, 80, 270, 260, kPanel);
  p.Fill(300, 48, 140, 385, kPanel);
  for (int32_t m = 0; m < 7; ++m) p.Fill(25, 114 + 37 * m, 270, 1, kGold);
  if (label) label(p, 150, 25, "乐透字兑换", kGold);
  return p;
}

// A button strip of `frames` frames: normal, pressed and (third) disabled.
UiPicture Strip(const char* name, int32_t width, int32_t height, int32_t frames, const TLabelPainter& label,
                const std::string& text) {
  UiPicture p(name, width * frames, height, 0);
  const uint16_t fills[] = {kGold, kPressed, kDisabled};
  for (int32_t f = 0; f < frames; ++f) {
    p.Fill(width * f, 0, width, height, fills[f]);
    p.Frame(width * f, 0, width, height, kInk);
    if (label && !text.empty()) label(p, width * f + width / 2 - 4 * static_cast<int32_t>(text.size()) / 2,
                                      height / 2 - 6, text, kInk);
  }
  return p;
}

// An arrow strip pointing left or right, three frames.
UiPicture Arrow(const char* name, bool right) {
  UiPicture p(name, 18 * 3, 16, 0);
  const uint16_t fills[] = {kGold, kPressed, kDisabled};
  for (int32_t f = 0; f < 3; ++f)
    for (int32_t x = 0; x < 12; ++x) {
      const int32_t half = right ? (12 - x) * 7 / 12 : x * 7 / 12;
      p.Fill(18 * f + 3 + x, 8 - half, 1, 2 * half + 1, fills[f]);
    }
  return p;
}

UiPicture MoneyBox() {
  UiPicture p("clrball5", 177, 24, kPaper);
  p.Frame(0, 0, 177, 24, kInk);
  return p;
}

}  // namespace letter_pictures

std::vector<UiPicture> LetterPictures(const TLabelPainter& label) {
  using namespace letter_pictures;
  std::vector<UiPicture> out;
  out.push_back(Board(label));
  out.push_back(Arrow("lottery4", false));
  out.push_back(Arrow("lottery5", true));
  out.push_back(MoneyBox());
  out.push_back(Strip("clrball6", 70, 30, 2, label, "确定"));
  out.push_back(Strip("clrball7", 70, 30, 2, label, "确定"));
  out.push_back(Strip("clrball1", 70, 30, 2, label, "交易"));
  out.push_back(Strip("clrball2", 70, 30, 2, label, "交易"));
  return out;
}

}  // namespace testkit
