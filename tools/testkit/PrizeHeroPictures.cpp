#include "testkit/PrizeHeroPictures.h"

#include "testkit/StablePictures.h"

namespace testkit {

namespace prize_hero_pictures {

constexpr uint16_t kPanel = Rgb565(48, 40, 64), kEdge = Rgb565(208, 176, 96), kInner = Rgb565(120, 96, 60);
constexpr uint16_t kSlot = Rgb565(24, 20, 32), kArrowFill = Rgb565(150, 40, 30), kArrowMark = Rgb565(248, 232, 176);

UiPicture PrizeBackground(const char* name, const TLabelPainter& label) {
  UiPicture p = UiPicture::EdgedPanel(name, 511, 413, kPanel, kEdge, kInner);
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 6; ++c) p.Frame(127 + 40 * c, 90 + 40 * r, 38, 38, kInner);
  p.Fill(368, 91, 26, 119, kSlot);
  for (int32_t i = 0; i < 3; ++i) {
    p.Fill(118 + 40 * i, 275, 36, 36, kSlot);
    p.Frame(117 + 40 * i, 274, 38, 38, kEdge);
  }
  if (label) {
    label(p, 200, 40, "设定奖品", kEdge);
    label(p, 118, 255, "第一  第二  第三", kEdge);
  }
  return p;
}

// The arrow's 25 x 25 corner: a triangle pointing up or down.
UiPicture Arrow(const char* name, bool down) {
  constexpr int32_t s = 25;
  UiPicture p(name, s * 3, s, 0);
  p.Fill(1, 1, s - 2, s - 2, kArrowFill);
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t y = down ? 16 - i : 8 + i;
    p.Fill(12 - i, y, 2 * i + 1, 1, kArrowMark);
  }
  return p;
}

}  // namespace prize_hero_pictures

std::vector<UiPicture> PrizeHeroPictures(const TLabelPainter& label) {
  namespace h = prize_hero_pictures;
  std::vector<UiPicture> out;
  out.push_back(h::PrizeBackground("gif001s", label));
  out.push_back(h::PrizeBackground("gif001", label));
  out.push_back(StablePicturesStrip(label, "gif002", 97, 30, "确定"));
  out.push_back(StablePicturesStrip(label, "gif003", 97, 30, "取消"));
  out.push_back(StablePicturesStrip(nullptr, "gif004", 16, 18, ""));
  out.push_back(StablePicturesStrip(nullptr, "gif005", 16, 18, ""));
  UiPicture heroes = UiPicture::EdgedPanel("merc02", 599, 422, h::kPanel, h::kEdge, h::kInner);
  heroes.Fill(170, 130, 170, 240, h::kSlot);
  heroes.Frame(280, 100, 300, 260, h::kInner);
  out.push_back(std::move(heroes));
  out.push_back(h::Arrow("map013", false));
  out.push_back(h::Arrow("map014", true));
  return out;
}

}  // namespace testkit
