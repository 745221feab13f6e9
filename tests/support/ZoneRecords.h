#pragma once
// The headquarters items a battle test puts in the placed-item store: one
// record as the battle sees it (NPC kind = material id, present value =
// kind, row and column = the cell (U, V), the footprint = the extents), and
// a store list filled with such records from index 0, the rest free.
#include <cstdint>
#include <vector>

#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"

namespace testing_support {

inline TZil_Item ZoneRecord(uint16_t npcKind, int16_t present, uint16_t row, uint16_t column, int32_t rows = 1,
                            int32_t columns = 1, uint8_t state = 0) {
  TZil_Item r;
  r.MaterialId = npcKind;
  r.Kind = present;
  r.U = row;
  r.V = column;
  r.Layer = 1;
  r.State = state;
  r.ExtentU = rows;
  r.ExtentV = columns;
  return r;
}

// List `list` (the shown list unless named) holds `records` (at most 1,500)
// from index 0. The store is made when the zone model (which must exist,
// and frees it) has none.
inline void PutZoneRecords(const std::vector<TZil_Item>& records, int32_t list = TZil_KBuildingNPC::kShown) {
  if (!Zil_KBuildingNPC) Zil_KBuildingNPC = new TZil_KBuildingNPC();
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i)
    Zil_KBuildingNPC->RecordRef(list, i) = static_cast<size_t>(i) < records.size() ? records[static_cast<size_t>(i)]
                                                                                 : TZil_Item{};
}

// The states of the first `count` records of a list.
inline std::vector<uint8_t> ZoneRecordStates(size_t count, int32_t list = TZil_KBuildingNPC::kShown) {
  std::vector<uint8_t> states;
  for (size_t i = 0; i < count; ++i)
    states.push_back(Zil_KBuildingNPC ? Zil_KBuildingNPC->Record(list, static_cast<int32_t>(i)).State : uint8_t{0});
  return states;
}

}  // namespace testing_support
