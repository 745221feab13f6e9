#pragma once
// The sample strips of the floating battle numbers: "pic\FlashPic01.mrg"
// entries "610".."623", one per colour index 1..14, each a column of
// 15 x 15 cells: the plus sign, the minus sign, then the digits 0..9
// (docs/formats.md). Black (0) is the colour key; the glyphs of the black
// colour indexes are drawn in a near-black so that they show.
#include <vector>

#include "testkit/BattlePictureSamples.h"

namespace testkit {

std::vector<BattleSamplePicture> JumpNumberPictures();

}  // namespace testkit
