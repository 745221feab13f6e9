#pragma once
// The draw list's pieces that the list routines of the battle controller
// (TVH::BuildDrawList, TVH::DrawFighterList, TVH::DrawSceneEntry) share and
// that tests look at directly: the scene-entry count of the frame and the
// drawing order of the slots.
#include <cstdint>
#include <vector>

class TVH_Fight;

namespace battle_draw_list {

// The fighters of the frame: the combined list's count (countA + countB),
// at most the combined list's capacity.
int32_t FighterCount(const TVH_Fight& f);
// The scene entries of the frame (N): the count the scene's lower layers
// left, the headquarters zone's visible items in the headquarters wars, none
// in war kind 13 on battle map 136; held to 0 .. 2750 - F, so that the
// fighters' slots and the closing empty slot stay inside the table.
int32_t SceneEntryCount(const TVH_Fight& f);
// Slots 0 .. count - 1 (count at most the table's size) by their depth,
// back to front; equal depths keep the slot order.
std::vector<int32_t> DrawOrder(const TVH_Fight& f, int32_t count);

}  // namespace battle_draw_list
