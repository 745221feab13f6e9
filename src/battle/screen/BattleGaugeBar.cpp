// The gauge bars the battle field draws over its objects and fighters,
// cut from the bar sheets as long as the value asks.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/model/TVH.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/SegmentBar.h"
#include "media/TRect.h"

namespace battle_gauge_bar {

// "Chip2": the 3-pixel bars of kinds 0 and 1 start at column 799.
constexpr int32_t kChipLeft = 799, kChipHeight = 3;
constexpr int32_t kChipTop0 = 11, kChipTop1 = 15;
// "Bar1": the 46 x 10 frame from (0, 9), the 6-pixel bar from (5, 0).
constexpr TRect kFrame{0, 9, 46, 19};
constexpr int32_t kBarLeft = 5, kBarHeight = 6;

// A coordinate moved by d, held to the 32-bit range.
int32_t Moved(int32_t v, int32_t d) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} + d, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace battle_gauge_bar

void TVH::DrawGaugeBar(int32_t maximum, int32_t kind, int32_t value, int32_t y, int32_t x) {
  namespace g = battle_gauge_bar;
  const int32_t length = SegmentCount(maximum, value);
  if (kind == 0 || kind == 1) {
    const int32_t top = kind == 0 ? g::kChipTop0 : g::kChipTop1;
    const TRect bar{g::kChipLeft, top, g::kChipLeft + length, top + g::kChipHeight};
    DrawSlotKeyed(kSlotChip2, bar, g::Moved(x, -18), g::Moved(y, kind == 0 ? -116 : -112));
  } else if (kind == 2) {
    DrawSlotKeyed(kSlotBar1, g::kFrame, g::Moved(x, -22), g::Moved(y, -115));
    const TRect bar{g::kBarLeft, 0, g::kBarLeft + length + 1, g::kBarHeight};
    DrawSlotKeyed(kSlotBar1, bar, g::Moved(x, -17), g::Moved(y, -113));
  }
}
