#include "testkit/GroupStripPictures.h"

#include <cstdio>
#include <string>

namespace testkit {

namespace group_strip_pictures {

constexpr int32_t kSize = 36;
constexpr uint16_t kBackground = Rgb565(40, 36, 48);

UiPicture Head(int32_t kind, int32_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "%s2%02d", kind == 0 ? "hbd" : "hgd", number);
  UiPicture p(name, kSize, kSize, kBackground);
  const uint16_t face = GroupStripHeadColour(kind, number);
  // A round face: rows of a disc of radius 13 around the middle.
  for (int32_t dy = -13; dy <= 13; ++dy) {
    int32_t half = 0;
    while ((half + 1) * (half + 1) + dy * dy <= 13 * 13) ++half;
    p.Fill(18 - half, 18 + dy, 2 * half + 1, 1, face);
  }
  // The eyes.
  p.Fill(12, 14, 3, 3, 0x0000);
  p.Fill(21, 14, 3, 3, 0x0000);
  return p;
}

}  // namespace group_strip_pictures

uint16_t GroupStripHeadColour(int32_t kind, int32_t number) {
  const int32_t step = number * 9;
  return kind == 0 ? Rgb565(100 + step, 160, 200) : Rgb565(230, 90 + step, 150);
}

std::vector<UiPicture> GroupStripPictures() {
  std::vector<UiPicture> out;
  for (int32_t kind = 0; kind < 2; ++kind)
    for (int32_t number = 1; number <= 16; ++number) out.push_back(group_strip_pictures::Head(kind, number));
  return out;
}

}  // namespace testkit
