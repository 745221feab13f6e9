#pragma once
// The formation and NPC-AI services the battle model and the battle
// messages call when a fighter falls, leaves or is set up.
#include <cstdint>
#include <string>
#include <vector>

// Least version: CancelFormation, ClearFormationCells, PlaceOwnerAtCompanion, InitFighterAI, MarkRangeCells, ComputeReachArea and UpdateObjectReach only record their calls (no formations, no companion placement, no AI blocks are filled, no range cells are marked, no reach is computed); StructureReachTest holds for the kinds 50000..50005 as for every other kind (their geometry is not built)
struct TAiServiceCall {
  std::string name;
  int32_t slot = 0;
  bool operator==(const TAiServiceCall&) const = default;
};
// The calls in order; tests read and clear it.
std::vector<TAiServiceCall>& AiServiceCalls();

void CancelFormation(int32_t sideASlot);
void ClearFormationCells(int32_t sideASlot);
void PlaceOwnerAtCompanion(int32_t sideBSlot);
void InitFighterAI(int32_t sideBSlot);
// Marks the range cells of the local fighter's current command (mode 0
// refreshes the cell under the mouse, 1 move, 2 and 5 attack, 3 both, 4
// formation, 8 light-foot); recorded with the mode as its slot.
void MarkRangeCells(int32_t mode);
// The step costs of the cells a fighter on (row, col) of `camp` reaches
// within `range` (mode 0 walking, 1 light-foot); recorded with the mode.
void ComputeReachArea(int32_t row, int32_t col, uint8_t camp, int32_t range, uint8_t mode);
// The area objects whose area reaches the local fighter's cell; recorded.
void UpdateObjectReach();
// The reach tests of a side-B fighter (slot 0..249) for a cell: the kind's
// geometry; the lower footprint of kind 50002 in slots 0 and 3; the marked
// action area (rows and columns 0..areaSizeMinus1). False without a battle
// or for a slot outside.
bool StructureReachTest(int32_t sideBSlot, int32_t row, int32_t col);
bool LowerFootprintTest(int32_t sideBSlot, int32_t row, int32_t col);
bool AreaCellReachTest(int32_t sideBSlot, int32_t row, int32_t col);
