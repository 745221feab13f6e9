#include "testkit/KidsMenuPictures.h"

#include <cstdint>

namespace testkit {

namespace kids_menu_pictures {

constexpr uint16_t kButton = Rgb565(92, 64, 40), kButtonEdge = Rgb565(220, 180, 110),
                   kButtonInner = Rgb565(140, 100, 60);

UiPicture EntryButton() {
  UiPicture p("Child01", 93, 42, kButton);
  p.Frame(0, 0, 93, 42, kButtonEdge);
  p.Frame(2, 2, 89, 38, kButtonInner);
  return p;
}

}  // namespace kids_menu_pictures

std::vector<UiPicture> KidsMenuPictures() {
  return {kids_menu_pictures::EntryButton()};
}

}  // namespace testkit
