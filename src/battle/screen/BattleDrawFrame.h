#pragma once
// The battle's frame on the work picture, drawn by the scene in its battle
// mode (through BattleScreenHooks.DrawFrame), in the order of the battle
// screen's layers: the scene's lower layers, the grid, the items lying on
// cells, the fighters and their labels, the scene's upper layers, the
// destruction effects, the cursor cell, the info texts and the battle's
// fog; then the frame's effects play and report their end
// (TVH::UpdateBattleEffects).
// Least version: the inactive-path upkeep that ends the frame is not run
void BattleDrawFrame();
