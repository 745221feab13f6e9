#pragma once
// The world's tables of owned records held by slot (characters, sects,
// parties, children): slots 0..Top-1, a freed slot empty until reused.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// After a slot is freed: Top falls past the empty slots at the table's end,
// and the table ends at Top, so it holds only the slots in use.
template <class Record>
void TrimFreeSlots(std::vector<std::unique_ptr<Record>>& slots, int32_t& top) {
  while (top > 0 && !slots[static_cast<size_t>(top - 1)]) --top;
  slots.resize(static_cast<size_t>(top));
}
