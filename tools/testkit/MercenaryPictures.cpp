#include "testkit/MercenaryPictures.h"

#include <string>

namespace testkit {

namespace mercenary_pictures {

constexpr int32_t kCellWidth = 170, kCellHeight = 113, kColumns = 7, kRows = 3;
constexpr uint16_t kSky = Rgb565(200, 224, 240), kGround = Rgb565(120, 160, 80), kWall = Rgb565(236, 224, 200);
constexpr uint16_t kDoor = Rgb565(96, 64, 32), kEdge = Rgb565(60, 48, 40);
// The roofs of the four plot groups: village big and small, town big and small.
constexpr uint16_t kRoofs[4] = {Rgb565(160, 60, 40), Rgb565(180, 120, 60), Rgb565(60, 80, 140), Rgb565(80, 120, 120)};

int32_t GroupOfStyle(int32_t style) {
  if (style <= 6) return 0;
  if (style <= 11) return 1;
  if (style <= 16) return 2;
  return 3;
}

// Styles 1, 2, 7, 8, 12, 13, 17 and 18 have an upper floor.
bool TwoStoreys(int32_t style) {
  return style == 1 || style == 2 || style == 7 || style == 8 || style == 12 || style == 13 || style == 17 ||
         style == 18;
}

void House(UiPicture& p, int32_t style) {
  const int32_t column = style <= 7 ? style - 1 : style <= 14 ? style - 8 : style - 15;
  const int32_t row = style <= 7 ? 0 : style <= 14 ? 1 : 2;
  const int32_t x = column * kCellWidth, y = row * kCellHeight;
  p.Fill(x, y, kCellWidth, kCellHeight, kSky);
  p.Fill(x, y + 95, kCellWidth, 18, kGround);
  const int32_t storeys = TwoStoreys(style) ? 2 : 1;
  const int32_t wallTop = 95 - 28 * storeys;
  p.Fill(x + 35, y + wallTop, 100, 28 * storeys, kWall);
  p.Frame(x + 35, y + wallTop, 100, 28 * storeys, kEdge);
  p.Fill(x + 25, y + wallTop - 14, 120, 14, kRoofs[GroupOfStyle(style)]);
  p.Fill(x + 75, y + 75, 20, 20, kDoor);
  // The style's number as notches under the roof, one per style within
  // its row, so the cells tell apart.
  for (int32_t i = 0; i <= column; ++i) p.Fill(x + 40 + 8 * i, y + wallTop + 4, 4, 4, kEdge);
  p.Frame(x, y, kCellWidth, kCellHeight, kEdge);
}

}  // namespace mercenary_pictures

std::vector<UiPicture> MercenaryPictures() {
  namespace d = mercenary_pictures;
  std::vector<UiPicture> out;
  UiPicture sheet("home07", d::kCellWidth * d::kColumns, d::kCellHeight * d::kRows, 0);
  for (int32_t style = 1; style <= 20; ++style) d::House(sheet, style);
  out.push_back(std::move(sheet));
  out.push_back(UiPicture::EdgedPanel("add006", 238, 150, Rgb565(232, 216, 168), Rgb565(40, 32, 24),
                                      Rgb565(200, 160, 96)));
  return out;
}

}  // namespace testkit
