#include "testkit/HeadquartersMenuPictures.h"

#include <cstdint>

#include "testkit/StablePictures.h"

namespace testkit {

namespace headquarters_menu_pictures {

constexpr uint16_t kPaper = Rgb565(226, 210, 170), kEdge = Rgb565(96, 64, 32), kInner = Rgb565(160, 120, 72),
                   kWell = Rgb565(70, 54, 40), kCellFrame = Rgb565(210, 180, 110);

// The necklace window: parchment, the grid's well, the two cells' wells and
// the strip under the buttons.
UiPicture Background() {
  UiPicture p("psn001", 483, 420, kPaper);
  p.Frame(0, 0, 483, 420, kEdge);
  p.Frame(3, 3, 477, 414, kInner);
  p.Fill(64, 131, 222, 184, kWell);
  p.Frame(64, 131, 222, 184, kCellFrame);
  for (const int32_t x : {110, 204}) {
    p.Fill(x, 322, 38, 38, kWell);
    p.Frame(x, 322, 38, 38, kCellFrame);
  }
  p.Frame(90, 380, 190, 40, kInner);
  return p;
}

}  // namespace headquarters_menu_pictures

std::vector<UiPicture> HeadquartersMenuPictures(const TLabelPainter& label) {
  return {headquarters_menu_pictures::Background(), StablePicturesStrip(label, "advskl01", 70, 30, "取消")};
}

}  // namespace testkit
