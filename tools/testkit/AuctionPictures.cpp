#include "testkit/AuctionPictures.h"

#include <string>

#include "testkit/StablePictures.h"

namespace testkit {

namespace auction_pictures {

constexpr uint16_t kPanel = Rgb565(48, 36, 28), kEdge = Rgb565(216, 176, 104), kInner = Rgb565(120, 92, 60);
constexpr uint16_t kSlot = Rgb565(22, 18, 14);

UiPicture Hall(const TLabelPainter& label) {
  UiPicture p = UiPicture::EdgedPanel("Frm008s", 800, 548, kPanel, kEdge, kInner);
  for (int32_t c = 0; c < 4; ++c) {
    const int32_t left = 100 + 167 * c;
    p.Frame(left, 60, 160, 350, kInner);
    p.Fill(168 + 167 * c, 98, 36, 36, kSlot);
    p.Frame(left + 6, 280, 148, 130, kInner);
    if (label) label(p, left + 40, 66, "拍卖频道" + std::to_string(c + 1), kEdge);
  }
  if (label) label(p, 360, 20, "拍卖场", kEdge);
  return p;
}

}  // namespace auction_pictures

std::vector<UiPicture> AuctionPictures(const TLabelPainter& label) {
  namespace a = auction_pictures;
  std::vector<UiPicture> out;
  out.push_back(a::Hall(label));
  out.push_back(StablePicturesStrip(label, "saf003s", 60, 24, "喊价"));
  out.push_back(StablePicturesStrip(label, "saf004s", 60, 24, "拍卖"));
  out.push_back(UiPicture::EdgedPanel("add012", 250, 180, a::kSlot, a::kEdge, a::kInner));
  UiPicture consign = UiPicture::EdgedPanel("frm004s", 523, 458, a::kPanel, a::kEdge, a::kInner);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) consign.Frame(79 + 40 * c, 162 + 40 * r, 38, 38, a::kInner);
  out.push_back(std::move(consign));
  out.push_back(StablePicturesStrip(label, "get002", 56, 20, "领取"));
  return out;
}

}  // namespace testkit
