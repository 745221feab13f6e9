#include "testkit/FamousWarPictures.h"

#include <cstdint>
#include <string>

#include "testkit/StablePictures.h"

namespace testkit {

namespace famous_war_pictures {

constexpr uint16_t kGold = Rgb565(230, 190, 80), kDark = Rgb565(60, 30, 20), kPlate = Rgb565(120, 80, 50),
                   kSnow = Rgb565(220, 235, 250), kForest = Rgb565(40, 110, 50), kRed = Rgb565(200, 40, 30);

// Three square frames side by side: normal, pressed (darker), disabled.
UiPicture Strip(const std::string& name, int32_t w, int32_t h, uint16_t colour) {
  UiPicture p(name, 3 * w, h, colour);
  for (int32_t f = 0; f < 3; ++f) p.Frame(f * w, 0, w, h, kDark);
  p.Fill(w + 2, 2, w - 4, h - 4, kPlate);
  p.Fill(2 * w + 2, 2, w - 4, h - 4, Rgb565(128, 128, 128));
  return p;
}

UiPicture Title(const TLabelPainter& label, int32_t n, bool simplified) {
  static const char* const kCharacters[] = {"名", "门", "之", "战"};
  UiPicture p("Famous" + std::to_string(n) + (simplified ? "s" : ""), 120, 40, kRed);
  p.Frame(0, 0, 120, 40, kGold);
  if (label) label(p, 52, 12, kCharacters[n - 1], kGold);
  return p;
}

UiPicture Field(const TLabelPainter& label, const std::string& name, uint16_t colour, const std::string& caption) {
  UiPicture p(name, 90, 70, colour);
  p.Frame(0, 0, 90, 70, kDark);
  if (label) label(p, 21, 27, caption, kDark);
  return p;
}

}  // namespace famous_war_pictures

std::vector<UiPicture> FamousWarPictures(const TLabelPainter& label) {
  using namespace famous_war_pictures;
  std::vector<UiPicture> pictures{
      Strip("seaf74", 29, 29, kGold),
      Strip("seaf25", 10, 11, kGold),
      Strip("seaf26", 10, 11, kGold),
      StablePicturesStrip(label, "amuse04", 48, 20, "加入"),
      StablePicturesStrip(label, "amuse06", 48, 20, "离开"),
      StablePicturesStrip(label, "amuse07", 48, 20, "开始"),
  };
  for (int32_t n = 1; n <= 4; ++n) {
    pictures.push_back(Title(label, n, false));
    pictures.push_back(Title(label, n, true));
  }
  UiPicture plate("market06", 170, 32, kPlate);
  plate.Frame(0, 0, 170, 32, kGold);
  pictures.push_back(std::move(plate));
  pictures.push_back(Field(label, "Scene1750", kForest, "三叉林"));
  pictures.push_back(Field(label, "Scene1751", kSnow, "冰 原"));
  return pictures;
}

}  // namespace testkit
