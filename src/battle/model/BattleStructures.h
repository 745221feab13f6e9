#pragma once
// The structures of the siege maps (war kind 8): walls, gates and towers
// the battle map draws, which block cells and can be attacked (the model's
// mapStructures, 256 at most), and the large structure fighters of side B
// (NPC kinds 50001..50005): their start cells, their goal beside the
// structure they aim at and the cells their bodies cover.
#include <cstdint>

// Builds the structure records from the battle scene's layer-3 elements.
void LoadBattleStructures();
// Records structure `index`'s rectangle (not for -1) and, unless it is
// destroyed, blocks its cells (terrain cost 99).
void BlockStructureCells(int32_t index, int32_t y, int32_t x, int32_t width, int32_t height);
// The highest-index structure in use covering the cell; -1 (or outside war
// kind 8).
int32_t StructureAt(int32_t y, int32_t x);
// The war-kind-8 hooks of the range marking.
void UpdateCursorOverStructures();
void MarkStructureAttackTarget(int32_t y, int32_t x);
void MarkStructureAreaHit(int32_t y, int32_t x);
void ClearStructureAreaHits();
// The start cell of side-B structure fighter `index` on maps 990200/990300.
void PlaceStructureFighter(int32_t index);
// War kind 8: the move goal (y, x) of side-B structure fighter `index`,
// beside the structure or fighter it remembers as its target.
void StructureMoveGoal(int32_t index, int32_t& y, int32_t& x);
// Whether the cell lies on side-B fighter `index`'s body (by kind and pose),
// on it and area-marked, or on the long body of kind 50002 (slots 0 and 3).
bool IsOnStructureFighter(int32_t index, int32_t y, int32_t x);
bool IsInStructureFighterArea(int32_t index, int32_t y, int32_t x);
bool IsOnLongStructureFighter(int32_t index, int32_t y, int32_t x);
// The enemy structure side-B fighter `index` aims at (-1 none); `distance`
// its distance (the sight range when none is in sight).
int32_t ChooseStructureTarget(int32_t index, int32_t& distance);
