#pragma once
// What a scene entry (opcode 8) and a scene switch (opcode 209) do to the
// small social windows: the flower, jail, appearance, mercenary and
// sky-lantern windows are hidden at once when they are shown (the flower
// window's phrase list and the lantern window's lists with them). One
// routine under both names.
void HideSocialWindowsOnSceneEnter();
inline void HideSocialWindowsOnSceneSwitch() { HideSocialWindowsOnSceneEnter(); }
