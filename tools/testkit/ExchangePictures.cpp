#include "testkit/ExchangePictures.h"

namespace testkit {

namespace exchange_pictures {

constexpr uint16_t kPanel = Rgb565(48, 36, 28), kEdge = Rgb565(208, 168, 88), kInner = Rgb565(96, 72, 48);
constexpr uint16_t kSlot = Rgb565(24, 18, 14);

}  // namespace exchange_pictures

std::vector<UiPicture> ExchangePictures() {
  namespace e = exchange_pictures;
  std::vector<UiPicture> out;
  UiPicture background = UiPicture::EdgedPanel("cser_1", 500, 450, e::kPanel, e::kEdge, e::kInner);
  // The title band and the band of the three action texts.
  background.Frame(150, 8, 200, 28, e::kInner);
  background.Frame(24, 416, 452, 26, e::kInner);
  out.push_back(std::move(background));
  UiPicture thumb = UiPicture::EdgedPanel("cser_2", 15, 27, e::kInner, e::kEdge, e::kPanel);
  thumb.Fill(4, 12, 7, 3, e::kEdge);
  out.push_back(std::move(thumb));
  out.push_back(UiPicture::EdgedPanel("cser_3", 452, 399, e::kSlot, e::kInner, e::kPanel));
  return out;
}

}  // namespace testkit
