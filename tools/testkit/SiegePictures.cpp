#include "testkit/SiegePictures.h"

#include <string>

namespace testkit {

namespace siege_pictures {

constexpr uint16_t kPanel = Rgb565(38, 44, 66), kEdge = Rgb565(200, 170, 90), kInner = Rgb565(110, 120, 160),
                   kCaption = Rgb565(235, 220, 160);
constexpr int32_t kTitleWidth = 160, kTitleHeight = 30;

}  // namespace siege_pictures

std::vector<UiPicture> SiegePictures(const TLabelPainter& label) {
  using namespace siege_pictures;
  std::vector<UiPicture> out;
  for (const char* name : {"alf004", "alf004s"}) {
    UiPicture p = UiPicture::EdgedPanel(name, kTitleWidth, kTitleHeight, kPanel, kEdge, kInner);
    const std::string caption = "组织情报";
    if (label) label(p, (kTitleWidth - static_cast<int32_t>(caption.size()) * 8) / 2, 8, caption, kCaption);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace testkit
