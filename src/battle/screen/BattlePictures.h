#pragma once
// The battle screen's pictures, which live as long as the drawing surface:
// the surface's creation loads them and its end frees them, while the
// battle controller (battle/model/TVH.h) keeps what about battles outlives
// the surface.
class TMyImage;

// Least version: of the battle pictures only the command-bar layer

// Creates the command-bar layer (when there is none) and frees it again.
void LoadBattlePictures();
void FreeBattlePictures();
// The command-bar layer ("Table2"); nil while the pictures are freed.
TMyImage* BattlePanelLayer();
