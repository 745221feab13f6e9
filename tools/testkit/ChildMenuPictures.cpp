#include "testkit/ChildMenuPictures.h"

#include <string>

namespace testkit {

namespace child_menu_pictures {

constexpr uint16_t kFrame = Rgb565(60, 40, 30), kStrip = Rgb565(120, 80, 40), kTab = Rgb565(170, 120, 60),
                   kBox = Rgb565(250, 250, 250), kMark = Rgb565(10, 10, 10), kPanel = Rgb565(70, 60, 50),
                   kEdge = Rgb565(200, 170, 90), kInner = Rgb565(130, 110, 80);

}  // namespace child_menu_pictures

std::vector<UiPicture> ChildMenuPictures() {
  using namespace child_menu_pictures;
  std::vector<UiPicture> out;
  UiPicture strip("Life01", 330, 34, kStrip);
  for (int32_t x = 4; x + 40 <= 233; x += 45) strip.Fill(x, 6, 40, 22, kTab);
  strip.Fill(300, 0, 23, 34, kFrame);
  out.push_back(std::move(strip));
  UiPicture check("Skl007", 23, 12, 0);
  check.Fill(0, 0, 11, 12, kMark);
  check.Fill(11, 0, 12, 12, kBox);
  check.Frame(11, 0, 12, 12, kFrame);
  out.push_back(std::move(check));
  out.push_back(UiPicture::EdgedPanel("home15", 619, 418, kPanel, kEdge, kInner));
  return out;
}

}  // namespace testkit
