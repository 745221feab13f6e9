#include "testkit/PetTradeDemo.h"

#include <string>

namespace testkit {

namespace pet_trade_demo {

constexpr uint16_t kPanel = Rgb565(88, 64, 40), kLight = Rgb565(200, 170, 110), kPaper = Rgb565(236, 222, 188);
constexpr uint16_t kField = Rgb565(40, 28, 18), kCaption = Rgb565(250, 240, 210);
constexpr uint16_t kFrames[3] = {Rgb565(120, 84, 48), Rgb565(90, 60, 30), Rgb565(96, 96, 96)};

UiPicture Window(const TLabelPainter& label) {
  UiPicture p("pad012", 536, 425, kPanel);
  p.Frame(2, 2, 532, 421, kLight);
  // The names' bars (light: the names are written in dark blue), the
  // figure's field and the value lines.
  p.Fill(112, 40, 154, 20, kPaper);
  p.Fill(333, 40, 119, 20, kPaper);
  p.Fill(70, 70, 240, 130, kPaper);
  p.Frame(70, 70, 240, 130, kLight);
  p.Fill(70, 204, 240, 110, kField);
  p.Frame(70, 204, 240, 110, kLight);
  // The offered items' cells and the money field.
  for (int32_t row = 0; row < 6; ++row)
    for (int32_t column = 0; column < 2; ++column) {
      p.Fill(356 + 40 * column, 74 + 40 * row, 40, 40, kField);
      p.Frame(356 + 40 * column, 74 + 40 * row, 40, 40, kLight);
    }
  // The money field is light too: its amount is written in near-black.
  p.Fill(310, 330, 104, 20, kPaper);
  p.Frame(310, 330, 104, 20, kLight);
  if (label) {
    label(p, 60, 47, "Q宝主人", kCaption);
    label(p, 290, 47, "交易者", kCaption);
    label(p, 330, 310, "交易金额", kCaption);
  }
  return p;
}

UiPicture Strip(const char* name, int32_t w, int32_t h, const std::string& caption, const TLabelPainter& label) {
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kFrames[f]);
    p.Frame(f * w, 0, w, h, kLight);
    if (!label || caption.empty()) continue;
    const int32_t textWidth = static_cast<int32_t>(caption.size()) * 8;
    label(p, f * w + (w > textWidth + 2 ? (w - textWidth) / 2 : 1) + (f == 1), (h > 15 ? (h - 15) / 2 : 0) + (f == 1),
          caption, kCaption);
  }
  return p;
}

}  // namespace pet_trade_demo

std::vector<UiPicture> PetTradePictures(const TLabelPainter& label) {
  namespace d = pet_trade_demo;
  std::vector<UiPicture> out;
  out.push_back(d::Window(label));
  out.push_back(d::Strip("pad013", 21, 17, "<", label));
  out.push_back(d::Strip("pad014", 21, 17, ">", label));
  out.push_back(d::Strip("pad015", 76, 30, "确认交易", label));
  out.push_back(d::Strip("pad016", 76, 30, "撤销", label));
  out.push_back(d::Strip("pad23", 24, 38, "物", label));
  return out;
}

}  // namespace testkit
