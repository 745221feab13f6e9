#pragma once
// The furnishings placed in the player homes: one stored layout (slot) of
// at most 120 furnishing records per home map. The slot of map N is
// (N mod 100) x 2, plus 1 for 24xxx maps, 0 for any other map; houses of
// different blocks with the same last two digits share a slot.
#include <array>
#include <cstddef>
#include <cstdint>

// One placed furnishing: kind (0 empty record, 1..77), anchor cell, layer
// (0 for the rugs 69..74, 1 otherwise), state, and the footprint extents
// copied from the catalogue when it was placed.
struct TFurnishingRecord {
  uint16_t Kind = 0;
  uint16_t U = 0, V = 0;
  uint8_t Layer = 1;
  uint8_t State = 0;
  int32_t ExtentU = 1, ExtentV = 1;
};

// Least version: only the stored layouts of the homes and the slot of a map; no list being edited, undo, restore list, click targets, categories, placement rules or furnishing messages
class TROV_KBuildingNPC {
 public:
  static constexpr size_t kSlots = 120, kRecords = 120;
  using TSlot = std::array<TFurnishingRecord, kRecords>;

  static int32_t SlotOfMap(int32_t map);
  TSlot& Slot(int32_t slot) { return slots_[static_cast<size_t>(slot)]; }
  const TSlot& Slot(int32_t slot) const { return slots_[static_cast<size_t>(slot)]; }

  int32_t CurrentSlot = 0;
  std::array<int32_t, kSlots> SlotCounts{};

 private:
  std::array<TSlot, kSlots> slots_{};
};

extern TROV_KBuildingNPC* ROV_KBuildingNPC;
