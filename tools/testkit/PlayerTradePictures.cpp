#include "testkit/PlayerTradePictures.h"

#include <string>

namespace testkit {

namespace player_trade_pictures {

constexpr uint16_t kWood = Rgb565(120, 84, 48), kInk = Rgb565(40, 28, 16), kEdge = Rgb565(210, 170, 100);
constexpr uint16_t kCell = Rgb565(70, 50, 30), kBox = Rgb565(236, 224, 196);
constexpr uint16_t kFrames[3] = {Rgb565(60, 110, 150), Rgb565(40, 80, 110), Rgb565(110, 110, 110)};
constexpr uint16_t kCaption = Rgb565(248, 240, 200);

UiPicture Background(const char* name, const TLabelPainter& label) {
  UiPicture p(name, 549, 433, kWood);
  p.Frame(0, 0, 549, 433, kInk);
  p.Frame(4, 4, 541, 425, kEdge);
  // The bag grid (5 x 4 at 56, 134), the own offer (2 x 6 at 295, 79) and
  // the partner's (at 404, 79): a framed well behind each cell.
  const auto well = [&p](int32_t x, int32_t y) {
    p.Fill(x - 2, y - 2, 40, 40, kCell);
    p.Frame(x - 2, y - 2, 40, 40, kEdge);
  };
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) well(56 + 40 * c, 134 + 40 * r);
  for (int32_t left : {295, 404})
    for (int32_t r = 0; r < 6; ++r)
      for (int32_t c = 0; c < 2; ++c) well(left + 40 * c, 79 + 40 * r);
  if (label) {
    label(p, 300, 40, "我方", kCaption);
    label(p, 410, 40, "对方", kCaption);
  }
  return p;
}

UiPicture Button(const char* name, const char* caption, const TLabelPainter& label) {
  constexpr int32_t w = 76, h = 23;
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kFrames[f]);
    p.Frame(f * w, 0, w, h, kEdge);
    if (label) label(p, f * w + 6 + (f == 1), 4 + (f == 1), caption, kCaption);
  }
  return p;
}

}  // namespace player_trade_pictures

std::vector<UiPicture> PlayerTradePictures(const TLabelPainter& label) {
  namespace d = player_trade_pictures;
  std::vector<UiPicture> out;
  out.push_back(d::Background("frm005", label));
  out.push_back(d::Background("frm005s", label));
  UiPicture box("NumBx", 140, 26, d::kBox);
  box.Frame(0, 0, 140, 26, d::kInk);
  out.push_back(std::move(box));
  out.push_back(d::Button("TrainP", "交易点数", label));
  out.push_back(d::Button("TrainP_s", "交易点数", label));
  out.push_back(d::Button("Fal_Coin", "娱乐币", label));
  out.push_back(d::Button("Fal_Coins", "娱乐币", label));
  return out;
}

}  // namespace testkit
