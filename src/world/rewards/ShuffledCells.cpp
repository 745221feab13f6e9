#include "world/rewards/ShuffledCells.h"

#include <algorithm>
#include <vector>

#include "world/rewards/ShuffledNumberText.h"
#include "world/role/Tqo_Role.h"

namespace shuffled_cells {
constexpr size_t kRecordSize = 4;
}  // namespace shuffled_cells

void FillShuffledCells(const std::string& records, TOnlineSlotCell* cells, int32_t count) {
  using shuffled_cells::kRecordSize;
  if (!cells || count <= 0 || count > UINT8_MAX) return;
  const size_t n = static_cast<size_t>(count);
  std::vector<TOnlineSlotCell> received(n + 1);
  const size_t given = std::min(records.size() / kRecordSize, n);
  for (size_t i = 0; i < given; ++i) {
    const auto* b = reinterpret_cast<const uint8_t*>(records.data()) + i * kRecordSize;
    received[i + 1] = TOnlineSlotCell{b[0], static_cast<uint16_t>(b[1] | (b[2] << 8)), b[3]};
  }
  std::fill(cells + 1, cells + 1 + n, TOnlineSlotCell{});
  const std::vector<int32_t> order = ShuffledNumbers(ShuffledNumberText(static_cast<uint8_t>(count), 1));
  for (size_t m = 0; m < order.size() && m < n; ++m) {
    const int32_t from = order[m];
    if (from >= 1 && from <= count) cells[m + 1] = received[static_cast<size_t>(from)];
  }
}
