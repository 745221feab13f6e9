#include "testkit/PetChoicePictures.h"

#include <string>

namespace testkit {

namespace pet_choice_pictures {

constexpr uint16_t kParchment = Rgb565(232, 216, 168), kInk = Rgb565(40, 32, 24), kEdge = Rgb565(200, 160, 96);
constexpr uint16_t kFrames[3] = {Rgb565(150, 110, 30), Rgb565(100, 70, 16), Rgb565(110, 110, 110)};
constexpr uint16_t kCaption = Rgb565(248, 232, 176);

// The money button: three frames side by side, the caption on each (one
// pixel lower and to the right when pressed).
UiPicture MoneyButton(const TLabelPainter& label, const char* name) {
  constexpr int32_t w = 38, h = 23;
  UiPicture p(name, w * 3, h, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * w, 0, w, h, kFrames[f]);
    p.Frame(f * w, 0, w, h, kEdge);
    if (label) label(p, f * w + 3 + (f == 1), 4 + (f == 1), "银两", kCaption);
  }
  return p;
}

}  // namespace pet_choice_pictures

std::vector<UiPicture> PetChoicePictures(const TLabelPainter& label) {
  namespace d = pet_choice_pictures;
  std::vector<UiPicture> out;
  UiPicture choice("add002", 254, 240, d::kParchment);
  choice.Frame(0, 0, 254, 240, d::kInk);
  choice.Frame(3, 3, 248, 234, d::kEdge);
  // The rows' place below the title.
  choice.Frame(22, 40, 210, 146, d::kEdge);
  out.push_back(std::move(choice));
  out.push_back(d::MoneyButton(label, "sil001"));
  out.push_back(d::MoneyButton(label, "sil001s"));
  return out;
}

}  // namespace testkit
