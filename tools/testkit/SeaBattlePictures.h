#pragma once
// The sample pictures of the sea battle, drawn here (docs/testkit.md):
// - "pic\DruShip.mrg": the flashes "Ammu01" (muzzle flash, 9 frames of
//   70 x 50), "Ammu02" (splinters, 15 frames of 230 x 210), "Ammu03"
//   (splinters, 18 frames of 250 x 210) and the splashes "BigW" (6 of
//   78 x 105), "MinW" (6 of 58 x 85), "SmlW" (6 of 23 x 48);
// - "pic\DruShip01.mrg": the wood bursts "mwood" (6 of 248 x 247) and
//   "bwood" (8 of 320 x 320) and the fires "bfire3" (11 of 120 x 180) and
//   "bfire5" (11 of 110 x 110);
//   each a paletted strip of its frames one under another on black (drawn
//   added to the screen, so black adds nothing);
// - the UI pictures "seaf64" (the shots: 84 x 136, seven rows of four
//   21 x 17 frames side by side, the shadow at (0, 119)) and "seaf78" (the
//   pirate flag, 28 x 36), on the colour key 0.
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

class MrgWriter;

// The archive "pic\DruShip.mrg".
MrgWriter SeaFlashArchive();
// The archive "pic\DruShip01.mrg".
MrgWriter SeaWoodFireArchive();
bool WriteSeaBattlePictures(const std::string& dataFolder, std::string& error);
// "seaf64" and "seaf78", for "pic\menu.mrg".
std::vector<UiPicture> SeaBattleUiPictures();

}  // namespace testkit
