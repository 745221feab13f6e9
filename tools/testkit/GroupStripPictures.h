#pragma once
// The group picture strip's heads: the portraits of style 2, "hbd201"-
// "hbd216" (faces 1..16) and "hgd201"-"hgd216" (faces 128..143), 36 x 36
// each: a dark square with a round face whose colour names the picture
// (GroupStripHeadColour).
#include <cstdint>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> GroupStripPictures();
// The colour of the face in the middle of head picture `number` (1..16) of
// kind 0 ("hbd") or 1 ("hgd").
uint16_t GroupStripHeadColour(int32_t kind, int32_t number);

}  // namespace testkit
