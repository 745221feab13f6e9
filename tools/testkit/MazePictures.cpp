#include "testkit/MazePictures.h"

#include <string>

namespace testkit {

std::vector<UiPicture> MazePictures() {
  constexpr int32_t kWidth = 56, kHeight = 86, kPieces = 18;
  std::vector<UiPicture> pictures;
  for (int32_t n = 1; n <= kPieces; ++n) {
    UiPicture p("maze_" + std::to_string(n), kWidth, kHeight, Rgb565(128, 124, 116));
    p.Frame(0, 0, kWidth, kHeight, Rgb565(70, 66, 60));
    // The path turns with the piece: across for odd pieces, down for even.
    if (n % 2 != 0) p.Fill(2, 10 + 4 * (n % 15), kWidth - 4, 12, Rgb565(214, 200, 160));
    else p.Fill(6 + 2 * (n % 17), 2, 12, kHeight - 4, Rgb565(214, 200, 160));
    pictures.push_back(std::move(p));
  }
  return pictures;
}

}  // namespace testkit
