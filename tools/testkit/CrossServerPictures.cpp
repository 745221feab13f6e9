#include "testkit/CrossServerPictures.h"

#include <string>
#include <utility>

#include "testkit/StablePictures.h"

namespace testkit {

namespace {

constexpr uint16_t kPanel = Rgb565(40, 44, 70), kEdge = Rgb565(200, 180, 120), kInner = Rgb565(90, 96, 140);

UiPicture Square(const char* name, int32_t side, uint16_t colour) {
  UiPicture p(name, side, side, colour);
  p.Frame(0, 0, side, side, kEdge);
  return p;
}

}  // namespace

std::vector<UiPicture> CrossServerPictures(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  UiPicture frame = UiPicture::EdgedPanel("cser_4", 180, 35, kInner, kEdge, kPanel);
  frame.Frame(120, 0, 60, 35, kEdge);
  out.push_back(std::move(frame));
  out.push_back(UiPicture::EdgedPanel("cser_6", 436, 40, kInner, kEdge, kPanel));
  out.push_back(Square("cser_7", 18, Rgb565(220, 120, 40)));
  out.push_back(Square("cser_8", 23, kPanel));
  out.push_back(Square("color_b1", 19, Rgb565(40, 90, 230)));
  out.push_back(Square("color_y2", 19, Rgb565(240, 220, 40)));
  UiPicture own("wcsel_r", 150, 35, 0);
  own.Frame(0, 0, 150, 35, Rgb565(230, 60, 60));
  out.push_back(std::move(own));
  UiPicture hover("wcsel_b", 150, 35, 0);
  hover.Frame(0, 0, 150, 35, Rgb565(60, 120, 240));
  out.push_back(std::move(hover));
  out.push_back(UiPicture::EdgedPanel("wcsel_c", 140, 25, Rgb565(70, 70, 70), kEdge, kPanel));
  const std::pair<const char*, const char*> kButtons[] = {
      {"cser_9", "加入"},  {"cser_15", "加入"}, {"cser_10", "创立"}, {"cser_16", "创立"}, {"cser_11", "离开"},
      {"cser_17", "离开"}, {"cser_12", "开始"}, {"cser_20", "开始"}, {"cser_5", ""},      {"cser_13", ""},
      {"cser_14", ""},     {"cser_18", ""},     {"cser_19", ""}};
  for (const auto& [name, caption] : kButtons) out.push_back(StablePicturesStrip(label, name, 95, 32, caption));
  return out;
}

}  // namespace testkit
