#include "battle/screen/SegmentBar.h"

#include <cmath>

#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"

namespace {
constexpr int32_t kSegments = 35;
}  // namespace

int32_t SegmentCount(int32_t maxValue, int32_t value) {
  if (value < 0) value = 0;
  int32_t step = static_cast<int32_t>(std::nearbyint(maxValue / 35.0));
  if (step < 1) step = 1;
  const int32_t count = value / step;
  return count > kSegments ? kSegments : count;
}

std::vector<TSegmentBarPiece> SegmentBarPieces(int32_t maxValue, uint8_t kind, int32_t value, int32_t y, int32_t x) {
  const int32_t count = SegmentCount(maxValue, value);
  switch (kind) {
    case 0:
      return {{"Chip2", x - 18, y - 116, 3, count, 11, 799}};
    case 1:
      return {{"Chip2", x - 18, y - 112, 3, count, 15, 799}};
    default:
      return {{"Bar1", x - 22, y - 115, 10, 46, 9, 0}, {"Bar1", x - 17, y - 113, 6, count + 1, 0, 5}};
  }
}

void DrawSegmentBar(int32_t maxValue, uint8_t kind, int32_t value, int32_t y, int32_t x) {
  TMyImage* layer = BattlePanelLayer();
  if (!layer) return;
  for (const TSegmentBarPiece& p : SegmentBarPieces(maxValue, kind, value, y, x))
    layer->DrawRepeatedCells(p.picture, p.x, p.y, p.spacing, p.repeat, p.first, p.limit);
}
