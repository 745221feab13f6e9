#pragma once
// The hooks through which the world and the scene reach the game stage's
// windows: the battle talk panel, the crafting choosers, the multi-purpose
// window, the kids menu, the horse name window, the master greeting, the
// inventory, the stall, study, practice, wish, news and event windows, the
// NPC services' window families, the feature list, the mercenary window and
// the guild's rank window, the light chooser's scene. Set when the game stage's
// windows are made (Tqo_StageCtrl::CreateGameWindows) and cleared when the
// stage ends; a test that makes those windows without entering the game
// stage sets them the same way.
void InstallGameWindowHooks();
