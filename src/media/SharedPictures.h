#pragma once
// The pictures the whole client shares: the 800 x 600 work picture every
// frame is composed on (also called the frame picture and the map drawing
// picture), the 800 x 600 light map of 16-bit levels the frame is lit
// through (also the second drawing picture), the four two-frame light masks
// and the corpse bones pictures.
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"

extern Tqo_PlainPic* WorkPicture;
extern Tqo_PlainPic* LightMap;
inline Tqo_PlainPic*& FramePicture = WorkPicture;
inline Tqo_PlainPic*& MapDrawPicture = WorkPicture;
inline Tqo_PlainPic*& SecondDrawPicture = LightMap;

// Creates the work picture and the light map (800 x 600, zero), objects of
// the program lifetime; again, the old ones freed, when called again.
void CreateSharedPictures();

// Light masks: entries 0..7 of "pic\mask.mrg", kind k (1..4) being entries
// 2k - 2 and 2k - 1 (halos, glows and light spots).
constexpr int kLightMaskCount = 8;
extern Tqo_PlainPic* LightMaskPictures[kLightMaskCount];
inline auto& HaloPictures = LightMaskPictures;
// The mask of kind 1..4, frame 0 or 1; nullptr for any other kind or before
// loading.
const Tqo_PlainPic* LightMask(int kind, int frame);
// Loads the eight light masks (objects of the program lifetime; a missing
// or bad entry stays an empty picture and is logged); false when one failed.
bool LoadLightMaskPictures();

// Entry "bone" of "FightPic\FightPic.mrg" holds two pictures one after the
// other: the 480 x 54 plain picture of four 120 x 54 bone heaps (tile maps)
// and the paletted picture of four 160 x 72 heaps (scene maps).
extern Tqo_PlainPic* BonePicture;
extern Tqo_Mem8bit* BoneSheet;

// Loads the bones pictures, objects of the program lifetime (a second load
// replaces them), as the light masks are. Missing or damaged entries leave
// empty pictures (logged); false then. The start-up loads the light masks;
// the bones load when a heap of bones is first drawn.
bool LoadBonePictures();
