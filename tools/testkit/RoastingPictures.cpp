#include "testkit/RoastingPictures.h"

#include <cstdint>
#include <utility>

namespace testkit {

namespace roasting_pictures {

constexpr uint16_t kPanel = Rgb565(72, 44, 28), kEdge = Rgb565(200, 150, 80), kInner = Rgb565(120, 80, 44);
constexpr uint16_t kBackdrop = Rgb565(36, 24, 16), kWell = Rgb565(20, 14, 10);
constexpr int32_t kColumns = 5, kRows = 4, kPitch = 40, kCell = 36;

}  // namespace roasting_pictures

std::vector<UiPicture> RoastingPictures() {
  namespace r = roasting_pictures;
  UiPicture grid = UiPicture::EdgedPanel("merc08", 400, 232, r::kPanel, r::kEdge, r::kInner);
  grid.Fill(188, 32, 204, 168, r::kBackdrop);
  for (int32_t row = 0; row < r::kRows; ++row)
    for (int32_t column = 0; column < r::kColumns; ++column) {
      const int32_t x = 191 + r::kPitch * column, y = 35 + r::kPitch * row;
      grid.Fill(x, y, r::kCell, r::kCell, r::kWell);
      grid.Frame(x - 1, y - 1, r::kCell + 2, r::kCell + 2, r::kInner);
    }
  std::vector<UiPicture> out;
  out.push_back(std::move(grid));
  return out;
}

}  // namespace testkit
