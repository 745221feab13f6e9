#pragma once
// The shared feature list window, filled and shown by feature kind (22: the
// workshop of NPC kind 41268; 23 with an item id: an attribute weapon's
// information; 18: the server move list). Today only the last fill is kept
// and the server move list shown.
#include <cstdint>
#include <string>

// Least version: the last kind and text are kept; only kind 18 (the server move list) is filled and shown; the other feature kinds (the weapon, prize, treasure, travel, crystal and exchange lists among them) are not filled, so their choices are reached only by their handlers
struct TFeatureListFill {
  int32_t Mode = 0;
  int32_t Kind = 0;
  std::string Text;
  int32_t Fills = 0;
};
extern TFeatureListFill FeatureListFill;

void FillFeatureListWindow(int32_t mode, int32_t kind, const std::string& text);

// Sets FeatureListHooks (the world's and the scene's fills) to this window,
// cleared when the stage ends.
void InstallFeatureListHooks();
