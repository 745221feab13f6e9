#pragma once
// The sample pictures of the famous-sect war's status window, drawn here:
// the camp buttons "seaf74" (29 x 29) and the battlefield choices "seaf25"
// and "seaf26" (10 x 11), three frames each; the join, quit and start
// buttons "amuse04", "amuse06" and "amuse07" (48 x 20, three frames, "加入",
// "离开", "开始"); the four title pieces "Famous1".."Famous4" and
// "Famous1s".."Famous4s" (120 x 40, one character of "名门之战" each); the
// name plate "market06" (170 x 32); the battlefield pictures "Scene1750"
// and "Scene1751" (90 x 70). The window's other pictures ("ash005",
// "seaf75", "bullet01".."bullet04", "god001".."god003") are the panel
// lists', the social windows' and the map sprites'.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> FamousWarPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
