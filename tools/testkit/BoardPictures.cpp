#include "testkit/BoardPictures.h"

#include <string>

namespace testkit {

namespace board_pictures {

constexpr uint16_t kPanel = Rgb565(52, 36, 28), kEdge = Rgb565(210, 170, 80), kInner = Rgb565(140, 100, 60),
                   kBox = Rgb565(24, 18, 14), kCaption = Rgb565(240, 220, 150);
constexpr int32_t kWidth = 735, kHeight = 407;
// The title band over the title's place (x 170 + 167 / 2 centre, y 90).
constexpr int32_t kBandLeft = 160, kBandTop = 84, kBandWidth = 187, kBandHeight = 30;
// The name boxes: two columns of five, as the window places its labels.
constexpr int32_t kBoxColumns[2] = {77, 297};
constexpr int32_t kBoxTop = 132, kBoxPitch = 28, kBoxWidth = 144, kBoxHeight = 20;

}  // namespace board_pictures

std::vector<UiPicture> BoardPictures(const TLabelPainter& label) {
  using namespace board_pictures;
  UiPicture p = UiPicture::EdgedPanel("ten001", kWidth, kHeight, kPanel, kEdge, kInner);
  p.Fill(kBandLeft, kBandTop, kBandWidth, kBandHeight, kBox);
  p.Frame(kBandLeft, kBandTop, kBandWidth, kBandHeight, kEdge);
  for (int32_t column : kBoxColumns)
    for (int32_t row = 0; row < 5; ++row) {
      const int32_t top = kBoxTop + kBoxPitch * row;
      p.Fill(column - 2, top - 2, kBoxWidth + 4, kBoxHeight + 4, kBox);
      p.Frame(column - 2, top - 2, kBoxWidth + 4, kBoxHeight + 4, kInner);
      if (label) label(p, column - 24, top + 2, std::to_string(column == kBoxColumns[0] ? row + 1 : row + 6), kCaption);
    }
  const std::string caption = "十大排行榜";
  if (label) label(p, (kWidth - static_cast<int32_t>(caption.size()) * 8) / 2, 40, caption, kCaption);
  return {std::move(p)};
}

}  // namespace testkit
