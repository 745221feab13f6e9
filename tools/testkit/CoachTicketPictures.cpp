#include "testkit/CoachTicketPictures.h"

#include <string>
#include <utility>

#include "testkit/StablePictures.h"

namespace testkit {

namespace coach_ticket_pictures {

constexpr uint16_t kPanel = Rgb565(52, 40, 30), kEdge = Rgb565(210, 170, 100), kInner = Rgb565(130, 100, 60);
constexpr uint16_t kWell = Rgb565(16, 12, 10), kCaption = Rgb565(240, 220, 170);
constexpr uint16_t kListPanel = Rgb565(200, 190, 160), kListEdge = Rgb565(90, 70, 40);
constexpr uint16_t kArrowFrames[] = {Rgb565(150, 120, 70), Rgb565(110, 90, 50), Rgb565(90, 90, 90)};
constexpr uint16_t kArrow = Rgb565(250, 240, 210);
constexpr int32_t kWidth = 738, kHeight = 351, kListWidth = 129, kListHeight = 151, kArrowSize = 25;

struct Well {
  int32_t X, Y, Width, Height;
};
// Behind the station name, the three choices, the fare and the route.
constexpr Well kWells[] = {{276, 62, 180, 30}, {70, 148, 132, 25}, {294, 148, 126, 25},
                           {505, 148, 128, 25}, {296, 210, 200, 25}, {288, 242, 320, 25}};

struct Caption {
  int32_t X, Y;
  const char* Text;
};
constexpr Caption kCaptions[] = {{300, 20, "车船售票处"}, {196, 70, "本站："}, {20, 153, "路线"},
                                 {250, 153, "讫站"},       {460, 153, "人数"},  {250, 216, "票价"},
                                 {240, 248, "行程"}};

// A down arrow on each of the three frames.
UiPicture Arrow(const std::string& name) {
  UiPicture p(name, kArrowSize * 3, kArrowSize, 0);
  for (int32_t f = 0; f < 3; ++f) {
    p.Fill(f * kArrowSize + 1, 1, kArrowSize - 2, kArrowSize - 2, kArrowFrames[f]);
    for (int32_t i = 0; i < 7; ++i) p.Fill(f * kArrowSize + 6 + i, 9 + i, 13 - 2 * i, 1, kArrow);
  }
  return p;
}

}  // namespace coach_ticket_pictures

std::vector<UiPicture> CoachTicketPictures(const TLabelPainter& label) {
  using namespace coach_ticket_pictures;
  std::vector<UiPicture> out;
  for (const char* name : {"ctg001s", "ctg001"}) {
    UiPicture p = UiPicture::EdgedPanel(name, kWidth, kHeight, kPanel, kEdge, kInner);
    for (const Well& w : kWells) {
      p.Fill(w.X, w.Y, w.Width, w.Height, kWell);
      p.Frame(w.X, w.Y, w.Width, w.Height, kInner);
    }
    if (label)
      for (const Caption& c : kCaptions) label(p, c.X, c.Y, c.Text, kCaption);
    out.push_back(std::move(p));
  }
  UiPicture list("Ctg002", kListWidth, kListHeight, kListPanel);
  list.Frame(0, 0, kListWidth, kListHeight, kListEdge);
  out.push_back(std::move(list));
  out.push_back(Arrow("Ctg003"));
  out.push_back(StablePicturesStrip(label, "Ctg004", 97, 30, "确定"));
  out.push_back(StablePicturesStrip(label, "Ctg005", 97, 30, "取消"));
  return out;
}

}  // namespace testkit
