#pragma once
// The services the fighter sprites ask of neighbouring parts of the battle
// screen and the world: the stage's scene table, the cooperative-skill
// light, the own light-foot skill's name and the map characters' effect
// overlays.
#include <cstdint>
#include <string>

class Tqo_Man;

// The look of the stage controller's scene-table entry in use for the own
// scene (the own scene number mod 9600, less 5 above 5; entries 1..8).
// Least version: the stage controller keeps no scene table yet; no entry is ever in use
bool SceneTableLook(int32_t& look);

// Starts the cooperative-skill light (world/arts/TROV_CooperateLight.h, made
// when it does not exist yet) with `kind` at (x, y).
void StartCooperativeLight(int32_t kind, int32_t x, int32_t y);
// How often the light started; 0 while it does not exist.
int32_t CooperativeLightStarts();

// The name of the skill in the own role's light-foot slot (the ticked
// light-foot skill); "轻功跳跃" while none is ticked or the catalogue has no
// name for it.
std::string OwnLightFootSkillName();

// Advances and draws the map character's effect overlays at (x, y).
// Least version: the map characters keep no effect overlays yet; nothing is drawn
void DrawManEffectOverlays(Tqo_Man& man, int32_t x, int32_t y);
