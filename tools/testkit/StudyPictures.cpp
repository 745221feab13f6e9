#include "testkit/StudyPictures.h"

#include <cstdint>
#include <string>

namespace testkit {

namespace study_pictures {

constexpr uint16_t kPaper = Rgb565(232, 218, 180), kEdge = Rgb565(110, 80, 40), kInner = Rgb565(170, 130, 80),
                   kList = Rgb565(60, 48, 36), kCaption = Rgb565(90, 40, 10), kArrow = Rgb565(230, 200, 120),
                   kButton = Rgb565(120, 90, 50);

UiPicture Background(const char* name, const TLabelPainter& label) {
  UiPicture p(name, 735, 407, kPaper);
  p.Frame(0, 0, 735, 407, kEdge);
  p.Frame(3, 3, 729, 401, kInner);
  // The teacher's list: rows from y 180, the arrows' column at x 312.
  p.Fill(87, 154, 240, 194, kList);
  p.Frame(87, 154, 240, 194, kInner);
  if (label) {
    label(p, 100, 70, "门派", kCaption);
    label(p, 290, 70, "师父", kCaption);
    label(p, 100, 114, "学习点数", kCaption);
    label(p, 520, 56, "精", kCaption);
    label(p, 520, 89, "气", kCaption);
    label(p, 520, 122, "神", kCaption);
  }
  return p;
}

// An arrow button: a triangle pointing up or down on a dark square.
UiPicture Arrow(const char* name, bool up) {
  UiPicture p(name, 12, 20, kButton);
  for (int32_t row = 0; row < 6; ++row) {
    const int32_t y = up ? 7 + row : 12 - row;
    p.Fill(5 - row, y, 2 + 2 * row, 1, kArrow);
  }
  return p;
}

}  // namespace study_pictures

std::vector<UiPicture> StudyPictures(const TLabelPainter& label) {
  using namespace study_pictures;
  UiPicture panel("teach07", 280, 200, kList);
  panel.Frame(0, 0, 280, 200, kInner);
  UiPicture thumb("lrn003", 16, 18, kArrow);
  thumb.Frame(0, 0, 16, 18, kEdge);
  UiPicture record("ash001", 270, 350, kPaper);
  record.Frame(0, 0, 270, 350, kEdge);
  record.Frame(3, 3, 264, 344, kInner);
  record.Fill(10, 64, 220, 218, Rgb565(214, 200, 160));
  return {Background("lrn004", label), Background("lrn004s", label), std::move(panel), Arrow("lrn001", true),
          Arrow("lrn002", false), std::move(thumb), std::move(record)};
}

}  // namespace testkit
