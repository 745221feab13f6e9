#include "testkit/AppearancePictures.h"

#include "testkit/SheetPictures.h"

namespace testkit {

std::vector<UiPicture> AppearancePictures(const TLabelPainter& label) {
  constexpr int32_t kSpecialSet = 4;
  std::vector<UiPicture> out;
  for (const char* kind : {"hbd", "hgd"})
    for (const int32_t number : {1, 3, 5, 6, 7, 8, 9, 10})
      out.push_back(sheet_pictures::Portrait(kind, kSpecialSet, number, label));
  return out;
}

}  // namespace testkit
