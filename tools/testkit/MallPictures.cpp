#include "testkit/MallPictures.h"

#include <array>
#include <string>

#include "testkit/StablePictures.h"

namespace testkit {

namespace mall_pictures {

constexpr uint16_t kPanel = Rgb565(40, 32, 56), kEdge = Rgb565(224, 184, 96), kInner = Rgb565(112, 88, 64);
constexpr uint16_t kSlot = Rgb565(20, 16, 28);

UiPicture Background(const TLabelPainter& label) {
  UiPicture p = UiPicture::EdgedPanel("GenF001", 800, 600, kPanel, kEdge, kInner);
  // The character column and the portrait.
  p.Frame(15, 20, 275, 350, kInner);
  p.Fill(100, 30, 100, 80, kSlot);
  // The catalogue area below the tabs, the series bar and the featured
  // column.
  p.Frame(300, 110, 490, 470, kInner);
  p.Frame(700, 200, 70, 160, kInner);
  // The basket grid of 5 x 4 cells and the scroll track.
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) p.Frame(27 + 40 * c, 416 + 40 * r, 38, 38, kInner);
  p.Fill(232, 436, 20, 118, kSlot);
  if (label) {
    label(p, 120, 4, "商城", kEdge);
    label(p, 710, 180, "推荐商品", kEdge);
    label(p, 30, 400, "购物篮", kEdge);
  }
  return p;
}

}  // namespace mall_pictures

std::vector<UiPicture> MallPictures(const TLabelPainter& label) {
  namespace m = mall_pictures;
  std::vector<UiPicture> out;
  out.push_back(m::Background(label));
  out.push_back(UiPicture::EdgedPanel("GenF002", 340, 380, m::kSlot, m::kEdge, m::kInner));
  out.push_back(UiPicture::EdgedPanel("GenF003", 110, 50, m::kPanel, m::kEdge, m::kInner));
  UiPicture man = UiPicture::EdgedPanel("GenSman", 80, 160, m::kPanel, m::kInner, m::kEdge);
  man.Fill(25, 15, 30, 30, m::kEdge);
  man.Fill(20, 50, 40, 90, m::kInner);
  out.push_back(std::move(man));
  out.push_back(UiPicture::EdgedPanel("GenF004", 331, 43, m::kSlot, m::kInner, m::kPanel));
  out.push_back(StablePicturesStrip(label, "GenB001", 110, 30, "购买"));
  out.push_back(StablePicturesStrip(label, "GenB002", 110, 30, "清空"));
  const std::array<const char*, 5> tabs = {"公告", "分类一", "分类二", "分类三", "分类四"};
  for (size_t i = 0; i < tabs.size(); ++i)
    out.push_back(StablePicturesStrip(label, "GenB00" + std::to_string(i + 3), 90, 30, tabs[i]));
  out.push_back(StablePicturesStrip(label, "GenB008", 48, 20, "买"));
  out.push_back(StablePicturesStrip(label, "GenB009U", 20, 18, "^"));
  out.push_back(StablePicturesStrip(label, "GenB009D", 20, 18, "v"));
  out.push_back(StablePicturesStrip(label, "GenB010L", 16, 20, "<"));
  out.push_back(StablePicturesStrip(label, "GenB010R", 16, 20, ">"));
  return out;
}

}  // namespace testkit
