#include "testkit/SeaHqPictures.h"

#include <cstdint>
#include <utility>

#include "testkit/StablePictures.h"

namespace testkit {

namespace sea_hq_pictures {
constexpr uint16_t kSea = Rgb565(40, 80, 130), kEdge = Rgb565(20, 40, 70), kInner = Rgb565(120, 170, 210),
                   kWell = Rgb565(16, 30, 50), kFrame = Rgb565(200, 220, 240);
}  // namespace sea_hq_pictures

std::vector<UiPicture> SeaHqPictures(const TLabelPainter& label) {
  using namespace sea_hq_pictures;
  std::vector<UiPicture> out;
  out.push_back(UiPicture::EdgedPanel("seaedit", 260, 350, kSea, kEdge, kInner));
  out.push_back(UiPicture::EdgedPanel("seaf09", 489, 331, kSea, kEdge, kInner));
  UiPicture picker = UiPicture::EdgedPanel("seaf01", 335, 436, kSea, kEdge, kInner);
  picker.Fill(64, 131, 272, 184, kWell);
  picker.Frame(64, 131, 272, 184, kFrame);
  out.push_back(std::move(picker));
  out.push_back(StablePicturesStrip(label, "seaf08", 23, 23, "x"));
  out.push_back(StablePicturesStrip(label, "seaf12", 64, 28, "完成"));
  out.push_back(StablePicturesStrip(label, "bok010", 48, 20, "拆除"));
  return out;
}

}  // namespace testkit
