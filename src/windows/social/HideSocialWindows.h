#pragma once
// What a scene entry (opcode 8) does to the small social windows: the flower, jail, appearance, mercenary and
// sky-lantern windows are hidden at once when they are shown (the flower
// window's phrase list and the lantern window's lists with them). The scene
// switch hides them at the frame's end (Tqo_StageCtrl::CloseWindowsForSceneSwitch).
void HideSocialWindowsOnSceneEnter();
