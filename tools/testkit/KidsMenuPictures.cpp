#include "testkit/KidsMenuPictures.h"

#include <cstdint>

namespace testkit {

namespace kids_menu_pictures {

constexpr uint16_t kBand = Rgb565(120, 40, 30), kBandEdge = Rgb565(230, 190, 90), kButton = Rgb565(92, 64, 40),
                   kButtonEdge = Rgb565(220, 180, 110), kButtonInner = Rgb565(140, 100, 60);

UiPicture HeaderStrip() {
  UiPicture p("Life01", 323, 34, kBand);
  p.Frame(0, 0, 323, 34, kBandEdge);
  p.Frame(2, 2, 319, 30, kButtonInner);
  return p;
}

UiPicture EntryButton() {
  UiPicture p("Child01", 93, 42, kButton);
  p.Frame(0, 0, 93, 42, kButtonEdge);
  p.Frame(2, 2, 89, 38, kButtonInner);
  return p;
}

}  // namespace kids_menu_pictures

std::vector<UiPicture> KidsMenuPictures() {
  return {kids_menu_pictures::HeaderStrip(), kids_menu_pictures::EntryButton()};
}

}  // namespace testkit
