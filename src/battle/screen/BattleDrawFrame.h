#pragma once
// The battle's frame on the work picture, drawn by the scene in its battle
// mode (through BattleScreenHooks.DrawFrame), in the order of the battle
// screen's layers: the scene's lower layers, the grid, the scene's upper
// layers and the battle's fog; then the frame's effects play and report
// their end (TVH::UpdateBattleEffects).
// Least version: the fighters, their labels, the destruction effects, the cursor cell and the info texts are not drawn yet
void BattleDrawFrame();
