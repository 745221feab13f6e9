#include "battle/screen/SegmentBar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"

namespace segment_bar {
constexpr int32_t kSegments = 35;

// A coordinate moved by d, held to the 32-bit range (a point far off the
// screen stays far off it).
int32_t Moved(int32_t v, int32_t d) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} + d, INT32_MIN, INT32_MAX));
}
}  // namespace segment_bar

int32_t SegmentCount(int32_t maxValue, int32_t value) {
  if (value < 0) value = 0;
  int32_t step = static_cast<int32_t>(std::nearbyint(maxValue / 35.0));
  if (step < 1) step = 1;
  const int32_t count = value / step;
  return count > segment_bar::kSegments ? segment_bar::kSegments : count;
}

std::vector<TSegmentBarPiece> SegmentBarPieces(int32_t maxValue, uint8_t kind, int32_t value, int32_t y, int32_t x) {
  using segment_bar::Moved;
  const int32_t count = SegmentCount(maxValue, value);
  switch (kind) {
    case 0:
      return {{"Chip2", Moved(x, -18), Moved(y, -116), 3, count, 11, 799}};
    case 1:
      return {{"Chip2", Moved(x, -18), Moved(y, -112), 3, count, 15, 799}};
    default:
      return {{"Bar1", Moved(x, -22), Moved(y, -115), 10, 46, 9, 0},
              {"Bar1", Moved(x, -17), Moved(y, -113), 6, count + 1, 0, 5}};
  }
}

void DrawSegmentBar(int32_t maxValue, uint8_t kind, int32_t value, int32_t y, int32_t x) {
  TMyImage* layer = BattlePanelLayer();
  if (!layer) return;
  for (const TSegmentBarPiece& p : SegmentBarPieces(maxValue, kind, value, y, x))
    layer->DrawRepeatedCells(p.picture, p.x, p.y, p.spacing, p.repeat, p.first, p.limit);
}
