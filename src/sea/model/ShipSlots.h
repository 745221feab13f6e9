#pragma once
// A fixed table of owned entries, as the ship manager keeps its ships,
// shots and flashes: a free slot is empty, a new entry takes the first free
// slot, and the slots used (one past the highest slot that may be occupied)
// bound every loop. Adding into the slot at the mark raises it by one;
// freeing lowers it to one past the last occupied slot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

template <typename T, size_t N>
class TShipSlots {
 public:
  static constexpr int32_t kCapacity = static_cast<int32_t>(N);

  // The entry of a slot; nil when free or outside the table.
  T* At(int32_t slot) const { return slot >= 0 && slot < kCapacity ? slots_[static_cast<size_t>(slot)].get() : nullptr; }
  int32_t Used() const { return used_; }
  // Puts the entry into the first free slot: its slot, or -1 (the entry is
  // dropped) when every slot is taken or there is no entry.
  int32_t Add(std::unique_ptr<T> entry) {
    if (!entry) return -1;
    for (int32_t i = 0; i < kCapacity; ++i) {
      if (slots_[static_cast<size_t>(i)]) continue;
      slots_[static_cast<size_t>(i)] = std::move(entry);
      if (i >= used_) used_ = i + 1;
      return i;
    }
    return -1;
  }
  void Free(int32_t slot) {
    if (slot < 0 || slot >= kCapacity) return;
    slots_[static_cast<size_t>(slot)].reset();
    Trim();
  }
  void Clear() {
    for (auto& s : slots_) s.reset();
    used_ = 0;
  }
  // Lowers the mark to one past the last occupied slot.
  void Trim() {
    while (used_ > 0 && !slots_[static_cast<size_t>(used_ - 1)]) --used_;
  }
  // The slots in use, for the loops that bound themselves by the mark.
  template <typename F>
  void ForEach(F&& f) const {
    for (int32_t i = 0; i < used_; ++i)
      if (T* e = slots_[static_cast<size_t>(i)].get()) f(i, *e);
  }

 private:
  std::array<std::unique_ptr<T>, N> slots_{};
  int32_t used_ = 0;
};
