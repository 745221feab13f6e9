#pragma once
// Sets SceneResetHooks (world/SceneInteractions.h) to the windows the
// scene-change reset closes and hides, cleared when the stage ends.
void InstallSceneResetHooks();
