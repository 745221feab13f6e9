#pragma once
// The battle screen's pictures, which live as long as the drawing surface:
// the surface's creation loads them and its end frees them, while the
// battle controller (battle/model/TVH.h) keeps what about battles outlives
// the surface.
#include <cstdint>

class TMyImage;
class Tqo_Mem8bit;

// Least version: of the battle pictures only the command-bar layer and the sign pictures

// Creates the command-bar layer (when there is none) and frees it again
// (with the sign pictures of a battle that was still on).
void LoadBattlePictures();
void FreeBattlePictures();
// The command-bar layer ("Table2"); nil while the pictures are freed.
TMyImage* BattlePanelLayer();

// The battle's seven sign pictures, the entries "Thirteen1s".."Thirteen7s"
// of "pic\Thirteen.mrg" (colour key on), which live from a battle's start
// to its end. A missing entry, or one that cannot be read, leaves its slot
// empty.
void LoadThirteenPictures();
void FreeThirteenPictures();
// Sign picture n (1..7); nil when it is not loaded or n is outside 1..7.
const Tqo_Mem8bit* ThirteenPicture(int32_t n);
